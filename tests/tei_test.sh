#!/usr/bin/env bash
# End-to-end runs of `ovantel-convert tei`: what each date's element says of it, the entities
# that are never read or never expanded, the malformed files, and the annotated copy, which keeps
# every byte it does not add to.
#
#   tei_test.sh PROGRAM [SHARED_DATA]
set -u
shopt -u patsub_replacement 2>/dev/null # "&" in a replacement is itself
convert=$1
shared=${2-}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
errfile=$dir/err.txt
source "$(dirname "$0")/expect.sh"
cd "$dir" || exit 1
hint="Essayez « ovantel-convert --help »."
usage="ovantel-convert : usage : ovantel-convert [-f FORMAT] tei FICHIER... | ovantel-convert tei --annoter SORTIE [--baliser] [--corriger] FICHIER"

# A TEI file around BODY, after PROLOG, its header as HEADER gives it.
header='<teiHeader><fileDesc><title>T</title></fileDesc><profileDesc><calendarDesc></calendarDesc></profileDesc></teiHeader>'
tei() { # PROLOG BODY [HEADER]
    printf '%s<TEI xmlns="http://www.tei-c.org/ns/1.0">%s<text><body>%s</body></text></TEI>\n' \
        "$1" "${3-$header}" "$2"
}

# FILE with each OLD replaced by its NEW, in turn.
replace() { # FILE [OLD NEW]...
    local text
    text=$(cat "$1"; printf x)
    text=${text%x}
    shift
    while (($# >= 2)); do
        [[ $text == *"$1"* ]] || echo "replace: no [$1]" >&2
        text=${text//"$1"/"$2"}
        shift 2
    done
    printf '%s' "$text"
}

# The copy of IN is OUT's bytes.
copies() { # NAME IN OUT [OPTIONS...]
    local name=$1 in=$2 out=$3
    shift 3
    rm -f copie.xml
    "$convert" tei "$@" --annoter copie.xml "$in" 2>"$errfile"
    local code=$?
    [[ $code == 0 && ! -s $errfile ]] || fail "$name: exit $code, stderr [$(cat "$errfile")]"
    cmp -s copie.xml "$out" || fail "$name: the copy differs: $(cmp copie.xml "$out" 2>&1) [$(cat copie.xml)]"
}

# --- What each date's element says of it.
{
    echo '<TEI><text><body>'
    echo '<p><date when="1794-07-14">26 messidor an II</date></p>'
    echo '<p><date when="1794-07-16">27 messidor an II</date></p>'
    echo '<p><date>28 messidor an II</date>, puis le 29 messidor an II</p>'
    echo '<p><docDate notBefore="1794-06-19" notAfter="1794-07-18">messidor an II</docDate></p>'
    echo '<p><docDate when="1795">messidor an II</docDate> <date when="1794">an II</date></p>'
    echo '<event when="1795-03-21"><desc>Le <hi>31</hi> ventôse an II</desc></event>'
    echo '<p><date when="1794">1 thermidor an II</date> <date when="1794-07">le 14 juillet 1794</date></p>'
    echo '</body></text></TEI>'
} >etats.xml
etats=$'2\t28\t26 messidor an II\t14 Juillet 1794\tAccord
3\t28\t27 messidor an II\t15 Juillet 1794\tDésaccord : when="1794-07-16", le texte dit le 15 juillet 1794
4\t10\t28 messidor an II\t16 Juillet 1794\tSans attribut
4\t44\t29 messidor an II\t17 Juillet 1794\tNon balisée
5\t58\tmessidor an II\t19 Juin 1794 – 18 Juillet 1794\tAccord
6\t25\tmessidor an II\t19 Juin 1794 – 18 Juillet 1794\tDésaccord : when="1795", le texte dit du 19 juin 1794 au 18 juillet 1794
7\t39\t31 ventôse an II\tErreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l\'un des champs n\'est pas valide\tErreur de saisie: La date saisie ne se situe pas dans la période de validité du calendrier républicain ou l\'un des champs n\'est pas valide
8\t22\t1 thermidor an II\t19 Juillet 1794\tAccord'
expect states 1 "$etats" "" tei etats.xml
tei '' '<p><date when="1804-05-19">29 floréal an XII</date> et <date>18 brumaire an VIII (9 novembre 1799)</date></p>' >un.xml
un=$'1\t197\t29 floréal an XII\t1804-05-19\tAccord\n1\t231\t18 brumaire an VIII (9 novembre 1799)\t1799-11-09\tSans attribut'
expect iso 0 "$un" "" -f iso tei un.xml
un=${un//1804-05-19/19 Mai 1804}
un=${un//1799-11-09/9 Novembre 1799}
expect two-files 1 "$(sed 's/^/un.xml\t/' <<<"$un")"$'\n'"$(sed 's/^/etats.xml\t/' <<<"$etats")" "" tei un.xml etats.xml
expect word-upper 0 "$un" "" TEI un.xml
input=$(cat un.xml) expect standard-input 0 "$un" "" tei -
[[ $("$convert" tei <(cat un.xml)) == "$un" ]] || fail "pipe: not read as a file"

# Comments, processing instructions and attribute values are not read; an internal entity is.
tei $'<!DOCTYPE TEI [\n<!ENTITY mois "messidor">\n]>\n' '<!-- le 27 messidor an II --><?tri le 28 messidor an II?><p n="le 29 messidor an II">le 26 &mois; an II</p>' >lu.xml
expect read-and-not 0 $'4\t258\t26 messidor an II\t14 Juillet 1794\tNon balisée' "" tei lu.xml

# --- External entities are never read: a FIFO would hold the program until the timeout.
mkfifo secret.txt secret.dtd
tei $'<!DOCTYPE TEI SYSTEM "secret.dtd" [\n<!ENTITY % p SYSTEM "secret.dtd">\n%p;\n<!ENTITY s SYSTEM "secret.txt">\n<!ENTITY w SYSTEM "http://127.0.0.1:9/date.txt">\n]>\n' '<p>&s; &w; &d;</p>' >externe.xml
out=$(timeout 5 "$convert" tei externe.xml 2>"$errfile")
[[ $? == 0 && -z $out && ! -s $errfile ]] || fail "external: exit, [$out] [$(cat "$errfile")]"
timeout 5 "$convert" tei --annoter copie.xml externe.xml 2>"$errfile" &&
    cmp -s <(sed 's|</calendarDesc>|x|' copie.xml | grep -c '&s; &w; &d;') <(echo 1) ||
    fail "external: the copy [$(cat "$errfile")]"
rm -f secret.txt secret.dtd copie.xml

# --- Entities that expand without bound are refused before they are expanded.
lol='<!ENTITY lol0 "lol">'
for i in 1 2 3 4 5 6 7 8 9; do
    lol+="<!ENTITY lol$i \"$(printf "&lol$((i - 1));%.0s" 1 2 3 4 5 6 7 8 9 10)\">"
done
tei $'<!DOCTYPE TEI [\n'"$lol"$'\n]>\n' '<p>&lol9;</p>' >rires.xml
refus="ovantel-convert : rires.xml, ligne 2 : l'entité « lol6 » se développerait en plus d'un million de caractères : le fichier est refusé"
timeout 5 "$convert" tei rires.xml >/dev/null 2>"$errfile"
[[ $? == 2 && $(cat "$errfile") == "$refus" ]] || fail "billion laughs: [$(cat "$errfile")]"
timeout 5 "$convert" tei --annoter copie.xml rires.xml 2>/dev/null
[[ $? == 2 && ! -e copie.xml ]] || fail "billion laughs: a copy was written"
# Many references to one entity under that bound: expat's own guard.
big=$(head -c 900000 /dev/zero | tr '\0' a)
tei $'<!DOCTYPE TEI [\n<!ENTITY a "'"$big"$'">\n]>\n' "<p>$(printf '&a;%.0s' $(seq 200))</p>" >grosses.xml
timeout 10 "$convert" tei grosses.xml >/dev/null 2>"$errfile"
[[ $? == 2 && $(cat "$errfile") == *"des entités se développent sans borne"* ]] ||
    fail "quadratic blowup: [$(cat "$errfile")]"

# --- Malformed or binary files: their line, exit 2, nothing listed, no copy.
printf '<TEI>\n<text>\n<p>le 26 messidor an II</text>\n</TEI>\n' >mal.xml
expect malformed 2 "" "ovantel-convert : mal.xml, ligne 3 : XML mal formé : la balise fermante ne correspond pas à la balise ouvrante" tei mal.xml
expect malformed-second 2 "" "ovantel-convert : mal.xml, ligne 3 : XML mal formé : la balise fermante ne correspond pas à la balise ouvrante" tei un.xml mal.xml
printf '<TEI>\n<text>\n<p>le 26 messidor an II</p>\n' >coupe.xml
expect cut-short 2 "" "ovantel-convert : coupe.xml, ligne 4 : XML mal formé : le fichier s'arrête avant la fin du document" tei coupe.xml
: >vide.xml
expect empty 2 "" "ovantel-convert : vide.xml, ligne 1 : XML mal formé : aucun élément" tei vide.xml
# Found malformed only past many dates, more than any listing held back: still nothing listed.
{ echo '<TEI><text>' && yes '<p>le 26 messidor an II</p>' | head -n 30000 && echo '</TEI>'; } >tard.xml
expect malformed-late 2 "" "ovantel-convert : tard.xml, ligne 30002 : XML mal formé : la balise fermante ne correspond pas à la balise ouvrante" tei tard.xml
printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR' >image.xml
expect binary 2 "" "ovantel-convert : image.xml, ligne 1 : XML mal formé : caractère ou balise invalide (un fichier binaire ?)" tei image.xml
expect malformed-copy 2 "" "ovantel-convert : mal.xml, ligne 3 : XML mal formé : la balise fermante ne correspond pas à la balise ouvrante" tei --annoter copie.xml mal.xml
[[ -z $(ls -A | grep -e copie -e '^\.ovantel') ]] || fail "malformed-copy: left behind [$(ls -A)]"
expect missing 2 "" "ovantel-convert : absent.xml : fichier ou dossier introuvable" tei absent.xml
expect no-file 2 "" "$usage"$'\n'"$hint" tei
expect flag-alone 2 "" "$usage"$'\n'"$hint" tei --corriger un.xml
expect two-to-annotate 2 "" "$usage"$'\n'"$hint" tei --annoter copie.xml un.xml etats.xml

# --- The copy: the attributes each element lacks, the calendar in the header, nothing else.
attrs='when="1794-07-14" when-custom="02-10-26" datingMethod="#republicain"'
tei '' '<p><date>le 26 messidor an II</date></p>' >simple.xml
"$convert" tei --annoter simple-copie.xml simple.xml
calendar=$(grep -o '<calendar xml:id="republicain">.*</calendar>' simple-copie.xml)
[[ $calendar == '<calendar xml:id="republicain"><p>Calendrier républicain français, en usage de 1792 à 1805. Ses dates sont données dans when-custom sous la forme AA-MM-JJ : '*'13 pour les jours complémentaires'*'(12-09-01/12-09-05).</p></calendar>' ]] ||
    fail "calendar: [$calendar]"
with_calendar=("</calendarDesc>" "$calendar</calendarDesc>")

# One case a kept-byte kind: NAME, then the file's PROLOG and BODY.
while IFS='|' read -r name prolog body; do
    tei "$(printf '%b' "$prolog")" "$(printf '%b' "$body")" >"$name.xml"
    replace "$name.xml" "<date>" "<date $attrs>" "${with_calendar[@]}" >"$name-attendu.xml"
    copies "$name" "$name.xml" "$name-attendu.xml"
done <<'EOF'
declaration|<?xml version='1.0' encoding="utf-8" standalone='yes' ?>\n|<p><date>le 26 messidor an II</date></p>
doctype|<!DOCTYPE TEI PUBLIC "-//TEI//x" "tei.dtd" [\n  <!ENTITY mois "messidor">\n  <!ENTITY e "&#233;">\n]>\n|<p><date>le 26 &mois; an II</date> &amp; &e; &#x3C;</p>
comments|<!-- avant -->\n<?tri en tête?>\n|<!-- le 27 messidor an II --><?tri le 28?><p><date>le 26 messidor an II</date><!----></p>
cdata||<p><![CDATA[a < b & c ]]]]><![CDATA[>]]><date>le 26 messidor an II</date></p>
blanks||\n\t <p>  \t<date>le  26\tmessidor\n  an II</date>  \n</p>\n\n
bom|\xEF\xBB\xBF<?xml version="1.0"?>\n|<p><date>le 26 messidor an II</date></p>
EOF

# Attribute order and quotes: the new ones after the last, in its quotes.
tei '' "<p><date type='acte'	n=\"1\" >le 26 messidor an II</date></p>" >quotes.xml
replace quotes.xml "n=\"1\" >" "n=\"1\" ${attrs//\"/\'} >" "${with_calendar[@]}" >quotes-attendu.xml
copies quotes quotes.xml quotes-attendu.xml

# Line ends: CRLF kept, and the calendar on a line of its own, as the end tag it precedes was.
printf '<TEI>\r\n  <teiHeader>\r\n    <profileDesc>\r\n    </profileDesc>\r\n  </teiHeader>\r\n  <text><p><date>le 26 messidor an II</date></p></text>\r\n</TEI>\r\n' >crlf.xml
replace crlf.xml "<date>" "<date $attrs>" "    </profileDesc>" "    <calendarDesc>$calendar</calendarDesc>"$'\r\n'"    </profileDesc>" >crlf-attendu.xml
copies crlf crlf.xml crlf-attendu.xml

# Encodings: the copy's additions in the file's own; a character it lacks as a reference.
refs() { perl -CS -pe 's/([^\x00-\x7F])/sprintf("&#%d;", ord($1))/ge'; }
for encoding in ISO-8859-1 windows-1252 UTF-16LE; do
    declaration="<?xml version=\"1.0\" encoding=\"$encoding\"?>"$'\n'
    bom=
    [[ $encoding == UTF-16LE ]] && bom=$'\xFF\xFE' declaration=
    apostrophe=’
    [[ $encoding == ISO-8859-1 ]] && apostrophe="'"
    tei "$declaration" "<p>À Paris, l${apostrophe}an II, <date>le 26 messidor an II</date></p>" >utf8.xml
    replace utf8.xml "<date>" "<date $attrs>" "${with_calendar[@]}" >utf8-attendu.xml
    { printf '%s' "$bom"; iconv -f UTF-8 -t "$encoding" utf8.xml; } >"$encoding.xml"
    if [[ $encoding == UTF-16LE ]]; then
        { printf '%s' "$bom"; iconv -f UTF-8 -t "$encoding" utf8-attendu.xml; } >"$encoding-attendu.xml"
    else
        replace utf8.xml "<date>" "<date $attrs>" "</calendarDesc>" "$(refs <<<"$calendar")</calendarDesc>" |
            iconv -f UTF-8 -t "$encoding" >"$encoding-attendu.xml"
    fi
    copies "$encoding" "$encoding.xml" "$encoding-attendu.xml"
    line=2
    [[ -z $declaration ]] && line=1
    expect "listing-$encoding" 0 "$line"$'\t200\t26 messidor an II\t14 Juillet 1794\tSans attribut' "" tei "$encoding.xml"
done

# The header elements the file lacks, where TEI puts them.
description="<calendarDesc>$calendar</calendarDesc>"
while IFS='|' read -r name before after; do
    tei '' '<p><date>le 26 messidor an II</date></p>' "$before" >"$name.xml"
    replace "$name.xml" "<date>" "<date $attrs>" "$before" "$after" >"$name-attendu.xml"
    copies "$name" "$name.xml" "$name-attendu.xml"
done <<EOF
no-profile|<teiHeader><fileDesc/></teiHeader>|<teiHeader><fileDesc/><profileDesc>$description</profileDesc></teiHeader>
before-revision|<teiHeader><fileDesc/><revisionDesc/></teiHeader>|<teiHeader><fileDesc/><profileDesc>$description</profileDesc><revisionDesc/></teiHeader>
no-description|<teiHeader><profileDesc><langUsage/></profileDesc></teiHeader>|<teiHeader><profileDesc><langUsage/>$description</profileDesc></teiHeader>
empty-profile|<teiHeader><profileDesc/></teiHeader>|<teiHeader><profileDesc>$description</profileDesc></teiHeader>
declared|<teiHeader><profileDesc><calendarDesc><calendar xml:id="republicain"><p/></calendar></calendarDesc></profileDesc></teiHeader>|<teiHeader><profileDesc><calendarDesc><calendar xml:id="republicain"><p/></calendar></calendarDesc></profileDesc></teiHeader>
EOF

# A disagreeing attribute is kept and reported, or with --corriger replaced; what agrees stays;
# an element holding two dates, or a refused one, gets nothing.
tei '' '<p><date when="1803-05-19">29 floréal an XII</date><docDate when="1803">PRAIRIAL AN XII.</docDate><date when="1804">1 prairial an XII</date><event><desc>le 26 messidor an II et le 3 thermidor an II</desc></event><date>31 ventôse an II</date></p>' >faux.xml
replace faux.xml '<date when="1803-05-19">' '<date when="1803-05-19" when-custom="12-08-29" datingMethod="#republicain">' \
    '<docDate when="1803">' '<docDate when="1803" when-custom="12-09" datingMethod="#republicain">' \
    '<date when="1804">' '<date when="1804" when-custom="12-09-01" datingMethod="#republicain">' \
    "${with_calendar[@]}" >faux-garde.xml
replace faux.xml '<date when="1803-05-19">' '<date when="1804-05-19" when-custom="12-08-29" datingMethod="#republicain">' \
    '<docDate when="1803">' '<docDate notBefore="1804-05-21" notAfter="1804-06-19" when-custom="12-09" datingMethod="#republicain">' \
    '<date when="1804">' '<date when="1804" when-custom="12-09-01" datingMethod="#republicain">' \
    "${with_calendar[@]}" >faux-corrige.xml
"$convert" tei --annoter copie.xml faux.xml 2>"$errfile"
[[ $? == 1 ]] && cmp -s copie.xml faux-garde.xml || fail "disagreeing kept: [$(cat copie.xml)]"
"$convert" tei --corriger --annoter copie.xml faux.xml 2>"$errfile"
[[ $? == 1 ]] && cmp -s copie.xml faux-corrige.xml || fail "disagreeing corrected: [$(cat copie.xml)]"
# An attribute of another calendar's when-custom is left alone.
tei '' '<p><date when-custom="x" datingMethod="#julien">le 26 messidor an II</date></p>' >julien.xml
replace julien.xml 'datingMethod="#julien">' 'datingMethod="#julien" when="1794-07-14">' "${with_calendar[@]}" >julien-attendu.xml
copies julien julien.xml julien-attendu.xml

# --baliser: an untagged date in a <date> of its own, unless its bytes hold markup or CDATA.
tei '' '<p>Fait le 26 messidor an II. Le <hi>27</hi> messidor an II. <![CDATA[le 28 messidor an II]]></p>' >nu.xml
replace nu.xml 'le 26 messidor an II.' "le <date $attrs>26 messidor an II</date>." "${with_calendar[@]}" >nu-attendu.xml
copies baliser nu.xml nu-attendu.xml --baliser

# Never over the input, by whatever path or link it is named.
ln -s simple.xml lien.xml
ln simple.xml dur.xml
before=$(sha256sum simple.xml)
for out in simple.xml ./simple.xml "$dir/simple.xml" lien.xml dur.xml; do
    expect "same-file [$out]" 2 "" "ovantel-convert : $out : c'est le fichier lu ; il ne sera pas écrit par-dessus" tei --annoter "$out" simple.xml
done
[[ $(sha256sum simple.xml) == "$before" ]] || fail "same-file: the input changed"
# A copy that cannot be made names the copy alone, as gedcom --annoter does.
expect no-folder-copy 2 "" "ovantel-convert : nulle/part.xml : fichier ou dossier introuvable" tei --annoter nulle/part.xml simple.xml

# --- The shared plays: every disagreement reported; corrected copies well-formed, all agreeing.
if [[ -n $shared && -d $shared/tei ]]; then
    "$convert" tei "$shared"/tei/*.xml | grep -F "$(printf '\tDésaccord')" | sed 's|.*/||' >desaccords.txt
    cat >desaccords-attendus.txt <<'EOF'
carrion-nizas-pierre-le-grand.xml	96	98	29 floréal an XII	19 Mai 1804	Désaccord : when="1803-05-19", le texte dit le 19 mai 1804
carrion-nizas-pierre-le-grand.xml	107	24	PRAIRIAL AN XII	21 Mai 1804 – 19 Juin 1804	Désaccord : when="1803", le texte dit du 21 mai 1804 au 19 juin 1804
legouve-eteocle.xml	92	23	THERMIDOR, AN VIII	20 Juillet 1800 – 18 Août 1800	Désaccord : when="1799", le texte dit du 20 juillet 1800 au 18 août 1800
EOF
    diff desaccords.txt desaccords-attendus.txt >&2 || fail "shared: the disagreements"
    for play in "$shared"/tei/*.xml; do
        name=$(basename "$play")
        # 1 for a play with a warning (a year taken from the text around), as for a refusal.
        code=0
        "$convert" tei "$play" | awk -F'\t' '$4 ~ /^Avertissement/' | grep -q . && code=1
        "$convert" tei --corriger --annoter "c-$name" "$play"
        got=$?
        [[ $got == "$code" ]] || fail "shared $name: exit $got, not $code"
        "$convert" tei --baliser --annoter "b-$name" "$play"
        got=$?
        [[ $got == "$code" ]] || fail "shared $name: --baliser exit $got, not $code"
        for copy in "c-$name" "b-$name"; do
            "$convert" tei "$copy" >/dev/null
            (($? < 2)) || fail "shared $copy: not well-formed"
        done
        "$convert" tei "c-$name" | cut -f5 | grep -v -x -e Accord -e 'Non balisée' -e 'Sans attribut' &&
            fail "shared $name: an element disagrees in the corrected copy"
        # A date whose year is taken from the text around is a guess, and is left untagged.
        "$convert" tei "b-$name" | awk -F'\t' '$5 == "Non balisée" && $4 !~ /^Avertissement/' | grep . &&
            fail "shared $name: an untagged date left"
        # Nothing but additions: the copy less what was added is the play.
        diff <(sed -e 's| when-custom="[^"]*" datingMethod="#republicain"||' -e 's|<calendarDesc><calendar xml:id="republicain">.*</calendar></calendarDesc>||' "c-$name" |
            sed -e 's|notBefore="1804-05-21" notAfter="1804-06-19"|when="1803"|' \
                -e 's|when="1804-05-19"|when="1803-05-19"|' -e 's|notBefore="1800-07-20" notAfter="1800-08-18"|when="1799"|' |
            grep -v -x '[[:space:]]*') <(grep -v -x '[[:space:]]*' "$play") >&2 ||
            fail "shared $name: bytes changed besides the additions"
    done
else
    echo "shared TEI files not found: skipped"
fi

((failures == 0)) && echo "ovantel-convert tei: all runs as expected"
exit $((failures > 0))
