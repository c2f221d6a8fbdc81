# The document window's cases of wm_test.sh, which sources this file: each opens the files of
# FIXTURES in the program given, on the display the cases share.
# shellcheck shell=bash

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
