#!/usr/bin/env bash
# End-to-end runs of `ovantel-convert gedcom`: the listing, the options wherever they stand, the
# exit statuses and messages, and the annotated copy's safety: never over its input, whole or
# not at all, nothing left behind.
#
#   gedcom_test.sh PROGRAM
set -u
convert=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
errfile=$dir/err.txt
source "$(dirname "$0")/expect.sh"
cd "$dir" || exit 1

# A short 5.5.1 file; each line of the listing is LIGNE, VALEUR, RÉPONSE and OÙ.
printf '%s\n' "0 HEAD" "1 GEDC" "2 VERS 5.5.1" "1 CHAR UTF-8" "0 @I1@ INDI" \
    "1 NAME Élisabeth /Vigée/" "1 BIRT" "2 DATE @#DFRENCH R@ 26 MESS 2" "1 DEAT" \
    "2 DATE 14 JUL 1830" "0 TRLR" >court.ged
listing=$'8\t@#DFRENCH R@ 26 MESS 2\t14 Juillet 1794\tNaissance d\'Élisabeth Vigée (@I1@)'
prose=$'8\t@#DFRENCH R@ 26 MESS 2\t14 juillet 1794\tNaissance d\'Élisabeth Vigée (@I1@)'
sed 's/26 MESS 2/31 VENT 2/' court.ged >refus.ged
refusal=$'8\t@#DFRENCH R@ 31 VENT 2\tErreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l\'un des champs n\'est pas valide\tNaissance d\'Élisabeth Vigée (@I1@)'
printf 'Bonjour\n' >texte.txt
cp court.ged ./-tiret.ged
hint="Essayez « ovantel-convert --help »."
usage="ovantel-convert : usage : ovantel-convert [-f FORMAT] gedcom FICHIER | ovantel-convert gedcom --annoter SORTIE FICHIER"

# The files this program may have written in the folder, besides the ones it was given.
left_behind() {
    ls -A | grep -v -x -e court.ged -e refus.ged -e texte.txt -e -tiret.ged -e err.txt "$@"
}

expect listing 0 "$listing" "" gedcom court.ged
expect format-before 0 "$prose" "" -f prose gedcom court.ged
expect format-after 0 "$prose" "" gedcom court.ged --format prose
expect format-joined 0 "$prose" "" gedcom --format=prose court.ged
expect format-between 0 "$prose" "" gedcom -f prose court.ged
expect dash-dash 0 "$listing" "" gedcom -- -tiret.ged
# The command word in any case, as "lire" is.
expect word-upper 0 "$listing" "" GEDCOM court.ged
expect word-mixed 0 "$prose" "" -f prose GedCom court.ged
expect refused 1 "$refusal" "" gedcom refus.ged
expect not-gedcom 2 "" "ovantel-convert : texte.txt, ligne 1 : ce n'est pas un fichier GEDCOM : il ne commence pas par « 0 HEAD »" gedcom texte.txt
expect missing 2 "" "ovantel-convert : absent.ged : fichier ou dossier introuvable" gedcom absent.ged
expect folder 2 "" "ovantel-convert : . : c'est un dossier" gedcom .
expect no-file 2 "" "$usage"$'\n'"$hint" gedcom
expect two-files 2 "" "$usage"$'\n'"$hint" gedcom court.ged refus.ged
expect unknown-option 2 "" "ovantel-convert : option inconnue « --vite »"$'\n'"$hint" gedcom --vite court.ged
expect unknown-format 2 "" "ovantel-convert : format inconnu « long » (court, complet, gedcom, gedcom7, prose ou iso)"$'\n'"$hint" gedcom -f long court.ged
# A tag's byte that is not UTF-8 is shown as U+FFFD: the listing stays UTF-8. An event the
# listing has no French word for is named by its path.
sed 's/^1 BIRT$/1 B\x83RT/' court.ged >octet.ged
expect tag-not-utf8 0 $'8\t@#DFRENCH R@ 26 MESS 2\t14 Juillet 1794\t@I1@ INDI.B�RT.DATE Élisabeth Vigée' "" \
    gedcom octet.ged
rm -f octet.ged
# Its input read once, as a pipe or a FIFO must be.
expect substitution 0 "$listing" "" gedcom <(cat court.ged)
mkfifo fifo.ged
cat court.ged >fifo.ged &
got=$(timeout 10 "$convert" gedcom --annoter copie-fifo.ged fifo.ged 2>"$errfile")
[[ $? == 0 && -z $got && ! -s $errfile ]] && "$convert" gedcom --annoter copie-ref.ged court.ged &&
    cmp -s copie-fifo.ged copie-ref.ged ||
    fail "annotate-fifo: [$got] [$(cat "$errfile")]"
wait
rm -f fifo.ged copie-fifo.ged copie-ref.ged
expect option-without-value 2 "" "ovantel-convert : l'option --annoter attend une valeur"$'\n'"$hint" gedcom court.ged --annoter

# The copy: one line added under the French date, nothing else changed.
expect annotate 0 "" "" gedcom --annoter copie.ged court.ged
sed '9i 3 NOTE Date grégorienne : 14 juillet 1794' court.ged >attendu.ged
cmp -s copie.ged attendu.ged || fail "annotate: the copy is not the input with its one line"
expect annotate-options-after 0 "" "" gedcom court.ged --annoter=copie2.ged
cmp -s copie2.ged attendu.ged || fail "annotate-options-after: wrong copy"
expect annotate-refused 1 "" "" gedcom --annoter copie3.ged refus.ged
cmp -s copie3.ged refus.ged || fail "annotate-refused: a refused date got a line"
expect annotate-word-upper 0 "" "" GEDCOM --annoter copie4.ged court.ged
cmp -s copie4.ged attendu.ged || fail "annotate-word-upper: wrong copy"
# A copy that replaces an older one keeps its permissions; through a link, the file it names is
# replaced and the link stays.
chmod 600 copie4.ged
ln -s copie4.ged lien.ged
expect annotate-through-link 0 "" "" gedcom --annoter lien.ged court.ged
[[ -L lien.ged && $(stat -c %a copie4.ged) == 600 ]] && cmp -s copie4.ged attendu.ged ||
    fail "annotate-through-link: link $(stat -c %F lien.ged), mode $(stat -c %a copie4.ged)"
rm -f lien.ged
# A SORTIE that is no regular file (a pipe, /dev/stdout) is written into, never replaced.
mkfifo tube
timeout 10 cat tube >par-tube.ged &
expect annotate-into-pipe 0 "" "" gedcom --annoter tube court.ged
wait
[[ -p tube ]] && cmp -s par-tube.ged attendu.ged || fail "annotate-into-pipe: pipe replaced or wrong copy"
rm -f tube par-tube.ged
rm -f copie.ged copie2.ged copie3.ged copie4.ged attendu.ged

# Never over the input, by whatever path or link it is named.
ln -s court.ged lien.ged
ln court.ged dur.ged
before=$(sha256sum court.ged)
for out in court.ged ./court.ged "$dir/court.ged" lien.ged dur.ged; do
    expect "same-file [$out]" 2 "" "ovantel-convert : $out : c'est le fichier lu ; il ne sera pas écrit par-dessus" gedcom --annoter "$out" court.ged
done
[[ $(sha256sum court.ged) == "$before" ]] || fail "same-file: the input changed"
rm -f lien.ged dur.ged

# Whole or not at all: on an error, no copy and no temporary file; an older copy stays.
expect annotate-not-gedcom 2 "" "ovantel-convert : texte.txt, ligne 1 : ce n'est pas un fichier GEDCOM : il ne commence pas par « 0 HEAD »" gedcom --annoter copie.ged texte.txt
[[ -z $(left_behind) ]] || fail "annotate-not-gedcom: left behind [$(left_behind)]"
echo ancienne >copie.ged
expect annotate-missing 2 "" "ovantel-convert : absent.ged : fichier ou dossier introuvable" gedcom --annoter copie.ged absent.ged
[[ $(cat copie.ged) == ancienne ]] || fail "annotate-missing: the older copy changed"
rm copie.ged
expect annotate-no-folder 2 "" "ovantel-convert : nulle/part.ged : fichier ou dossier introuvable" gedcom --annoter nulle/part.ged court.ged
expect annotate-file-as-folder 2 "" "ovantel-convert : court.ged/copie.ged : un élément du chemin n'est pas un dossier" gedcom --annoter court.ged/copie.ged court.ged
[[ -z $(left_behind) ]] || fail "annotate: left behind [$(left_behind)]"

# A listing that cannot be written is an error.
"$convert" gedcom court.ged >/dev/full 2>err.txt
[[ $? == 2 && $(cat err.txt) == "ovantel-convert : écriture impossible, plus de place sur le disque" ]] ||
    fail "listing into a full disk: [$(cat err.txt)]"

# Memory follows the longest record, not the file: some 50 MB listed and copied within an
# address space of 32 MB.
{
    printf '0 HEAD\n1 CHAR UTF-8\n'
    yes $'0 @I1@ INDI\n1 NAME Jean /Dupont/\n1 BIRT\n2 DATE @#DFRENCH R@ 26 MESS 2\n1 NOTE Une note assez longue pour que le fichier pese son poids de lignes\n2 CONT et une autre encore, pour faire bonne mesure' |
        head -n 1500000
    printf '0 TRLR\n'
} >grand.ged
(
    ulimit -v 32768
    "$convert" gedcom grand.ged | tail -n 1 >fin.txt && "$convert" gedcom --annoter grand-copie.ged grand.ged
) || fail "large file: exit $?"
[[ $(cut -f 1 fin.txt) == 1500000 ]] || fail "large file: last find [$(cat fin.txt)]"
[[ $(grep -c 'NOTE Date grégorienne' grand-copie.ged) == 250000 ]] || fail "large file: copy"
rm -f grand.ged grand-copie.ged fin.txt

[[ $failures == 0 ]] && echo "ovantel-convert gedcom: all runs as expected"
exit $((failures > 0))
