#!/usr/bin/env bash
# Installs the Debian packages and the French locale that building and testing VAK need,
# only when something is missing.
set -euo pipefail

# clang and its runtime libraries build the fuzz targets (libFuzzer) with the sanitizers.
# dpkg-dev (dpkg-shlibdeps) and file find the package's dependencies; desktop-file-utils
# checks its menu entry. valgrind counts the instructions of scripts/profile.sh. qt6-pdf-dev
# shows the note's pages; LibreOffice writes the note as PDF, and pdftotext (poppler-utils)
# reads it back in the tests. Xvfb and xdotool run the program itself on a real X server.
packages=(build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
          qt6-svg-dev qt6-translations-l10n qt6-pdf-dev nlohmann-json3-dev locales clang
          libclang-rt-14-dev dpkg-dev file desktop-file-utils valgrind poppler-utils xvfb xdotool)
# Only what converting a document needs: not the suggested extras of an office suite.
lean_packages=(libreoffice-writer-nogui)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
lean_missing=()
for package in "${lean_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || lean_missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ] || [ ${#lean_missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]} ${lean_missing[*]}"
    as_root apt-get update
fi
if [ ${#missing[@]} -gt 0 ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi
if [ ${#lean_missing[@]} -gt 0 ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${lean_missing[@]}"
fi

# Number formatting is tested under a French locale, whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
    echo "Generating the fr_FR.UTF-8 locale"
    as_root sed -i 's/^# *\(fr_FR\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    as_root locale-gen
fi
