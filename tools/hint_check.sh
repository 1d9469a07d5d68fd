#!/bin/bash
# The hint and the analysis row on a private X server, through the real X
# input path:
#
#   1. the key 4 and the computer's answer, then H: when the memo changes
#      (the working line, then the answer), and which column the marker
#      shows (hint.png);
#   2. A: the analysis row at the opening size (row.png), after WAIT_ROW
#      seconds;
#   3. more moves (MOVES, digits typed one by one), then the row again
#      (row-later.png), H there (hint-later.png), and the row at 300 x 300
#      (row-300.png);
#   4. in a new run of a copy of the program that finds no opening book,
#      EXIT_MOVES (default 1) and then A, whose column solves then take
#      seconds, and Ctrl+Q soon after: how long the program takes to end.
#
#   tools/hint_check.sh [OUTPUT_DIR [PROGRAM]]
#
# Prints what it measured; the screenshots are for looking at. Environment:
# WAIT seconds after a move (default 2), WAIT_ROW (default 3), MOVES
# (default 3255), EXIT_MOVES (default 1), HINT_LIMIT seconds to wait for the hint (default 30),
# TIMEOUT seconds to wait for the window (default 20), SCREEN the X screen
# size (default 1024x768x24). Other variables, such as QT_SCALE_FACTOR,
# reach the program unchanged.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-hint-check}
program=${2:-build/ui/fourfall}
wait_after=${WAIT:-2}
wait_row=${WAIT_ROW:-3}
moves=${MOVES:-3255}
timeout=${TIMEOUT:-20}

for tool in Xvfb xdotool import convert compare; do
    command -v "$tool" > /dev/null || { echo "hint_check: $tool is not installed" >&2; exit 2; }
done
case $out in /*) ;; *) out=$PWD/$out ;; esac
mkdir -p "$out"
cd "$repo"
[[ -x $program ]] || { echo "hint_check: $program is not an executable program" >&2; exit 2; }

check_name=hint_check
source "$repo/tools/check_session.sh"
StartXvfb "${SCREEN:-1024x768x24}" "$timeout"

start_program() { StartProgramWindow "$program" "$timeout"; }
shot() { import -window root "$out/$1.png"; }
# The margin above the board at the opening size: the paint box starts 47
# pixels down and the board 88 pixels below that.
margin() { convert "$out/$1.png" -crop "461x88+$X+$((Y + 47))" +repage "$work/$2.png"; }
now_ms() { date +%s%3N; }

# A window started after another one on the same X server does not get
# the keyboard here, so the exit is timed by a second run of this script
# on a server of its own.
if [[ ${EXIT_ONLY:-} == 1 ]]; then
    # The book beside the program answers every row of a few stones at
    # once, and later rows take a fraction of a second: a copy with no book
    # beside it keeps the solver at work when Ctrl+Q comes.
    mkdir "$work/no-book"
    cp "$program" "$work/no-book/"
    program=$work/no-book/$(basename "$program")
    start_program
    exit_moves=${EXIT_MOVES:-1}
    for ((i = 0; i < ${#exit_moves}; i++)); do
        xdotool key --window "$window" "${exit_moves:i:1}"
        sleep "$wait_after"
    done
    xdotool key --window "$window" a
    sleep 0.5
    begin=$(now_ms)
    xdotool key --window "$window" ctrl+q 2> /dev/null || true  # the window may go before the key is released
    for ((i = 0; i < 500; i++)); do
        kill -0 "$app_pid" 2> /dev/null || break
        sleep 0.01
    done
    if kill -0 "$app_pid" 2> /dev/null; then
        echo "exit: the program still runs 5 s after Ctrl+Q"
        exit 1
    fi
    echo "exit: the program ended $(($(now_ms) - begin)) ms after Ctrl+Q while the solver worked"
    exit 0
fi

start_program
shot start
margin start start-margin
xdotool key --window "$window" 4
sleep "$wait_after"
shot four
# The think memo's text, below its caption, in window coordinates.
memo() { convert "$1" -crop "160x60+$((X + 470))+$((Y + 47 + 229 + 20))" +repage "$2"; }
# H adds a line to the memo at once: the answer when it is known already,
# else a working line that the answer replaces later. Prints when the memo
# changed, polled for up to HINT_LIMIT seconds; the screenshot goes to $1.png.
hint() {
    local begin first="" second=""
    import -window root "$work/before.png"
    memo "$work/before.png" "$work/previous-memo.png"
    begin=$(now_ms)
    xdotool key --window "$window" h
    while (($(now_ms) - begin < ${HINT_LIMIT:-30} * 1000)); do
        import -window root "$work/poll.png"
        memo "$work/poll.png" "$work/poll-memo.png"
        if [[ $(compare -metric AE "$work/previous-memo.png" "$work/poll-memo.png" null: 2>&1 || true) != 0 ]]; then
            if [[ -z $first ]]; then first=$(($(now_ms) - begin)); else second=$(($(now_ms) - begin)); break; fi
            cp "$work/poll-memo.png" "$work/previous-memo.png"
        fi
    done
    shot "$1"
    echo "$1: the memo changed after ${first:-no} ms${second:+, and again after $second ms} (screenshot polling included; no second change within ${HINT_LIMIT:-30} s means answered at once or still working: see the screenshot)"
}
hint hint
# The marker's column: the x of its yellow pixels in the margin.
marker_x=$(convert "$out/hint.png" -crop "461x88+$X+$((Y + 47))" +repage txt:- | grep -i "#FFD640" | head -n 1 | cut -d, -f1 || true)
[[ -n $marker_x ]] && echo "hint: marker at x=$marker_x in the paint box, column $(((marker_x - 23 - 12) * 2 / 111 + 1)) (1-based)"

xdotool key --window "$window" a
sleep "$wait_row"
shot row
for ((i = 0; i < ${#moves}; i++)); do
    xdotool key --window "$window" "${moves:i:1}"
    sleep "$wait_after"
done
sleep "$wait_row"
shot row-later
hint hint-later
xdotool windowsize --sync "$window" 300 300 || true
sleep "$wait_row"
shot row-300
xdotool key --window "$window" ctrl+q 2> /dev/null || true  # the window may go before the key is released
wait "$app_pid" 2> /dev/null || true
# This run's server goes first: with two servers up, the second run's
# program once failed to connect to its own.
StopTracked
EXIT_ONLY=1 "$repo/tools/hint_check.sh" "$out" "$program"
