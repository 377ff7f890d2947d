#!/usr/bin/env bash
# The Debian package end to end: built from a build folder, unpacked into a scratch folder,
# its menu entry valid, and its own vak-cli verifying an example with the data where the
# package put it.
# usage: PackageTest.sh SOURCE_DIR BUILD_DIR CPACK
set -euo pipefail
source_dir=$1
build_dir=$2
cpack=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack could not build the package"; }
debs=("$scratch"/vak_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no vak_<version>_<architecture>.deb: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
    [[ " $depends," == *" $dependency"[\ ,]* ]] || fail "$dependency is not among the dependencies: $depends"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/vak usr/bin/vak-cli \
            usr/share/vak/VAK.crc usr/share/vak/VAK.ini usr/share/vak/VAK_FR.txt usr/share/vak/VAK_EN.txt \
            usr/share/vak/Note_FR.rtf usr/share/vak/Note_EN.rtf \
            usr/share/vak/Note_EC2_FR.rtf usr/share/vak/Note_EC2_EN.rtf usr/share/vak/Aide_FR.html usr/share/vak/Help_EN.html \
            usr/share/applications/vak.desktop usr/share/mime/packages/vak.xml \
            usr/share/icons/hicolor/scalable/apps/vak.svg \
            usr/share/icons/hicolor/scalable/mimetypes/application-x-vak.svg; do
    [ -f "$root/$file" ] || fail "the package lacks $file"
done
[ ! -e "$root/usr/bin/VAK.crc" ] || fail "data files beside the programs: the installed layout would not be tested"

desktop-file-validate "$root/usr/share/applications/vak.desktop" || fail "desktop-file-validate refuses the entry"
grep -qx 'Exec=vak %f' "$root/usr/share/applications/vak.desktop" || fail "the entry does not open a file given to it"
grep -q 'MimeType=application/x-vak;' "$root/usr/share/applications/vak.desktop" || fail "the entry does not open *.vak files"
grep -q '<glob pattern="\*\.vak"/>' "$root/usr/share/mime/packages/vak.xml" || fail "no *.vak pattern in the MIME type"

status=0
output=$("$root/usr/bin/vak-cli" verify "$source_dir/examples/t-section.vak" --lang 2 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the installed vak-cli exits with $status: $output"
grep -q '^Verification passed$' <<<"$output" || fail "no verdict from the installed vak-cli: $output"
grep -q 'SLS stresses verified' <<<"$output" || fail "not the texts of the installed language files: $output"

# The installed programs check the seal of the installed data: a changed file stops them.
printf 'x' >>"$root/usr/share/vak/VAK_EN.txt"
status=0
output=$("$root/usr/bin/vak-cli" verify "$source_dir/examples/t-section.vak" 2>&1) || status=$?
[ "$status" -eq 2 ] && grep -q 'crc file corruption' <<<"$output" || fail "a changed data file was not noticed: $status $output"
echo "the installed layout works"
