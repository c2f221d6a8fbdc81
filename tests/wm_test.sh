#!/usr/bin/env bash
# The program under a real window manager: an Xvfb display with openbox, driven by xdotool.
#   wm_test.sh start|stop STATE       starts or ends the display that the cases share
#   wm_test.sh CASE STATE PROGRAM [FIXTURES]
#                                     runs one case against the program on that display; the
#                                     document window's cases open the files of FIXTURES
# STATE is a folder for the display's number, its processes' ids and their logs.
set -euo pipefail

command=$1
state=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command until it succeeds, for at most 30 s: a limit for a window that never comes,
# not a speed goal (a loaded machine may take a while to show a 40 MB file).
wait_for() {
    local what=$1 i
    shift
    for ((i = 0; i < 600; i++)); do
        "$@" && return 0
        sleep 0.05
    done
    fail "waited 30 s for $what"
}

start() {
    mkdir -p "$state"
    rm -f "$state"/display "$state"/*.pid
    # Without -noreset, about one start in seven fails to open the display.
    Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 \
        3>"$state/display" </dev/null >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    wait_for "the display" test -s "$state/display"
    export DISPLAY=:$(cat "$state/display")
    # Openbox's own settings, whatever the user's are: Alt+F4 closes, the default theme.
    openbox --config-file /etc/xdg/openbox/rc.xml </dev/null >"$state/openbox.log" 2>&1 &
    echo $! >"$state/openbox.pid"
    wait_for "the window manager" wm_running
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

stop() {
    local f
    for f in "$state/openbox.pid" "$state/xvfb.pid"; do
        [[ -f $f ]] && kill "$(cat "$f")" 2>/dev/null || true
        rm -f "$f"
    done
}

# --- one case: the program on the shared display ---------------------------------------------

expect() {
    [[ $2 == "$3" ]] || fail "$1: got '$2', want '$3'"
}

# The id of the shown window with this title; waits for it.
shown() {
    local id i
    for ((i = 0; i < 600; i++)); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [[ -n $id ]] && echo "$id" && return 0
        sleep 0.05
    done
    fail "no window '$1' after 30 s"
}

no_window() {
    [[ -z $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) ]]
}

hidden() {
    wait_for "'$1' to be hidden" no_window "$1"
}

running() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
}

gone() {
    ! kill -0 "$pid" 2>/dev/null
}

# Sets x, y, w and h: the window's client area on the screen, and left, right, top and bottom:
# the widths of the window manager's frame around it.
measure() {
    read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $4}
        /Absolute upper-left Y/ {print "y=" $4} /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
}

# "left top width height" of the window's frame.
frame() {
    measure "$1"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# Opens an information window from the converter's menu by its Alt key.
open_window() {
    timeout 5 xdotool windowactivate --sync "$main"
    xdotool key "alt+$1"
    shown "$2"
}

# The default theme draws the close box at the right end of the title bar, a square centred
# half the bar's height in from the frame's top right corner.
click_close_box() {
    measure "$1"
    xdotool mousemove $((x + w + right - top / 2 - 1)) $((y - top / 2)) click 1
}

# A paste while nothing is on the clipboard or selected: middle click, Ctrl+V, Shift+Insert, at
# this point of the window's client area.
paste_nothing() {
    measure "$1"
    xdotool mousemove $((x + $2)) $((y + $3)) click 1 click 2 key ctrl+v shift+Insert
}

ends_with_status_0() {
    wait_for "the program to end" gone
    local status=0
    wait "$pid" || status=$?
    expect "exit status" "$status" 0
}

launch() {
    DISPLAY=:$(cat "$state/display")
    export DISPLAY
    QT_QPA_PLATFORM=xcb "$program" >"$state/program.log" 2>&1 &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    main=$(shown "Convertisseur Ovantel")
}

# Each window's frame at its place; the glossary's frame at its outer size.
case_frames() {
    launch
    expect "Convertisseur Ovantel frame" "$(frame "$main" | cut -d' ' -f1-2)" "336 287"
    local row key title place size id
    for row in "u|Utilisation  de Ovantel|7 96|468 199" "h|Historique|6 149|486 373" \
        "a|A propos de Ovantel|110 215|231 151"; do
        IFS='|' read -r key title place size <<<"$row"
        id=$(open_window "$key" "$title")
        expect "$title frame" "$(frame "$id" | cut -d' ' -f1-2)" "$place"
        measure "$id"
        expect "$title client area" "$w $h" "$size"
    done
    id=$(open_window v Vocabulaire)
    expect "Vocabulaire frame" "$(frame "$id")" "385 199 492 317"
}

# Alt+F4 and the close box hide an information window, which comes back at its place.
case_hide_information_windows() {
    launch
    local row key title id place
    for row in "u|Utilisation  de Ovantel" "h|Historique" "a|A propos de Ovantel" "v|Vocabulaire"; do
        IFS='|' read -r key title <<<"$row"
        id=$(open_window "$key" "$title")
        place=$(frame "$id")
        timeout 5 xdotool windowactivate --sync "$id" # Alt+F4 closes the active window
        xdotool key alt+F4
        hidden "$title"
        running
        id=$(open_window "$key" "$title")
        expect "$title frame after Alt+F4" "$(frame "$id")" "$place"
        click_close_box "$id"
        hidden "$title"
        running
    done
}

case_alt_f4_ends_the_program() {
    launch
    open_window u "Utilisation  de Ovantel" >/dev/null
    open_window v Vocabulaire >/dev/null
    timeout 5 xdotool windowactivate --sync "$main"
    xdotool key alt+F4
    ends_with_status_0
}

case_close_box_ends_the_program() {
    launch
    open_window h Historique >/dev/null
    open_window a "A propos de Ovantel" >/dev/null
    click_close_box "$main"
    ends_with_status_0
}

# Into each window's first text box, and into the Republican month under the menu bar. Each
# next window opened shows that the program is still answering.
case_empty_paste() {
    launch
    local row key title px py id
    for row in "u|Utilisation  de Ovantel|50|50" "h|Historique|100|60" "v|Vocabulaire|200|25"; do
        IFS='|' read -r key title px py <<<"$row"
        id=$(open_window "$key" "$title")
        paste_nothing "$id" "$px" "$py"
    done
    timeout 5 xdotool windowactivate --sync "$main"
    paste_nothing "$main" 100 50
    open_window a "A propos de Ovantel" >/dev/null
    running
}

# --- the document window -----------------------------------------------------------------

# shellcheck source=wm_registres_cases.sh
source "$(dirname "$0")/wm_registres_cases.sh"

case "$command" in
start) start ;;
stop) stop ;;
*)
    program=$3
    fixtures=${4:-}
    "case_$command"
    ;;
esac
