#!/usr/bin/env bash
# End-to-end runs of ovantel-convert: its output streams and exit codes.
set -u
convert=$1 version=$2
failures=0
errfile=$(mktemp)
trap 'rm -f "$errfile"' EXIT

# expect NAME CODE STDOUT STDERR [ARGS...] ; standard input comes from $input
expect() {
    local name=$1 code=$2 out=$3 err=$4
    shift 4
    local got_out got_err got_code
    got_out=$(printf '%s' "${input-}" | "$convert" "$@" 2>"$errfile")
    got_code=$?
    got_err=$(cat "$errfile")
    if [[ $got_code != "$code" || $got_out != "$out" || $got_err != "$err" ]]; then
        echo "FAIL $name: exit $got_code, stdout [$got_out], stderr [$got_err]"
        failures=$((failures + 1))
    fi
}

expect rep 0 "14 Juillet 1794" "" rep 26 mess II
expect greg 0 "26 Messidor II" "" greg 14 juil 1794
expect accents-optional 0 "31 Décembre 1794" "" rep 11 nivose III
expect accents-given 0 "29 Février 1796" "" rep 10 VENTÔSE iv
expect complementaire 0 "22 Septembre 1795" "" rep 6 complementaire III
expect fevrier 0 "10 Ventôse IV" "" greg 29 fevrier 1796
expect refusal 1 "" "Date invalide: Le mois choisi ne comporte pas tant de jours" greg 31 avril 1795
expect typed-past-item 1 "" "Erreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l'un des champs n'est pas valide" rep 31 mess II
expect usage 2 "" "usage : ovantel-convert rep|greg JOUR MOIS AN" rep 26 mess
expect calendar 2 "" "ovantel-convert : calendrier inconnu « julien » (rep ou greg)" julien 1 1 1
expect not-utf8 2 "" "ovantel-convert : MOIS n'est pas un texte UTF-8 représentable en Windows-1252" rep 1 $'\xff' II
expect no-cp1252 2 "" "ovantel-convert : AN n'est pas un texte UTF-8 représentable en Windows-1252" rep 1 mess Ā
expect empty-word 2 "" "ovantel-convert : JOUR est vide" rep "" mess II

input=$'rep 26 mess II\r\ngreg 31 avril 1795\nbad\ngreg 1 jan 1804\n'
expect batch 2 $'14 Juillet 1794\nDate invalide: Le mois choisi ne comporte pas tant de jours\nusage : ovantel-convert rep|greg JOUR MOIS AN\n10 Nivôse XII' ""
input=$'rep 11 niv XIV\ngreg 22 sep 1792\n'
expect batch-refused 1 $'Date limite: Le calendrier républicain a cessé d\'exister le 1er Janvier 1806 (11 Nivôse An XIV)\n1 Vendémiaire I' ""
input=$'greg 22 sep 1792\n'
expect batch-ok 0 "1 Vendémiaire I" ""

unset input
expect version 0 "ovantel-convert $version" "" --version
# The help names every form of call and fits a terminal of 80 columns.
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
help=$("$convert" --help 2>"$errfile")
[[ $? == 0 && ! -s $errfile ]] || fail "help: exit or stderr"
for form in "rep|greg JOUR MOIS AN" "rep|greg [MOIS] AN" "lire TEXTE..." "< LIGNES" \
    "-f, --format FORMAT" "complet, gedcom ou gedcom7" "--version" "0 converti, 1 refusé, 2 appel"; do
    [[ $help == *"$form"* ]] || fail "help lacks [$form]"
done
LC_ALL=C.UTF-8 # ${#line} then counts characters
while IFS= read -r line; do
    ((${#line} <= 80)) || fail "help line too wide: $line"
done <<<"$help"
"$convert" --help >/dev/full 2>/dev/null
[[ $? == 2 ]] || fail "help into a full disk: exit not 2"

[[ $failures == 0 ]] && echo "ovantel-convert: all runs as expected"
exit $((failures > 0))
