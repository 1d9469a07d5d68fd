#!/bin/bash
# Screenshots of the game in other languages, to look for clipped text: for
# each language the main window at its opening size and at its smallest
# (300 x 300), and the About box, under a private X server.
#
#   tools/locale_shots.sh PROGRAM OUTPUT-FOLDER [LANGUAGE...]
#
# LANGUAGE is a locale name such as de_DE (the default: C and the eight
# languages of translations/); the game runs with LANGUAGE=<language> and
# LANG=<locale>.UTF-8, as a desktop in that language starts it. Qt reads the
# variables itself, so the locale need not be generated for the texts.
# Each language's shots go to OUTPUT-FOLDER/<locale>/: window.png,
# window-300.png and about.png.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:?usage: locale_shots.sh PROGRAM OUTPUT-FOLDER [LANGUAGE...]}
out=${2:?usage: locale_shots.sh PROGRAM OUTPUT-FOLDER [LANGUAGE...]}
shift 2
locales=("$@")
((${#locales[@]})) || locales=(C de_DE es_ES fr_FR it_IT nl_NL pl_PL pt_BR ru_RU)
case $program in /*) ;; *) program=$PWD/$program ;; esac
case $out in /*) ;; *) out=$PWD/$out ;; esac
for tool in Xvfb xdotool import; do
    command -v "$tool" > /dev/null || { echo "locale_shots: $tool is not installed" >&2; exit 2; }
done

check_name=locale_shots
source "$repo/tools/check_session.sh"
StartXvfb 1024x768x24 20
cd "$repo"

WaitForWindow() {  # pid [other-than]
    local w="" i
    for ((i = 0; i < 150; i++)); do
        w=$(xdotool search --onlyvisible --pid "$1" 2> /dev/null | grep -vx "${2:-none}" | head -n 1 || true)
        [[ -n $w ]] && break
        sleep 0.2
    done
    echo "$w"
}

for locale in "${locales[@]}"; do
    dir=$out/$locale
    mkdir -p "$dir"
    if [[ $locale == C ]]; then
        env=(LANGUAGE= LANG=C LC_ALL=C)
    else
        env=(LANGUAGE="${locale%%_*}" LANG="$locale.UTF-8" LC_ALL=)
        [[ $locale == pt_BR ]] && env[0]=LANGUAGE=pt_BR
    fi
    env "${env[@]}" "$program" > "$work/app.log" 2>&1 &
    pid=$!
    Track "$pid"
    window=$(WaitForWindow "$pid")
    [[ -n $window ]] || { echo "locale_shots: no window for $locale" >&2; cat "$work/app.log" >&2; exit 1; }
    sleep 1.5
    import -window "$window" "$dir/window.png"
    # F1 opens the About box; a click on the empty spacer of the side panel
    # gives the window the keyboard first.
    xdotool mousemove --window "$window" 550 100 click 1
    xdotool windowfocus "$window" 2> /dev/null || true
    xdotool key F1
    about=$(WaitForWindow "$pid" "$window")
    if [[ -n $about ]]; then
        sleep 1
        import -window "$about" "$dir/about.png"
        xdotool key Return
        sleep 0.5
    fi
    xdotool windowsize "$window" 300 300
    sleep 1.5
    import -window "$window" "$dir/window-300.png"
    kill "$pid" 2> /dev/null || true
    status=0
    wait "$pid" 2> /dev/null || status=$?
    if ((status != 0 && status != 143)); then
        echo "locale_shots: the game ended with status $status in $locale:" >&2
        cat "$work/app.log" >&2
    fi
    echo "locale_shots: $locale in $dir"
done
