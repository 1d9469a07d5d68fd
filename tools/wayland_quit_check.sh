#!/bin/bash
# Starts the real game again and again under Wayland compositors, plays a move,
# quits it, and fails when a game is still running 5 seconds after a quit.
#
# Each compositor runs nested in a private X server (Xvfb), so xdotool's clicks
# and keys reach the game as real Wayland input through the compositor's window.
# Busy loops keep every core occupied meanwhile: a race at exit shows itself far
# more often on a loaded machine. Each round starts the game, waits for its window
# (found on a screenshot by the skin's blue title bar, or by its menu bar where
# sway tiles it), clicks a column of the board, presses 4, and quits one of four
# ways: Ctrl+Q, File > Exit, the frame's close button (sway's close for a tiled
# game), or F1 and Return (About opened and closed) and then at once Ctrl+Q, which
# must reach the game although a window has just closed. A game alive 5 s later
# counts as a hang: its threads' backtraces (when gdb is installed) go to
# OUTPUT_DIR, and it is killed.
#
#   tools/wayland_quit_check.sh [PROGRAM [OUTPUT_DIR]]
#
#   PROGRAM     the game (default: build/ui/fourfall), run from the repository root
#   OUTPUT_DIR  screenshots and backtraces (default: build/desktop-checks)
#
# Environment:
#   COMPOSITORS  the compositors to use, in order (default: weston mutter kwin sway);
#                one that is not installed is skipped with a note
#   QUITS EXITS CLOSES ABOUTS  rounds under weston for each way to quit
#                (default 100 30 30 30)
#   OTHER_QUITS OTHER_EXITS OTHER_CLOSES OTHER_ABOUTS  the same under the others
#                (default 20 5 5 5)
#   WESTON_SCALE weston's output scale, 1 or 2 (default 1); at 2 the screenshots
#                are read at half size and clicks land at twice the place
#   BUSY         busy loops beside the game (default: one per core; 0 for none)
#   SWAY_USER    sway refuses to run as root; as root, it runs as this user, made
#                as a system user when missing (default fourfall-wl)
#
# How each compositor is started: weston --backend=x11-backend.so --use-pixman;
# mutter --wayland --nested under dbus-run-session; kwin_wayland --x11-display
# under dbus-run-session, from a copy without its file capability (where a
# process may not gain capabilities, exec of the original fails) and named
# kwin_wayland (its platform plugin looks for that name); sway with
# WLR_BACKENDS=x11 and the pixman renderer. Exits 1 on any hang or failed round.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=$(readlink -f "${1:-$repo/build/ui/fourfall}")
out=${2:-$repo/build/desktop-checks}
compositors=${COMPOSITORS:-weston mutter kwin sway}
busy=${BUSY:-$(nproc)}
weston_scale=${WESTON_SCALE:-1}
[[ $weston_scale == 1 || $weston_scale == 2 ]] || { echo "wayland_quit_check: WESTON_SCALE must be 1 or 2" >&2; exit 2; }
scale=1  # the present compositor's output scale
tiled=""  # "tiled" under sway, which tiles the game
sway_user=${SWAY_USER:-fourfall-wl}
mkdir -p "$out"
out=$(readlink -f "$out")

for tool in Xvfb xdotool import python3; do
    command -v "$tool" > /dev/null || { echo "wayland_quit_check: $tool is not installed" >&2; exit 2; }
done
[[ -x $program ]] || { echo "wayland_quit_check: $program is not an executable program" >&2; exit 2; }

check_name=wayland_quit_check
source "$repo/tools/check_session.sh"
# sway's user must reach its runtime folder inside the scratch folder.
chmod 711 "$work"

# Prints "LEFT MENU CLOSE_X" of the game's window on the X screen, or nothing:
# below the first row with a run of at least 250 pixels of the skin's active title
# blue, MENU is the menu bar's top row (its first light row of that length, above
# the menu's texts), LEFT the window's left edge (the bar starts inside the 3-pixel
# border), CLOSE_X the middle of the red close button 13 rows above the bar.
# With the argument "tiled" (sway, which draws a tiled window's title bar itself,
# so that the skin draws none) a window without that blue counts too: MENU is
# then the first row with a light run of at least 600 pixels, LEFT where it
# starts, and CLOSE_X is 0, as the window has no close button of its own.
cat > "$work/locate.py" << 'EOF'
import re, sys
data = sys.stdin.buffer.read()
magic, size, depth, pixels = data.split(b"\n", 3)
width, height = map(int, size.split())
blue = re.compile(rb"(?:[\x00-\x46][\x28-\xaa][\xbe-\xff]){250,}", re.S)
def row(y):
    return pixels[y * width * 3:(y + 1) * width * 3]
# Runs of pixels that pass `test` in row y, as (first, last) pairs; a run goes on
# over gaps of up to `gap` pixels (the compositor's pointer, a letter).
def runs(y, test, least, gap=0):
    found, start, end, r = [], None, None, row(y)
    for x in range(width):
        if test(r[3 * x], r[3 * x + 1], r[3 * x + 2]):
            if start is None or x - end > gap + 1:
                if start is not None and end - start + 1 >= least:
                    found.append((start, end))
                start = x
            end = x
    if start is not None and end - start + 1 >= least:
        found.append((start, end))
    return found
light = lambda r, g, b: r >= 200 and g >= 200 and b >= 190
red = lambda r, g, b: r >= 180 and g <= 120 and b <= 100
for title in range(0, height - 60):
    if any(m.start() % 3 == 0 for m in blue.finditer(row(title))):
        for menu in range(title + 1, title + 40):
            bar = runs(menu, light, 250, 30)
            if bar:
                reds = runs(menu - 13, red, 3)
                if reds:
                    print(bar[0][0] - 3, menu, (reds[-1][0] + reds[-1][1]) // 2)
                sys.exit(0)
        sys.exit(0)
if sys.argv[1:] == ["tiled"]:
    for menu in range(0, height - 60):
        bar = runs(menu, light, 600, 30)
        if bar:
            print(bar[0][0], menu, 0)
            sys.exit(0)
EOF
# At an output scale of 2 the screen is read at half size, in the output's own
# pixels, where the window looks as at scale 1.
Locate() {
    if ((scale == 2)); then
        import -window root -depth 8 ppm:- 2> /dev/null | convert - -sample 50% ppm:- |
            python3 "$work/locate.py" $tiled
    else
        import -window root -depth 8 ppm:- 2> /dev/null | python3 "$work/locate.py" $tiled
    fi
}

# Stand-ins for other programs that keep every core busy.
for ((i = 0; i < busy; i++)); do
    bash -c 'while :; do :; done' &
    Track $!
done

# StartCompositor NAME: starts it on a fresh Xvfb and sets WAYLAND_DISPLAY; returns
# 3 when it is not installed.
StartCompositor() {
    local name=$1 socket i pid
    scale=1 tiled=""
    [[ $name == sway ]] && tiled=tiled
    [[ $name == weston ]] && scale=$weston_scale
    # weston's window on the X screen is its output's size times the scale.
    if ((scale == 2)); then StartXvfb 2100x1600x24; else StartXvfb 1280x900x24; fi
    export QT_QPA_PLATFORM=wayland
    export XDG_RUNTIME_DIR=$work/runtime-$name
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    socket=wayland-fourfall
    case $name in
        weston)
            command -v weston > /dev/null || return 3
            weston --backend=x11-backend.so --use-pixman --socket="$socket" --width=1024 \
                --height=768 --scale="$scale" --idle-time=0 > "$work/$name.log" 2>&1 &
            Track $!
            ;;
        mutter)
            command -v mutter > /dev/null && command -v dbus-run-session > /dev/null || return 3
            dbus-run-session -- mutter --wayland --nested --no-x11 --wayland-display="$socket" \
                > "$work/$name.log" 2>&1 &
            pid=$!
            Track "$pid"
            ;;
        kwin)
            command -v kwin_wayland > /dev/null && command -v dbus-run-session > /dev/null || return 3
            mkdir -p "$work/kwin"
            cp "$(command -v kwin_wayland)" "$work/kwin/kwin_wayland"
            dbus-run-session -- "$work/kwin/kwin_wayland" --x11-display "$DISPLAY" --socket "$socket" \
                --width 1024 --height 768 --no-lockscreen --no-global-shortcuts \
                > "$work/$name.log" 2>&1 &
            pid=$!
            Track "$pid"
            ;;
        sway)
            command -v sway > /dev/null || return 3
            printf 'output * bg #3a5a7a solid_color\n' > "$work/sway.conf"
            chmod 644 "$work/sway.conf"
            if [[ $(id -u) == 0 ]]; then
                id "$sway_user" > /dev/null 2>&1 ||
                    useradd --system --no-create-home --shell /usr/sbin/nologin "$sway_user"
                chown "$sway_user" "$XDG_RUNTIME_DIR"
                runuser -u "$sway_user" -- env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
                    XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
                    WLR_X11_OUTPUTS=1 sway -c "$work/sway.conf" > "$work/$name.log" 2>&1 &
            else
                WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS=1 \
                    sway -c "$work/sway.conf" > "$work/$name.log" 2>&1 &
            fi
            Track $!
            socket=wayland-1
            ;;
        *)
            echo "wayland_quit_check: unknown compositor $name" >&2
            exit 2
            ;;
    esac
    for ((i = 0; i < 200; i++)); do
        [[ -S $XDG_RUNTIME_DIR/$socket ]] && break
        sleep 0.1
    done
    if [[ ! -S $XDG_RUNTIME_DIR/$socket ]]; then
        echo "wayland_quit_check: $name did not start:" >&2
        tail -20 "$work/$name.log" >&2
        exit 1
    fi
    # An absolute path, so that a game run as root reaches sway's socket too.
    export WAYLAND_DISPLAY=$XDG_RUNTIME_DIR/$socket
    sleep 2
}

# Ends what StartCompositor started, newest first: the processes that a
# compositor's starter (dbus-run-session, runuser) made before the starter itself.
StopCompositor() {
    local i
    for ((i = ${#tracked_pids[@]} - 1; i >= session_start; i--)); do
        pkill -TERM -P "${tracked_pids[i]}" 2> /dev/null || true
        kill "${tracked_pids[i]}" 2> /dev/null || true
        wait "${tracked_pids[i]}" 2> /dev/null || true
    done
    tracked_pids=("${tracked_pids[@]:0:session_start}")
}

hangs=0
failures=0

# Clicks at X Y, in the output's pixels.
Click() {
    xdotool mousemove $(($1 * scale)) $(($2 * scale))
    sleep 0.2
    xdotool click 1
    sleep 0.2
}

# StartGame NAME N: starts the game and sets pid and box ("LEFT MENU CLOSE_X").
# Weston places a window at random, partly off its output at times; such a game
# is ended and started again, up to five times, so that every click lands.
StartGame() {
    local name=$1 n=$2 attempt i left menu close last
    # The pointer waits at the top of the output, away from where the game's
    # menu bar is looked for; it leaves the compositor's window first, so that
    # the compositor sees it enter.
    if ((scale == 2)); then xdotool mousemove 2095 1595; else xdotool mousemove 1275 895; fi
    sleep 0.2
    xdotool mousemove $((600 * scale)) $((8 * scale))
    for ((attempt = 0; attempt < 5; attempt++)); do
        # The last game's window may still be fading out where it was.
        for ((i = 0; i < 30; i++)); do
            [[ -z $(Locate) ]] && break
            sleep 0.3
        done
        (cd "$repo" && exec "$program") > "$work/app.log" 2>&1 &
        pid=$!
        # A window that is still opening (weston zooms it in), or one half hidden
        # by the last one fading out, is found elsewhere or too narrow: only a
        # place found twice in a row, at least 600 pixels from the window's left
        # edge to its close button, counts.
        box="" last=""
        for ((i = 0; i < 100; i++)); do
            kill -0 "$pid" 2> /dev/null || break
            box=$(Locate)
            if [[ -n $box && $box == "$last" ]]; then
                read -r left menu close <<< "$box"
                ((close == 0 || close - left >= 600)) && break
            fi
            last=$box box=""
            sleep 0.3
        done
        if [[ -n $box ]]; then
            read -r left menu close <<< "$box"
            (((left > 0 || close == 0) && close < 1015 && menu + 275 < 768)) && return 0
        fi
        kill -9 "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
        [[ -n $box ]] || break
    done
    echo "wayland_quit_check: $name round $n: no game window appeared whole" >&2
    [[ -f $out/wayland-quit-$name-nowindow.png ]] || import -window root "$out/wayland-quit-$name-nowindow.png"
    kill -9 "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    return 1
}

# QuitOnce NAME WAY N: one round; WAY is ctrl-q, exit, close or about.
QuitOnce() {
    local name=$1 way=$2 n=$3 pid box i left menu close
    if ! StartGame "$name" "$n"; then
        failures=$((failures + 1))
        return
    fi
    read -r left menu close <<< "$box"
    sleep 0.5
    # A column of the board, then the key of column 4.
    Click $((left + 230)) $((menu + 225))
    xdotool key 4
    sleep 0.5
    case $way in
        ctrl-q) xdotool key ctrl+q ;;
        exit)
            Click $((left + 17)) $((menu + 11))
            sleep 0.8
            Click $((left + 40)) $((menu + 34))
            ;;
        close)
            if ((close > 0)); then
                Click "$close" $((menu - 13))
            else
                # A tiled window under sway: the compositor's own close, as its
                # key binding (Mod+Shift+Q) gives it.
                swaymsg -s "$(echo "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)" kill > /dev/null
            fi
            ;;
        about)
            # Return right after F1 would find the box still opening.
            xdotool key F1
            sleep 1.5
            xdotool key Return
            sleep 0.3
            xdotool key ctrl+q
            ;;
    esac
    for ((i = 0; i < 50; i++)); do
        kill -0 "$pid" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2> /dev/null; then
        hangs=$((hangs + 1))
        local where="its main window is gone or inactive"
        [[ -n $(Locate) ]] && where="its main window is still there"
        echo "wayland_quit_check: $name round $n ($way): the game still runs 5 s after the quit; $where" >&2
        import -window root "$out/wayland-quit-$name-$way-hang-$n.png" 2> /dev/null || true
        if command -v gdb > /dev/null; then
            gdb -p "$pid" -batch -ex "thread apply all bt" > "$out/wayland-quit-$name-$way-hang-$n.txt" 2>&1 || true
        fi
        kill -9 "$pid" 2> /dev/null || true
    fi
    wait "$pid" 2> /dev/null || true
}

for name in $compositors; do
    status=0
    session_start=${#tracked_pids[@]}
    StartCompositor "$name" || status=$?
    if [[ $status == 3 ]]; then
        echo "wayland_quit_check: $name is not installed, skipped"
        StopCompositor
        continue
    fi
    if [[ $name == weston ]]; then
        rounds=("ctrl-q ${QUITS:-100}" "exit ${EXITS:-30}" "close ${CLOSES:-30}"
            "about ${ABOUTS:-30}")
    else
        rounds=("ctrl-q ${OTHER_QUITS:-20}" "exit ${OTHER_EXITS:-5}" "close ${OTHER_CLOSES:-5}"
            "about ${OTHER_ABOUTS:-5}")
    fi
    before_failures=$failures
    summary=""
    for round in "${rounds[@]}"; do
        read -r way count <<< "$round"
        start_hangs=$hangs
        for ((n = 1; n <= count; n++)); do
            QuitOnce "$name" "$way" "$n"
        done
        summary+=" $way $((hangs - start_hangs))/$count"
    done
    echo "wayland_quit_check: $name: hangs per way:$summary;" \
        "$((failures - before_failures)) rounds without a whole window"
    StopCompositor
done

if ((hangs > 0 || failures > 0)); then
    echo "wayland_quit_check: FAILED: $hangs hangs, $failures rounds without a whole window" >&2
    exit 1
fi
echo "wayland_quit_check: every quit ended the game within 5 s"
