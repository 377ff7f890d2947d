#!/usr/bin/env bash
# The built program on a real X server: a relative project name given on the command line
# opens the file of the folder the program was started in, even when the settings remember
# another folder from an earlier run, and the process's own folder never moves.
# usage: OpenFromCommandLineTest.sh PROGRAM EXAMPLES_DIR
set -euo pipefail
program=$1
examples=$2

scratch=$(mktemp -d)
server=
started=
# Each step whatever the one before gave: a program that has already quit must not leave
# the X server running.
cleanup() {
    if [ -n "$started" ]; then kill "$started" 2>/dev/null || true; fi
    if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

mkdir -p "$scratch/start/examples" "$scratch/elsewhere" "$scratch/config/VAK"
cp "$examples/t-section.vak" "$scratch/start/examples/"
# The folder of the last save of an earlier run, which holds no examples/ folder.
cat >"$scratch/config/VAK/settings.reg" <<EOF
[Software\\Quenardais\\VAK_1.00]
"LastDirectory"=sz:"$scratch/elsewhere"
EOF

# A display of its own: -displayfd writes the number it took once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 300); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
display_number=$(cat "$scratch/display")
[ -n "$display_number" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=:$display_number

cd "$scratch/start"
XDG_CONFIG_HOME="$scratch/config" HOME="$scratch" LANG=C.UTF-8 "$program" examples/t-section.vak \
    >"$scratch/program.log" 2>&1 &
started=$!

# The window's title names the project once it is open; a refused file leaves "Sans titre".
if ! window=$(timeout 30 xdotool search --sync --name '^t-section\.vak.* - VAK$' 2>/dev/null | head -n 1) ||
    [ -z "$window" ]; then
    titles=$(xdotool search --name 'VAK' getwindowname %@ 2>/dev/null || true)
    fail "the project did not open; windows: ${titles:-none}; log: $(cat "$scratch/program.log")"
fi
[ "$(readlink "/proc/$started/cwd")" = "$scratch/start" ] ||
    fail "the process's folder moved to $(readlink "/proc/$started/cwd")"
echo "opened: $(xdotool getwindowname "$window")"
