#!/usr/bin/env bash
# End-to-end runs of `ovantel-convert tableur`: the two columns added after the dates, every
# other byte kept (separators, quoting, encodings, line ends), the column chosen, the copy's
# safety, the exit statuses.
#
#   tableur_test.sh PROGRAM
set -u
convert=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
errfile=$dir/err.txt
source "$(dirname "$0")/expect.sh"
cd "$dir" || exit 1
hint="Essayez « ovantel-convert --help »."
usage="ovantel-convert : usage : ovantel-convert [-f FORMAT] tableur [--colonne NOM|N] [-o SORTIE] FICHIER"
refus="Erreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l'un des champs n'est pas valide"

# The copy of IN is OUT's bytes, with exit status CODE.
copies() { # NAME CODE IN OUT [ARGS...]
    local name=$1 code=$2 in=$3 out=$4
    shift 4
    "$convert" tableur "$@" "$in" >copie.csv 2>"$errfile"
    local got=$?
    [[ $got == "$code" && ! -s $errfile ]] || fail "$name: exit $got, stderr [$(cat "$errfile")]"
    cmp -s copie.csv "$out" || fail "$name: the copy differs: [$(cat -A copie.csv)]"
}

# Separators, quoting (RFC 4180) and line ends: each case a table and its copy, "\r\n" and the
# like written as printf reads them. The table's own cells stay as they are, formulas too: the
# table is the user's.
while IFS='|' read -r name code table copy options; do
    printf '%b' "$table" >"$name.csv"
    printf '%b' "$copy" >"$name-attendu.csv"
    # shellcheck disable=SC2086 # the options are words
    copies "$name" "$code" "$name.csv" "$name-attendu.csv" $options
done <<'EOF'
semicolon-crlf|0|Nom;Date;Lieu\r\nJean;26 messidor an II;Paris\r\n|Nom;Date;Date (grégorien);Date (remarque);Lieu\r\nJean;26 messidor an II;1794-07-14;;Paris\r\n
comma-lf|0|Date,Lieu\n26 messidor an II,Paris\n|Date,Date (grégorien),Date (remarque),Lieu\n26 messidor an II,1794-07-14,,Paris\n
tab|0|Lieu\tDate\nParis\t26 messidor an II\n|Lieu\tDate\tDate (grégorien)\tDate (remarque)\nParis\t26 messidor an II\t1794-07-14\t\n
no-last-end|0|Date\n26 messidor an II|Date,Date (grégorien),Date (remarque)\n26 messidor an II,1794-07-14,
quoted|0|"Nom";"Date";Note\n"Marie; dite ""Mimi""";"26 messidor an II";"deux\r\nlignes"\n|"Nom";"Date";Date (grégorien);Date (remarque);Note\n"Marie; dite ""Mimi""";"26 messidor an II";1794-07-14;;"deux\r\nlignes"\n
blanks|0|Date;Lieu\n;Paris\n  ;Lyon\n\n26 messidor an II;  Caen \n|Date;Date (grégorien);Date (remarque);Lieu\n;;;Paris\n  ;;;Lyon\n;;\n26 messidor an II;1794-07-14;;  Caen \n
short-rows|0|Nom;Lieu;Date\nJean\nPaul;Caen;26 messidor an II;x;y\n|Nom;Lieu;Date;Date (grégorien);Date (remarque)\nJean\nPaul;Caen;26 messidor an II;1794-07-14;;x;y\n
refused|1|Date\n31 ventôse an II\n26 messidor an II\n|Date,Date (grégorien),Date (remarque)\n31 ventôse an II,,Erreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l'un des champs n'est pas valide\n26 messidor an II,1794-07-14,\n
refusal-quoted|1|Date\nle 26 messidor an II (20 août 1795)\n|Date,Date (grégorien),Date (remarque)\nle 26 messidor an II (20 août 1795),,"Lecture: le 26 messidor an II est le 14 juillet 1794, pas le 20 août 1795"\n
unreadable|1|Nom;Date\nJean;26 messidor an II\nMarie;bonjour\n|Nom;Date;Date (grégorien);Date (remarque)\nJean;26 messidor an II;1794-07-14;\nMarie;bonjour;;Lecture: « bonjour » n'est ni un jour, ni un mois, ni une année\n
warning|1|Nom;Date\nA;18 brumaire an Il\n|Nom;Date;Date (grégorien);Date (remarque)\nA;18 brumaire an Il;1793-11-08;Avertissement : lu malgré une coquille : « an Il »\n
warning-prose|1|Date\n18 brumaire an Il\n|Date,Date (grégorien),Date (remarque)\n18 brumaire an Il,8 novembre 1793,Avertissement : lu malgré une coquille : « an Il »\n|-f prose
gregorian|0|Naissance;Nom\n14/07/1794;Jean\n14 juillet 1794;Paul\n|Naissance;Naissance (républicain);Naissance (remarque);Nom\n14/07/1794;26 Messidor II;;Jean\n14 juillet 1794;26 Messidor II;;Paul\n
months|0|Date\nmessidor an II\nan III\n|Date,Date (grégorien),Date (remarque)\nmessidor an II,1794-06-19/1794-07-18,\nan III,1794-09-22/1795-09-22,\n
formula-titles|0|=Date;+Note;@Lieu\n26 messidor an II;-1;=A1\n|=Date;'=Date (grégorien);'=Date (remarque);+Note;@Lieu\n26 messidor an II;1794-07-14;;-1;=A1\n|--colonne 1
gedcom-answer|0|Naissance;Nom\n14/07/1794;Jean\n|Naissance;Naissance (républicain);Naissance (remarque);Nom\n14/07/1794;'@#DFRENCH R@ 26 MESS 2;;Jean\n|-f gedcom
no-header|0|Jean;26 messidor an II\nPaul;18 brumaire an VIII (9 novembre 1799)\n|Jean;26 messidor an II;1794-07-14;\nPaul;18 brumaire an VIII (9 novembre 1799);1799-11-09;\n
own-formulas|0|Nom;Date;Total\n=1+1;26 messidor an II;@SOMME(A1)\n-1;26 messidor an II;+2\n|Nom;Date;Date (grégorien);Date (remarque);Total\n=1+1;26 messidor an II;1794-07-14;;@SOMME(A1)\n-1;26 messidor an II;1794-07-14;;+2\n
EOF

# Encodings: UTF-8 with its byte-order mark, and Windows-1252, in which the added cells are
# written.
printf '\xEF\xBB\xBFDate;Lieu\r\n26 messidor an II;Besançon\r\n' >bom.csv
printf '\xEF\xBB\xBFDate;Date (grégorien);Date (remarque);Lieu\r\n26 messidor an II;1794-07-14;;Besançon\r\n' >bom-attendu.csv
copies bom 0 bom.csv bom-attendu.csv
printf 'Acte;Date\n\x93B\x94;26 messidor an II\nC;31 vent\xf4se an II\n' >cp1252.csv
printf 'Acte;Date;Date (gr\xe9gorien);Date (remarque)\n\x93B\x94;26 messidor an II;14 juillet 1794;\nC;31 vent\xf4se an II;;Erreur de saisie: La date saisie ne se situe pas dans la p\xe9riode de validit\xe9 du calendrier r\xe9publicain ou l'"'"'un des champs n'"'"'est pas valide\n' >cp1252-attendu.csv
copies cp1252 1 cp1252.csv cp1252-attendu.csv -f prose

# UTF-16 with its mark, either way round, tab-separated with CR LF line ends, as spreadsheets
# save "Unicode text": read as the same table in UTF-8 (a name beyond U+FFFF, a quoted cell
# holding a tab, a title that the added titles quote, "∊" whose code unit holds the bytes of a
# quote and a line end), its column found by title too; the copy is the UTF-8 one in UTF-16 the
# same way round, its mark kept, to standard output or to a file.
utf16() { # LE|BE: standard input in UTF-16 with its mark
    if [[ $1 == LE ]]; then printf '\xff\xfe'; else printf '\xfe\xff'; fi
    iconv -f UTF-8 -t "UTF-16$1"
}
titre='Baptême "à Paris"'
printf 'Nom\t"Baptême ""à Paris"""\tNote\r\n\xf0\x9f\x93\x9c Jean\t26 messidor an II\t"Paris\tSaint-Roch"\r\nMarie\t31 ventôse an II\t\xe2\x88\x8a\r\n' >u8.tsv
printf 'Nom\t"Baptême ""à Paris"""\t"Baptême ""à Paris"" (grégorien)"\t"Baptême ""à Paris"" (remarque)"\tNote\r\n\xf0\x9f\x93\x9c Jean\t26 messidor an II\t1794-07-14\t\t"Paris\tSaint-Roch"\r\nMarie\t31 ventôse an II\t\t%s\t\xe2\x88\x8a\r\n' "$refus" >u8-attendu.tsv
copies utf8-tab 1 u8.tsv u8-attendu.tsv
for sens in LE BE; do
    utf16 $sens <u8.tsv >$sens.tsv
    utf16 $sens <u8-attendu.tsv >$sens-attendu.tsv
    copies "utf16$sens" 1 $sens.tsv $sens-attendu.tsv
    copies "utf16$sens-by-title" 1 $sens.tsv $sens-attendu.tsv --colonne "$titre"
    "$convert" tableur - <$sens.tsv >copie.csv
    [[ $? == 1 ]] && cmp -s copie.csv $sens-attendu.tsv || fail "utf16$sens-stdin: wrong copy"
    "$convert" tableur -o $sens-copie.tsv $sens.tsv
    [[ $? == 1 ]] && cmp -s $sens-copie.tsv $sens-attendu.tsv || fail "utf16$sens-to-file: wrong copy"
done
printf 'Nom\tDate\r\nJean\t26 messidor an II\r\nMarie\t"26 messidor an II\r\n' | utf16 BE >ouvert16.tsv
expect utf16-open-quote 2 "" "ovantel-convert : ouvert16.tsv : tableau mal formé : le guillemet ouvert ligne 3 n'est jamais fermé" tableur ouvert16.tsv
# The encoding is known from the first mebibyte: a pair of UTF-16 code units across its end.
long=$(head -c 524257 /dev/zero | tr '\0' a)
printf 'Date\tNote\r\n26 messidor an II\t%s\xf0\x9f\x93\x9c\r\n' "$long" | utf16 LE >long.tsv
printf 'Date\tDate (grégorien)\tDate (remarque)\tNote\r\n26 messidor an II\t1794-07-14\t\t%s\xf0\x9f\x93\x9c\r\n' "$long" |
    utf16 LE >long-attendu.tsv
[[ $(head -c 1048578 long.tsv | tail -c 4 | od -An -tx1) == " 3d d8 dc dc" ]] || fail "utf16-cut: the pair is not across the end"
copies utf16-cut 0 long.tsv long-attendu.tsv

# The column: the one most often dates, or the one named by title or number.
printf 'Acte;Baptême;Décès\n1;26 messidor an II;\n2;27 messidor an II;3 thermidor an II\n3;;4 thermidor an II\n4;;5 thermidor an II\n' >deux.csv
expect most-dates 0 "$(printf 'Acte;Baptême;Décès;Décès (grégorien);Décès (remarque)\n1;26 messidor an II;;;\n2;27 messidor an II;3 thermidor an II;1794-07-21;\n3;;4 thermidor an II;1794-07-22;\n4;;5 thermidor an II;1794-07-23;')" "" tableur deux.csv
bapteme="$(printf 'Acte;Baptême;Baptême (grégorien);Baptême (remarque);Décès\n1;26 messidor an II;14 Juillet 1794;;\n2;27 messidor an II;15 Juillet 1794;;3 thermidor an II\n3;;;;4 thermidor an II\n4;;;;5 thermidor an II')"
expect by-title 0 "$bapteme" "" tableur -f court --colonne Baptême deux.csv
expect by-number 0 "$bapteme" "" tableur deux.csv --colonne 2 --format court
expect by-title-joined 0 "$bapteme" "" -f court tableur --colonne=Baptême deux.csv
expect no-title 2 "" "ovantel-convert : deux.csv : aucune colonne n'a pour titre « Mariage »" tableur --colonne Mariage deux.csv
expect no-number 2 "" "ovantel-convert : deux.csv : il n'y a pas de colonne 4 : le tableau en a 3" tableur --colonne 4 deux.csv
printf 'Nom;Lieu\nJean;Paris\n' >sans.csv
expect no-dates 2 "" "ovantel-convert : sans.csv : aucune colonne ne contient de dates" tableur sans.csv
expect gedcom-format 0 "$(printf 'Date,Date (grégorien),Date (remarque),Lieu\n26 messidor an II,14 JUL 1794,,Paris')" "" -f gedcom tableur comma-lf.csv --colonne 1
expect missing 2 "" "ovantel-convert : absent.csv : fichier ou dossier introuvable" tableur absent.csv
expect no-file 2 "" "$usage"$'\n'"$hint" tableur
expect two-files 2 "" "$usage"$'\n'"$hint" tableur deux.csv sans.csv

# Read once: from a pipe, or standard input.
"$convert" tableur <(cat semicolon-crlf.csv) >copie.csv && cmp -s copie.csv semicolon-crlf-attendu.csv ||
    fail "pipe: wrong copy"
"$convert" tableur - <semicolon-crlf.csv >copie.csv && cmp -s copie.csv semicolon-crlf-attendu.csv ||
    fail "standard input: wrong copy"

# -o: written whole, beside SORTIE, never over the input.
expect to-file 0 "" "" tableur -o sortie.csv semicolon-crlf.csv
cmp -s sortie.csv semicolon-crlf-attendu.csv || fail "to-file: wrong copy"
ln -s deux.csv lien.csv
ln deux.csv dur.csv
before=$(sha256sum deux.csv)
for out in deux.csv ./deux.csv "$dir/deux.csv" lien.csv dur.csv; do
    expect "same-file [$out]" 2 "" "ovantel-convert : $out : c'est le fichier lu ; il ne sera pas écrit par-dessus" tableur -o "$out" deux.csv
done
[[ $(sha256sum deux.csv) == "$before" ]] || fail "same-file: the input changed"
echo ancienne >vieille.csv
expect to-file-no-dates 2 "" "ovantel-convert : sans.csv : aucune colonne ne contient de dates" tableur -o vieille.csv sans.csv
[[ $(cat vieille.csv) == ancienne && -z $(ls -A | grep '^\.ovantel') ]] ||
    fail "to-file-no-dates: the older copy changed, or a temporary file was left"

# A quote never closed: the file is refused, naming the line where the quote opened, and no
# copy is written.
printf 'Nom;Date\nJean;26 messidor an II\nMarie;"26 messidor an II\nPaul;27 messidor an II\n' >ouvert.csv
ouvert="ovantel-convert : ouvert.csv : tableau mal formé : le guillemet ouvert ligne 3 n'est jamais fermé"
expect open-quote 2 "" "$ouvert" tableur ouvert.csv
expect open-quote-to-file 2 "" "$ouvert" tableur -o vieille.csv ouvert.csv
[[ $(cat vieille.csv) == ancienne ]] || fail "open-quote-to-file: the older copy changed"

# Found only past many rows, more than the column is chosen from or than a write holds.
{ echo 'Nom;Date' && yes 'Jean;26 messidor an II' | head -n 3000 && echo 'Marie;"26 messidor'; } >tard.csv
expect open-quote-late 2 "" "ovantel-convert : tard.csv : tableau mal formé : le guillemet ouvert ligne 3002 n'est jamais fermé" tableur tard.csv
((failures == 0)) && echo "ovantel-convert tableur: all runs as expected"
exit $((failures > 0))
