#!/usr/bin/env bash
# End-to-end runs of ovantel-convert: its output streams and exit codes.
set -u
convert=$1 version=$2
errfile=$(mktemp)
outfile=$(mktemp)
trap 'rm -f "$errfile" "$outfile"' EXIT
usage="ovantel-convert : usage : ovantel-convert [--format FORMAT] rep|greg [[JOUR] MOIS] AN | lire TEXTE"
hint="Essayez « ovantel-convert --help »."

source "$(dirname "$0")/expect.sh"

expect rep 0 "14 Juillet 1794" "" rep 26 mess II
expect greg 0 "26 Messidor II" "" greg 14 juil 1794
expect accents-optional 0 "31 Décembre 1794" "" rep 11 nivose III
expect accents-given 0 "29 Février 1796" "" rep 10 VENTÔSE iv
expect complementaire 0 "22 Septembre 1795" "" rep 6 complementaire III
expect fevrier 0 "10 Ventôse IV" "" greg 29 fevrier 1796
expect refusal 1 "" "Date invalide: Le mois choisi ne comporte pas tant de jours" greg 31 avril 1795
expect typed-past-item 1 "" "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l'un des champs n'est pas valide" rep 31 mess II
expect usage 2 "" "$usage"$'\n'"$hint" rep
expect too-many 2 "" "$usage"$'\n'"$hint" rep 26 mess II de
expect calendar 2 "" "ovantel-convert : calendrier inconnu « julien » (rep ou greg)"$'\n'"$hint" julien 1 1 1
expect not-utf8 2 "" "ovantel-convert : MOIS n'est pas un texte UTF-8 représentable en Windows-1252"$'\n'"$hint" rep 1 $'\xff' II
expect no-cp1252 2 "" "ovantel-convert : AN n'est pas un texte UTF-8 représentable en Windows-1252"$'\n'"$hint" rep 1 mess Ā
expect empty-word 2 "" "$usage"$'\n'"$hint" rep "" mess II
expect blank-word 2 "" "$usage"$'\n'"$hint" rep 26 " " II
expect unknown-option 2 "" "ovantel-convert : option inconnue « -x »"$'\n'"$hint" -x rep 26 mess II
expect unknown-format 2 "" "ovantel-convert : format inconnu « long » (court, complet, gedcom, gedcom7, prose ou iso)"$'\n'"$hint" -f long rep 26 mess II

# One reader of options for every command: each fault gets one message, whatever the command.
formats="court, complet, gedcom, gedcom7, prose ou iso"
# A request's options stand before its words: alone here, its words could only be a value.
for call in "" "trouver /dev/null" "annoter /dev/null" "gedcom /dev/null" "tei /dev/null" "tableur /dev/null"; do
    for fault in "-f|l'option -f attend un FORMAT ($formats)" \
        "--format|l'option --format attend un FORMAT ($formats)" \
        "-x|option inconnue « -x »" "--vite=oui|option inconnue « --vite »" \
        "--format=long|format inconnu « long » ($formats)"; do
        option=${fault%%|*}
        expect "option [$call] [$option]" 2 "" "ovantel-convert : ${fault#*|}"$'\n'"$hint" $call "$option"
    done
done

# Each format, for the single call.
complet="sextidi 26 messidor an II, jour de la sauge ; lundi 14 juillet 1794"
expect court 0 "14 Juillet 1794" "" --format court rep 26 mess II
expect complet-rep 0 "$complet" "" --format complet rep 26 mess II
expect complet-greg 0 "$complet" "" -f complet greg 14 juillet 1794
expect complet-compl 0 "6e jour complémentaire an III, jour de la Révolution ; mardi 22 septembre 1795" "" -f complet rep 6 compl III
expect gedcom-rep 0 "14 JUL 1794" "" -f gedcom rep 26 mess II
expect gedcom-greg 0 "@#DFRENCH R@ 26 MESS 2" "" -f gedcom greg 14 juil 1794
expect gedcom7-greg 0 "FRENCH_R 26 MESS 2" "" --format=gedcom7 greg 14 juil 1794
expect iso-rep 0 "1794-07-14" "" -f iso rep 26 mess II
expect iso-month 0 "1794-06-19/1794-07-18" "" -f iso rep messidor II
expect iso-greg 0 "26 Messidor II" "" -f iso greg 14 juil 1794
expect iso-lire 0 "1799-11-09" "" -f iso lire "18 brumaire an VIII (9 novembre 1799)"
expect format-refusal 1 "" "Date invalide: Le mois choisi ne comporte pas tant de jours" -f gedcom greg 31 avril 1795

# A month or a year alone: the range of its days, cut to the period.
expect month-rep 0 "19 Juin 1794 – 18 Juillet 1794" "" rep messidor II
expect year-rep 0 "BET 23 SEP 1805 AND 31 DEC 1805" "" -f gedcom rep XIV
expect month-greg 0 "du tridi 13 messidor an II au tridi 13 thermidor an II" "" -f complet greg juil 1794
expect year-greg 0 "BET FRENCH_R 1 VEND 1 AND FRENCH_R 11 NIVO 1" "" -f gedcom7 greg 1792
expect compl-month 0 "17 Septembre 1795 – 22 Septembre 1795" "" rep compl III
expect month-before 1 "" "Date grégorienne invalide: Le calendrier Républicain a commencé (rétroactivement) le 22 septembre 1792 (1er Vendémaire de l'An I)" greg août 1792
expect month-after 1 "" "Date limite: Le calendrier républicain a cessé d'exister le 1er Janvier 1806 (11 Nivôse An XIV)" rep pluviôse XIV
expect month-no-item 1 "" "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l'un des champs n'est pas valide" rep messidori II
expect year-no-item 1 "" "Erreur de saisie: La date saisie se situe hors du champ de validité du calendrier républicain ou l'un des champs n'est pas valide" greg 1806

# A text read as a date: the words after "lire".
expect lire-register 0 "14 Juillet 1794" "" lire le vingt-six messidor an deux de la République française, une et indivisible
expect lire-abbreviation 0 "14 Juillet 1794" "" lire "26 mess. an 2"
expect lire-gedcom 0 "14 JUL 1794" "" -f gedcom lire "@#DFRENCH R@ 26 MESS 2"
expect lire-gedcom7 0 "FRENCH_R 26 MESS 2" "" -f gedcom7 LIRE 14 JUL 1794
expect lire-prose 0 "1er vendémiaire an I" "" -f prose lire 22 septembre 1792
expect lire-complet 0 "$complet" "" -f complet lire lundi 14 juillet 1794
expect lire-words 0 "26 Messidor II" "" lire quatorze juillet mil sept cent quatre-vingt-quatorze
expect lire-month 0 "13 Messidor II – 13 Thermidor II" "" lire juillet 1794
expect lire-qualifier 0 "vers 26 Messidor II" "" lire ABT 14 JUL 1794
expect lire-qualifier-gedcom 0 "ABT @#DFRENCH R@ 26 MESS 2" "" -f gedcom lire ABT 14 JUL 1794
expect lire-between 0 "BET 14 JUL 1794 AND 18 JUL 1794" "" -f gedcom lire "BET @#DFRENCH R@ 26 MESS 2 AND @#DFRENCH R@ 30 MESS 2"
expect lire-period 0 "FROM 19 JUN 1794 TO 17 AUG 1794" "" -f gedcom lire FROM MESS 2 TO THER 2
expect lire-refused 1 "" "Date invalide: Le mois choisi ne comporte pas tant de jours" lire 31 avril 1795
expect lire-after-period 1 "" "Date limite: Le calendrier républicain a cessé d'exister le 1er Janvier 1806 (11 Nivôse An XIV)" lire 11 nivôse an XIV
expect lire-unread 1 "" "Lecture: « messidori » n'est ni un jour, ni un mois, ni une année" lire 26 messidori an II
expect lire-weekday 1 "" "Lecture: le 26 messidor an II est un sextidi, pas un octidi" lire octidi 26 messidor an II
expect lire-ambiguous 1 "" "Lecture: « sept » peut être le mois de septembre ou un nombre" lire sept mil huit cent cinq
# A GEDCOM value the reader alone cannot read is answered as `gedcom` lists it: a span with one
# French end, its other end written as the format writes a Gregorian day.
expect lire-gedcom-mixed 0 "22 Septembre 1792 – 14 Juillet 1794" "" lire "FROM @#DFRENCH R@ 1 VEND 1 TO 14 JUL 1794"
expect lire-gedcom-mixed-prose 0 "du 22 septembre 1792 au 14 juillet 1794" "" -f prose lire "FROM  @#DFRENCH R@ 1 VEND 1 TO 14 JUL 1794"
expect lire-gedcom-mixed-warning 1 "" "Avertissement : la seconde date vient avant la première ; lue en républicain : 22 Septembre 1793 – Août 1793" lire "FROM @#DFRENCH R@ 1 VEND 2 TO AUG 1793"
# An empty or blank text is one more text, as in a batch: never the usage of a wrong call.
for words in "" " " $'\t'; do
    expect "lire-empty [$words]" 1 "" "Lecture: le texte est vide" lire "$words"
done
expect lire-nothing 1 "" "Lecture: le texte est vide" lire
expect lire-blank-word 0 "14 Juillet 1794" "" lire "" 26 messidor an II

# The calendar word as the other words: any case, accents optional, any unique beginning.
expect calendar-prefix 0 "14 Juillet 1794" "" r 26 mess II
expect calendar-case 0 "26 Messidor II" "" GREG 14 juil 1794
expect calendar-accent 0 "14 Juillet 1794" "" Rép 26 mess II
# A single call splits its words as a batch line does.
expect one-argument 0 "14 Juillet 1794" "" "rep 26 messidor II"
expect spaced-argument 0 "14 Juillet 1794" "" rep "26 " messidor II
expect newline-argument 0 "14 Juillet 1794" "" $'rep\n26' messidor II
# A decomposed accent is the accented letter.
expect decomposed 0 "1 Vendémiaire I" "" greg 22 $'se\xcc\x81p' 1792
expect decomposed-month 0 "31 Décembre 1794" "" rep 11 $'nivo\xcc\x82se' III
# What the user typed is quoted as one line of valid UTF-8, 40 characters at most.
expect quote-bytes 2 "" "ovantel-convert : calendrier inconnu « a�b�[31m�c » (rep ou greg)"$'\n'"$hint" $'a\xffb\e[31m\x01c' 1 2 3
expect quote-long 2 "" "ovantel-convert : calendrier inconnu « $(printf 'é%.0s' {1..40}) » (rep ou greg)"$'\n'"$hint" "$(printf 'é%.0s' {1..200})" 1 2 3

input=$'rep 26 mess II\r\ngreg 31 avril 1795\nbad\ngreg 1 jan 1804\n'
expect batch 2 $'14 Juillet 1794\nDate invalide: Le mois choisi ne comporte pas tant de jours\novantel-convert : calendrier inconnu « bad » (rep ou greg)\n10 Nivôse XII' ""
# Words parted by every blank and by runs of them, a control character inside a word, words
# that cross eight bytes.
input=$'rep\v26\fmessidor\t\tII\ngreg 14 juillet\x01x 1794\n  greg   14    juillet    1794  \nrep 26 thermidorthermidor\x01 II\ngreg 1 septembre\t\v1793\n'
greg_invalid="Erreur de saisie: La date saisie se situe hors du champ de validité du calendrier républicain ou l'un des champs n'est pas valide"
rep_invalid="Erreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l'un des champs n'est pas valide"
expect batch-blanks 1 "14 Juillet 1794"$'\n'"$greg_invalid"$'\n26 Messidor II\n'"$rep_invalid"$'\n15 Fructidor I' ""
# A line seen again gets the same answer, however it was answered the first time.
input=$'greg 31 avril 1795\nrep 26 mess II\ngreg 31 avril 1795\nrep 26 mess II\r\n'
expect batch-repeated 1 $'Date invalide: Le mois choisi ne comporte pas tant de jours\n14 Juillet 1794\nDate invalide: Le mois choisi ne comporte pas tant de jours\n14 Juillet 1794' ""
input=$'\xef\xbb\xbfrep 26 mess II\n\ngreg 1 jan 1804'
expect batch-bom-no-last-newline 2 $'14 Juillet 1794\n'"$usage"$'\n10 Nivôse XII' ""

input=$'rep 26 mess II\ngreg juillet 1794\ngreg août 1792\n'
expect batch-gedcom 1 $'14 JUL 1794\nBET @#DFRENCH R@ 13 MESS 2 AND @#DFRENCH R@ 13 THER 2\nDate grégorienne invalide: Le calendrier Républicain a commencé (rétroactivement) le 22 septembre 1792 (1er Vendémaire de l\'An I)' "" -f gedcom
input=$'rep messidor II\ngreg 14 juil 1794\n'
expect batch-complet 0 $'du jeudi 19 juin 1794 au vendredi 18 juillet 1794\n'"$complet" "" --format complet
input=$'rep 11 niv XIV\ngreg 22 sep 1792\n'
expect batch-refused 1 $'Date limite: Le calendrier républicain a cessé d\'exister le 1er Janvier 1806 (11 Nivôse An XIV)\n1 Vendémiaire I' ""
input=$'greg 22 sep 1792\n'
expect batch-ok 0 "1 Vendémiaire I" ""
input=$'lire 26 mess. an 2\nlire mardi 14 juillet 1794\r\n  lire\tan XIV\nrep 26 mess II\nlire\n'
expect batch-lire 1 $'14 Juillet 1794\nLecture: le 14 juillet 1794 est un lundi, pas un mardi\n23 Septembre 1805 – 31 Décembre 1805\n14 Juillet 1794\nLecture: le texte est vide' ""
input=$'lire @#DFRENCH R@ 26 MESS 2\nlire FRENCH_R MESS 2\n'
expect batch-lire-gedcom 0 $'14 JUL 1794\nBET 19 JUN 1794 AND 18 JUL 1794' "" -f gedcom

# One exit status for a warning in every command: 1, as for a refusal, and nothing on standard
# error but what `lire` answers there.
warndir=$(mktemp -d)
printf 'vu 18 brumaire an Il\n' >"$warndir/w.txt"
printf 'Date\n18 brumaire an Il\n' >"$warndir/w.csv"
printf '0 HEAD\n1 GEDC\n2 VERS 5.5\n0 @I1@ INDI\n1 RETI\n2 DATE 11 NIVO 0006\n0 TRLR\n' >"$warndir/w.ged"
printf '<?xml version="1.0"?>\n<TEI xmlns="http://www.tei-c.org/ns/1.0"><text><body><p>vu 18 brumaire an Il</p></body></text></TEI>\n' >"$warndir/w.xml"
for call in "trouver w.txt" "annoter w.txt" "tableur w.csv" "gedcom w.ged" "tei w.xml" "lire vu 18 brumaire an Il"; do
    # shellcheck disable=SC2086 # the call's words
    (cd "$warndir" && "$convert" $call >/dev/null 2>"$errfile")
    got=$?
    [[ $got == 1 ]] || fail "warning [$call]: exit $got"
    [[ $call == lire* || ! -s $errfile ]] || fail "warning [$call]: stderr [$(cat "$errfile")]"
done
input=$'lire vu 18 brumaire an Il\n'
expect warning-batch 1 "Avertissement : lu malgré une coquille : « an Il » ; 8 Novembre 1793" ""
unset input
rm -rf "$warndir"

# trouver and annoter: the dates of whole texts, from files or standard input.
textdir=$(mktemp -d)
trap 'rm -f "$errfile" "$outfile"; rm -rf "$textdir"' EXIT
printf 'Le 26 messidor an II, à sept heures du matin,\nau Champ-de-Mars ; puis le 18 brumaire\nan VIII (9 novembre 1799).\n' >"$textdir/a.txt"
printf 'Vu la loi du 22 thermidor an 5.\r\nLe 12 niv\xf4se an XIV, rien.\r\n' >"$textdir/b.txt" # Windows-1252
refus_fin="Date limite: Le calendrier républicain a cessé d'exister le 1er Janvier 1806 (11 Nivôse An XIV)"
tab=$'\t'
found_a="1${tab}4${tab}26 messidor an II${tab}14 Juillet 1794"$'\n'"2${tab}28${tab}18 brumaire an VIII (9 novembre 1799)${tab}9 Novembre 1799"
expect trouver-file 0 "$found_a" "" trouver "$textdir/a.txt"
expect trouver-case 0 "$found_a" "" TROUVER "$textdir/a.txt"
input=$(cat "$textdir/a.txt")
expect trouver-stdin 0 "$found_a" "" trouver
unset input
expect trouver-files 1 "$textdir/a.txt${tab}1${tab}4${tab}26 messidor an II${tab}14 Juillet 1794
$textdir/a.txt${tab}2${tab}28${tab}18 brumaire an VIII (9 novembre 1799)${tab}9 Novembre 1799
$textdir/b.txt${tab}1${tab}14${tab}22 thermidor an 5${tab}9 Août 1797
$textdir/b.txt${tab}2${tab}4${tab}12 nivôse an XIV${tab}$refus_fin" "" trouver "$textdir/a.txt" "$textdir/b.txt"
# Each input is read once: a process substitution, a FIFO and a pipe give what a file gives, in
# either encoding, alone and beside a file.
found_b="1${tab}14${tab}22 thermidor an 5${tab}9 Août 1797"$'\n'"2${tab}4${tab}12 nivôse an XIV${tab}$refus_fin"
expect trouver-substitution 0 "$found_a" "" trouver <(cat "$textdir/a.txt")
expect trouver-substitution-cp1252 1 "$found_b" "" trouver <(cat "$textdir/b.txt")
mkfifo "$textdir/fifo"
cat "$textdir/b.txt" >"$textdir/fifo" &
got=$(timeout 10 "$convert" trouver "$textdir/fifo" "$textdir/a.txt" 2>"$errfile")
code=$?
[[ $code == 1 && $got == "$(sed "s|^|$textdir/fifo$tab|" <<<"$found_b")"$'\n'"$(sed "s|^|$textdir/a.txt$tab|" <<<"$found_a")" && ! -s $errfile ]] ||
    fail "trouver-fifo: exit $code, stdout [$got], stderr [$(cat "$errfile")]"
wait
input=$(cat "$textdir/b.txt")
expect trouver-stdin-cp1252 1 "$found_b" "" trouver -
unset input
expect annoter-substitution 0 "$("$convert" annoter "$textdir/a.txt")" "" annoter <(cat "$textdir/a.txt")
expect trouver-option-after 0 "1${tab}4${tab}26 messidor an II${tab}14 JUL 1794"$'\n'"2${tab}28${tab}18 brumaire an VIII (9 novembre 1799)${tab}9 NOV 1799" "" trouver "$textdir/a.txt" -f gedcom
expect trouver-option-before 0 "1${tab}4${tab}26 messidor an II${tab}14 juillet 1794"$'\n'"2${tab}28${tab}18 brumaire an VIII (9 novembre 1799)${tab}9 novembre 1799" "" --format=prose trouver "$textdir/a.txt"
cp "$textdir/a.txt" "$textdir/-f"
expect trouver-end-of-options 0 "$found_a" "" trouver -- "$textdir/-f"
expect trouver-no-date 0 "" "" trouver /dev/null
expect trouver-unreadable 2 "" "ovantel-convert : impossible de lire « $textdir/none.txt » : fichier ou dossier introuvable" trouver "$textdir/a.txt" "$textdir/none.txt"
expect trouver-directory 2 "" "ovantel-convert : impossible de lire « $textdir » : c'est un dossier" trouver "$textdir"
# a file's name is quoted whole, however long: cut, it would name another file
long_name="$textdir/registre-des-actes-de-naissance-de-la-commune-an-II.txt"
expect trouver-long-name 2 "" "ovantel-convert : impossible de lire « $long_name » : fichier ou dossier introuvable" trouver "$long_name"
expect trouver-bad-option 2 "" "ovantel-convert : option inconnue « -x »"$'\n'"$hint" trouver -x "$textdir/a.txt"
expect trouver-bad-format 2 "" "ovantel-convert : format inconnu « long » (court, complet, gedcom, gedcom7, prose ou iso)"$'\n'"$hint" trouver "$textdir/a.txt" -f long
expect annoter-prose 0 "Le 26 messidor an II [14 juillet 1794], à sept heures du matin,
au Champ-de-Mars ; puis le 18 brumaire
an VIII (9 novembre 1799)." "" annoter "$textdir/a.txt"
expect annoter-court 0 "Le 26 messidor an II [14 Juillet 1794], à sept heures du matin,
au Champ-de-Mars ; puis le 18 brumaire
an VIII (9 novembre 1799)." "" -f court Annoter "$textdir/a.txt"
"$convert" annoter "$textdir/b.txt" >"$outfile"
code=$?
cmp -s "$outfile" <(printf 'Vu la loi du 22 thermidor an 5 [9 ao\xfbt 1797].\r\nLe 12 niv\xf4se an XIV [Date limite: Le calendrier r\xe9publicain a cess\xe9 d'"'"'exister le 1er Janvier 1806 (11 Niv\xf4se An XIV)], rien.\r\n')
[[ $? == 0 && $code == 1 ]] ||
    { echo "FAIL annoter-cp1252: exit $code, or not written back in Windows-1252 with its CRLF"; failures=$((failures + 1)); }
# The command words, whole and in any case, as "lire" is; cut short or lengthened they name
# no command, and the line is then a request whose calendar is unknown.
for word in tRoUvEr Trouver; do
    expect "command-word-$word" 0 "$found_a" "" "$word" "$textdir/a.txt"
done
expect command-word-ANNOTER 0 "Le 26 messidor an II [14 juillet 1794], à sept heures du matin,
au Champ-de-Mars ; puis le 18 brumaire
an VIII (9 novembre 1799)." "" ANNOTER "$textdir/a.txt"
for word in trouv trouvers annote annoters gedco gedcoms lir lires; do
    expect "command-word-$word" 2 "" "ovantel-convert : calendrier inconnu « $word » (rep ou greg)"$'\n'"$hint" "$word" "$textdir/a.txt"
done
expect annoter-two-files 2 "" "ovantel-convert : annoter ne prend qu'un FICHIER"$'\n'"$hint" annoter "$textdir/a.txt" "$textdir/b.txt"
expect annoter-unreadable 2 "" "ovantel-convert : impossible de lire « $textdir/none.txt » : fichier ou dossier introuvable" annoter "$textdir/none.txt"
"$convert" trouver "$textdir/a.txt" >/dev/full 2>"$errfile"
[[ $? == 2 && $(cat "$errfile") == "ovantel-convert : écriture impossible, plus de place sur le disque" ]] ||
    { echo "FAIL trouver-full-disk"; failures=$((failures + 1)); }

unset input
expect version 0 "ovantel-convert $version" "" --version
# The help names every form of call and fits a terminal of 80 columns.
help=$("$convert" --help 2>"$errfile")
[[ $? == 0 && ! -s $errfile ]] || fail "help: exit or stderr"
for form in "rep|greg JOUR MOIS AN" "rep|greg [MOIS] AN" "lire TEXTE..." "< LIGNES" \
    "trouver [FICHIER...]" "annoter [FICHIER]" \
    "-f, --format FORMAT" "complet, gedcom, gedcom7, prose ou" "--version" "0 converti, 1 refusé, 2 appel" \
    "[-f FORMAT] gedcom FICHIER" "gedcom --annoter SORTIE FICHIER" "[-f FORMAT] tei FICHIER..." \
    "tei --annoter SORTIE [--baliser] [--corriger] FICHIER" "[-f FORMAT] tableur [--colonne NOM|N] [-o SORTIE]"; do
    [[ $help == *"$form"* ]] || fail "help lacks [$form]"
done
LC_ALL=C.UTF-8 # ${#line} then counts characters
while IFS= read -r line; do
    ((${#line} <= 80)) || fail "help line too wide: $line"
done <<<"$help"
"$convert" --help >/dev/full 2>/dev/null
[[ $? == 2 ]] || fail "help into a full disk: exit not 2"

# A byte-order mark that arrives in two reads is skipped all the same.
got=$( (printf '\xef'; sleep 0.3; printf '\xbb\xbfrep 26 mess II\n') | "$convert" 2>"$errfile")
[[ $? == 0 && $got == "14 Juillet 1794" && ! -s $errfile ]] || fail "split-bom: [$got] [$(cat "$errfile")]"
# ... and the lines right after it are all read, an empty one first included.
got=$( (printf '\xef'; sleep 0.3; printf '\xbb\xbf\nrep 26 mess II\n') | "$convert" 2>"$errfile")
[[ $? == 2 && $got == "$usage"$'\n'"14 Juillet 1794" && ! -s $errfile ]] || fail "split-bom-empty-line: [$got]"
# A reader that stops reading ends the batch as it ends any filter, by SIGPIPE.
yes "rep 26 mess II" | head -n 200000 | "$convert" 2>"$errfile" | head -1 >/dev/null
[[ ${PIPESTATUS[2]} == 141 && ! -s $errfile ]] || fail "closed output: [$(cat "$errfile")]"

# A failure to write the answers is an error.
for args in "rep 26 mess II" ""; do
    echo "rep 26 mess II" | "$convert" $args >/dev/full 2>"$errfile"
    code=$?
    if [[ $code != 2 || $(cat "$errfile") != "ovantel-convert : écriture impossible, plus de place sur le disque" ]]; then
        echo "FAIL full-disk [$args]: exit $code, stderr [$(cat "$errfile")]"
        failures=$((failures + 1))
    fi
done

# The answers a batch keeps are the ones it gave: every day both ways, each as two different
# lines (more than the keeper holds at once), asked twice, gets the same answers both times.
lines=$(for y in I II III IV V VI VII VIII IX X XI XII XIII XIV; do
    for m in vend brum frim niv pluv vent germ flor prai mess ther fruc compl; do
        for d in $(seq 30); do printf 'rep %s %s %s\nrep  %s %s %s\n' $d $m $y $d $m $y; done
    done
done; for y in $(seq 1792 1805); do for m in $(seq 12); do
    for d in $(seq 31); do printf 'greg %s %s %s\ngreg %s  %s %s\n' $d $m $y $d $m $y; done
done; done)
once=$("$convert" -f complet <<<"$lines" 2>/dev/null)
twice=$("$convert" -f complet <<<"$lines"$'\n'"$lines" 2>/dev/null)
[[ $twice == "$once"$'\n'"$once" && $(wc -l <<<"$once") == 21336 ]] || fail "batch-kept-answers"

# The words a batch keeps start over once their room is full: far more different day words than
# it holds, each between known ones, leave every answer as a fresh process gives it.
mapfile -t fresh < <(printf 'rep z1 mess II\nrep 26 mess II\n' | "$convert" 2>/dev/null
    for d in $(seq 30); do "$convert" rep $d mess II 2>/dev/null; done)
flood=$(for i in $(seq 900); do printf 'rep z%s mess II\nrep 26 mess II\nrep %s mess II\n' $i $((i % 30 + 1)); done)
expected=$(for i in $(seq 900); do printf '%s\n%s\n%s\n' "${fresh[0]}" "${fresh[1]}" "${fresh[$((i % 30 + 2))]}"; done)
[[ $("$convert" <<<"$flood" 2>/dev/null) == "$expected" ]] || fail "batch-words-start-over"

# As a filter behind a program that waits for each answer before it writes the next line.
coproc filter { "$convert"; }
filter_pid=$filter_PID # bash unsets filter_PID as soon as the filter has ended
for pair in "rep 26 mess II=14 Juillet 1794" "greg 14 juil 1794=26 Messidor II" "x=ovantel-convert : calendrier inconnu « x » (rep ou greg)"; do
    echo "${pair%%=*}" >&"${filter[1]}"
    if ! IFS= read -t 10 -r answer <&"${filter[0]}" || [[ $answer != "${pair#*=}" ]]; then
        echo "FAIL filter: [${pair%%=*}] answered [${answer-}]"
        failures=$((failures + 1))
        break
    fi
done
exec {filter[1]}>&-
wait "$filter_pid"

# bounded NAME CODE ANSWER GENERATOR...: the batch answers what the generator writes with the one
# line ANSWER, within 20 s and 1 GiB of address space.
bounded() {
    local name=$1 code=$2 answer=$3
    shift 3
    local got_code
    (
        ulimit -v 1048576
        "$@" | timeout 20 "$convert" >"$outfile" 2>"$errfile"
    )
    got_code=$?
    if [[ $got_code != "$code" || $(wc -l <"$outfile") != 1 || $(cat "$outfile") != "$answer" ]]; then
        echo "FAIL $name: exit $got_code, stdout [$(head -c 200 "$outfile")], stderr [$(head -c 200 "$errfile")]"
        failures=$((failures + 1))
    fi
}

long_word() { printf 'rep 1 '; head -c 1048576 /dev/zero | tr '\0' x; printf ' I\n'; }
many_words() { yes a | head -c 104857600 | tr '\n' ' '; }
nul_calendar() { printf '\0 1 2 3\n'; }
nul_word() { printf 'rep 26 mess\0 II\n'; }
bounded nul-calendar 2 "ovantel-convert : calendrier inconnu « � » (rep ou greg)" nul_calendar
bounded nul-word 1 "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l'un des champs n'est pas valide" nul_word
bounded long-word 1 "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l'un des champs n'est pas valide" long_word
bounded many-words 2 "ovantel-convert : calendrier inconnu « a » (rep ou greg)" many_words
lire_long_word() { printf 'lire 1 '; head -c 1048576 /dev/zero | tr '\0' x; printf ' an I\n'; }
lire_many_words() { printf 'lire '; yes le | head -c 1048576 | tr '\n' ' '; echo; }
lire_nul() { printf 'lire 26 mess\0 an II\n'; }
lire_digits() { printf 'lire 1%0100d messidor an II\n' 0; }
lire_formulas() { printf 'lire'; for i in 1 2 3 4 5; do printf ' de la République française, une et indivisible'; done; echo; }
bounded lire-long-word 1 "Lecture: « $(printf 'x%.0s' {1..40}) » n'est ni un jour, ni un mois, ni une année" lire_long_word
bounded lire-many-words 1 "Lecture: le texte est trop long pour une date" lire_many_words
# Only words make a text too long: a date is read among as many commas as fill a megabyte.
lire_commas() { printf 'lire 26 messidor'; yes ' ,' | head -n 500000 | tr -d '\n'; printf ' an II\n'; }
bounded lire-commas 0 "14 Juillet 1794" lire_commas
bounded lire-nul 1 "Lecture: le texte contient un caractère de contrôle (U+0000)" lire_nul
bounded lire-digits 1 "Lecture: « 1$(printf '0%.0s' {1..39}) » est un nombre trop grand" lire_digits
bounded lire-formulas 1 "Lecture: le texte ne nomme aucune date" lire_formulas

[[ $failures == 0 ]] && echo "ovantel-convert: all runs as expected"
exit $((failures > 0))
