#!/bin/bash
# Starts the game on a private X server with its own accessibility bus, plays
# two moves from the keyboard and prints what a screen reader finds: the
# board's table and its cells, the boxes' and buttons' names.
#
#   tools/a11y_check.sh [PROGRAM [OUTPUT.txt]]
#
# Qt joins the accessibility bus only when it sees assistive technology at
# start-up, which in a bare Xvfb session happens now and then. So the check
# runs in a private session bus (dbus-run-session), starts the bus launcher
# itself before the game, and tells Qt to join whatever it sees
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, QT_ACCESSIBILITY=1).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$repo/build/ui/fourfall}
output=${2:-}
[[ -n $output && $output != /* ]] && output=$PWD/$output

if [[ ${FOURFALL_A11Y_SESSION:-} != 1 ]]; then
    for tool in dbus-run-session Xvfb xdotool /usr/bin/python3 /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" > /dev/null || { echo "a11y_check: $tool is missing" >&2; exit 2; }
    done
    FOURFALL_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$program" "$output"
fi

check_name=a11y_check
source "$repo/tools/check_session.sh"
StartXvfb 1024x768x24 20

/usr/libexec/at-spi-bus-launcher --launch-immediately > "$work/bus.log" 2>&1 &
Track $!
for ((i = 0; i < 50; i++)); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        > /dev/null 2>&1 && break
    sleep 0.1
done

cd "$repo"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" > "$work/app.log" 2>&1 &
app_pid=$!
Track "$app_pid"
window=""
for ((i = 0; i < 150; i++)); do
    window=$(xdotool search --onlyvisible --pid "$app_pid" 2> /dev/null | head -n 1 || true)
    [[ -n $window ]] && break
    sleep 0.2
done
[[ -n $window ]] || { echo "a11y_check: no window" >&2; cat "$work/app.log" >&2; exit 1; }
sleep 1
# Two moves of the user, each answered by the computer: 4 and then 4 again.
xdotool windowfocus "$window" 2> /dev/null || true
xdotool key 4
sleep 2
xdotool key 4
sleep 2

dump() { /usr/bin/python3 "$repo/tools/a11y_dump.py" fourfall; }
for ((i = 0; i < 10; i++)); do
    if dump > "$work/dump.txt" 2> "$work/dump.err"; then break; fi
    sleep 1
done
[[ -s $work/dump.txt ]] || { cat "$work/dump.err" >&2; exit 1; }
if [[ -n $output ]]; then cp "$work/dump.txt" "$output"; fi
cat "$work/dump.txt"
