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

# Starts the document window on these files, with settings of its own, and waits for the first
# to be shown.
launch_registres() {
    DISPLAY=:$(cat "$state/display")
    export DISPLAY
    rm -rf "$state/config"
    XDG_CONFIG_HOME=$state/config QT_QPA_PLATFORM=xcb "$program" "$@" >"$state/program.log" 2>&1 &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    main=$(shown "$(basename "$1") — Ovantel Registres")
}

# Ctrl+O, then a whole path typed into the file dialog's name field, which has the focus.
open_with_the_dialog() {
    timeout 5 xdotool windowactivate --sync "$main"
    xdotool key ctrl+o
    shown "Ouvrir un document" >/dev/null
    xdotool type --delay 10 "$1"
    xdotool key Return
    hidden "Ouvrir un document"
}

case_registres_start_with_a_file() {
    launch_registres "$fixtures/arbre.ged"
    running
}

case_registres_open_with_ctrl_o() {
    launch_registres "$fixtures/acte.txt"
    open_with_the_dialog "$fixtures/arbre.ged"
    shown "arbre.ged — Ovantel Registres" >/dev/null
    running
}

# A large file: its progress shows in the title with the bar, the window answers meanwhile (its
# file dialog opens and closes), and Esc, "Annuler", brings the previous document back.
case_registres_cancel_a_long_read() {
    local big=$state/grand.txt reading="Lecture de grand\.txt… [0-9]+ % — Ovantel Registres"
    { yes "$(cat "$fixtures/acte.txt")" || true; } | head -c 40000000 >"$big" # yes ends on SIGPIPE
    launch_registres "$fixtures/acte.txt"
    open_with_the_dialog "$big"
    shown "$reading" >/dev/null
    xdotool key ctrl+o
    shown "Ouvrir un document" >/dev/null
    xdotool key Escape
    hidden "Ouvrir un document"
    shown "$reading" >/dev/null # still reading
    timeout 5 xdotool windowactivate --sync "$main"
    xdotool key Escape
    shown "acte.txt — Ovantel Registres" >/dev/null
    running
    rm -f "$big"
}

# A window for each file named; "Quitter" (Ctrl+Q) closes one, and the last one ends the program.
case_registres_a_window_for_each_file() {
    launch_registres "$fixtures/acte.txt" "$fixtures/arbre.ged"
    local other
    other=$(shown "arbre.ged — Ovantel Registres")
    timeout 5 xdotool windowactivate --sync "$main"
    xdotool key ctrl+q
    hidden "acte.txt — Ovantel Registres"
    running
    timeout 5 xdotool windowactivate --sync "$other"
    xdotool key ctrl+q
    ends_with_status_0
}

# True once the file holds something other than this text (it is written whole, then renamed).
differs_from() {
    [[ -s $1 && $(cat "$1") != "$2" ]]
}

# "Enregistrer la copie annotée…" onto another file: its dialog asks first, as a second window
# of the same title; "Non" keeps the file, "Oui" replaces it whole.
case_registres_save_asks_before_replacing() {
    local title="Enregistrer la copie annotée" other=$state/autre.txt count
    echo "un autre fichier" >"$other"
    launch_registres "$fixtures/acte.txt"
    xdotool key ctrl+s
    shown "$title" >/dev/null
    xdotool key ctrl+a
    xdotool type --delay 10 "$other"
    xdotool key Return
    wait_for "the question" test "$(xdotool search --onlyvisible --name "^$title\$" | wc -l)" -eq 2
    xdotool key Escape # Non
    wait_for "the question to go" test "$(xdotool search --onlyvisible --name "^$title\$" | wc -l)" -eq 1
    expect "the file after Non" "$(cat "$other")" "un autre fichier"
    xdotool key Return
    wait_for "the question" test "$(xdotool search --onlyvisible --name "^$title\$" | wc -l)" -eq 2
    xdotool key alt+o # "&Oui": Qt's own buttons are in French
    hidden "$title"
    # The dialog is gone before the program has written the file.
    wait_for "the file to be replaced" differs_from "$other" "un autre fichier"
    running
    rm -f "$other"
}

# A register of 40 MB and a line of 10 MB, made here: the first read is stopped by Esc half-way,
# the line and then the register are shown whole, and sorted by "Réponse" the register's first
# rows, as a screen reader reads them, go in the order of their days, the earliest first: the
# one 1er vendémiaire an I among later dates.
case_registres_large_files() {
    [[ -n ${WM_TEST_OWN_BUS:-} ]] ||
        exec dbus-run-session -- env WM_TEST_OWN_BUS=1 bash "$0" "$command" "$state" "$program" \
            "$fixtures"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    local big=$state/registre.txt line=$state/ligne.txt read
    /usr/bin/python3 - "$big" "$line" <<'PY'
import random, sys
random.seed(1794)
mois = "vendémiaire brumaire frimaire nivôse pluviôse ventôse germinal floréal prairial " \
       "messidor thermidor fructidor".split()
romains = "II III IV V VI VII VIII IX X XI XII XIII".split()
def acte():
    return (f"Le {random.randint(1, 30)} {random.choice(mois)} an {random.choice(romains)}, "
            "est comparu en la maison commune le citoyen Pierre Lenoir, cultivateur.")
with open(sys.argv[1], "w") as f:
    n, premier = 0, False
    while n < 40_000_000:
        lignes = "\n".join(acte() for _ in range(1000)) + "\n"
        if n >= 20_000_000 and not premier:
            lignes += "Le 1er vendémiaire an I, fondation de la République.\n"
            premier = True
        n += f.write(lignes)
with open(sys.argv[2], "w") as f:
    f.write(" ".join(acte() for _ in range(100_000)))
PY
    launch_registres "$fixtures/acte.txt"
    open_with_the_dialog "$big"
    shown "Lecture de registre\.txt… [0-9]+ % — Ovantel Registres" >/dev/null
    timeout 5 xdotool windowactivate --sync "$main"
    xdotool key Escape
    shown "acte.txt — Ovantel Registres" >/dev/null
    open_with_the_dialog "$line"
    shown "ligne.txt — Ovantel Registres" >/dev/null
    open_with_the_dialog "$big"
    shown "registre.txt — Ovantel Registres" >/dev/null
    timeout 5 xdotool windowactivate --sync "$main"
    xdotool key ctrl+alt+3
    read=$(timeout 60 /usr/bin/python3 "$(dirname "$0")/atspi_read.py" "$pid" \
        "registre.txt — Ovantel Registres" 12) || fail "AT-SPI: ${read:-nothing read}"
    expect "the first row" "$(grep -m 1 '^rangée: ' <<<"$read" | cut -d'|' -f2-4)" \
        " 1er vendémiaire an I | 22 septembre 1792 | Converti"
    expect "the text's first line" "$(grep -m 1 '^ligne: ' <<<"$read")" "ligne: $(head -n 1 "$big")"
    /usr/bin/python3 -c '
import sys
mois = "janvier février mars avril mai juin juillet août septembre octobre novembre décembre"
def jour(reponse):
    j, m, a = reponse.split()
    return int(a), mois.split().index(m), int(j.removesuffix("er"))
days = [jour(l.split(" | ")[2]) for l in sys.stdin if l.startswith("rangée: ")]
sys.exit(len(days) < 12 or days != sorted(days))' <<<"$read" || fail "rows out of order: $read"
    running
    rm -f "$big" "$line"
}

# What a screen reader reads, through AT-SPI on a bus of the case's own: the list cell by cell
# under its column headers, each menu entry with its key, no control that takes the focus
# without a name, and the text line by line. The expected rows and lines are the fixture's
# lines read by hand.
case_registres_read_through_atspi() {
    [[ -n ${WM_TEST_OWN_BUS:-} ]] ||
        exec dbus-run-session -- env WM_TEST_OWN_BUS=1 bash "$0" "$command" "$state" "$program" \
            "$fixtures"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    launch_registres "$fixtures/acte.txt"
    local read
    read=$(timeout 20 /usr/bin/python3 "$(dirname "$0")/atspi_read.py" "$pid" \
        "acte.txt — Ovantel Registres") || fail "AT-SPI: ${read:-nothing read}"
    expect "the column headers" "$(grep '^colonnes: ' <<<"$read")" \
        "colonnes: Ligne | Texte | Réponse | État"
    expect "the first row" "$(grep -m 1 '^rangée: ' <<<"$read")" \
        "rangée: 3 | 26 messidor an II | 14 juillet 1794 | Converti"
    expect "the row of line 12" "$(grep '^rangée: 12 | ' <<<"$read")" \
        "rangée: 12 | 18 brumaire an VIII | 9 novembre 1799 | Converti"
    expect "the row of line 9" "$(grep -o '^rangée: 9 | .* | Refusé' <<<"$read")" \
        "rangée: 9 | 31 ventôse an II |  | Refusé"
    local entry
    for entry in "Fichier › Ouvrir… [Ctrl+O]" "Fichier › Enregistrer la copie annotée… [Ctrl+S]" \
        "Fichier › Exporter la liste… [Ctrl+E]" "Édition › Coller comme document [Ctrl+Shift+V]"; do
        grep -qxF "menu: $entry" <<<"$read" || fail "no menu entry '$entry' in: $read"
    done
    expect "the menu entries without a key" "$(grep '^menu: .* \[\]$' <<<"$read")" ""
    expect "the controls without a name" "$(grep '^sans nom: ' <<<"$read")" ""
    expect "the text's length" "$(grep '^texte: ' <<<"$read")" \
        "texte: $(/usr/bin/python3 -c 'import sys; print(len(open(sys.argv[1], encoding="utf-8").read()))' \
            "$fixtures/acte.txt") caractères"
    expect "the text's lines" "$(grep '^ligne: ' <<<"$read" | sed -n '1p;2p;3p;4p')" \
        "ligne: Registre des actes de naissance de la commune de Saint-Cloud
ligne: 
ligne: 26 messidor an II
ligne: Acte de naissance de Marie Françoise Lefèvre, née ce jour à dix heures du matin,"
    running
}

case "$command" in
start) start ;;
stop) stop ;;
*)
    program=$3
    fixtures=${4:-}
    "case_$command"
    ;;
esac
