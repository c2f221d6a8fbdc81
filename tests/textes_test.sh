#!/usr/bin/env bash
# trouver and annoter on texts in each encoding a text file comes in, and on what is no text.
set -u
convert=$1
errfile=$(mktemp)
dir=$(mktemp -d)
trap 'rm -f "$errfile"; rm -rf "$dir"' EXIT
tab=$'\t'

source "$(dirname "$0")/expect.sh"

# cmp_out NAME CODE FILE ARGS...: the program's exit status and its standard output byte for
# byte, nothing on standard error.
cmp_out() {
    local name=$1 code=$2 attendu=$3
    shift 3
    "$convert" "$@" >"$dir/sortie" 2>"$errfile"
    local got=$?
    [[ $got == "$code" && ! -s $errfile ]] && cmp -s "$dir/sortie" "$attendu" ||
        fail "$name: exit $got, stderr [$(cat "$errfile")], stdout $(head -c 120 "$dir/sortie" | od -An -c | head -3)"
}

# utf16 LE|BE: standard input in UTF-16 with its mark, as Windows' Notepad writes it.
utf16() {
    if [[ $1 == LE ]]; then printf '\xff\xfe'; else printf '\xfe\xff'; fi
    iconv -f UTF-8 -t "UTF-16$1"
}

# One text, with CR LF line ends, a character beyond U+FFFF (two UTF-16 units, one column) and
# accents; its dates read by hand.
printf 'Le 26 messidor an II, acte \xf0\x9f\x93\x9c du 3 niv\xc3\xb4se an III.\r\nVu le 12 niv\xc3\xb4se an XIV.\r\n' >"$dir/u8.txt"
refus_fin="Date limite: Le calendrier républicain a cessé d'exister le 1er Janvier 1806 (11 Nivôse An XIV)"
found="1${tab}4${tab}26 messidor an II${tab}14 Juillet 1794
1${tab}33${tab}3 nivôse an III${tab}23 Décembre 1794
2${tab}7${tab}12 nivôse an XIV${tab}$refus_fin"
printf 'Le 26 messidor an II [14 juillet 1794], acte \xf0\x9f\x93\x9c du 3 niv\xc3\xb4se an III [23 d\xc3\xa9cembre 1794].\r\nVu le 12 niv\xc3\xb4se an XIV [%s].\r\n' \
    "$refus_fin" >"$dir/u8-annote.txt"
expect utf8 1 "$found" "" trouver "$dir/u8.txt"
cmp_out utf8-annoter 1 "$dir/u8-annote.txt" annoter "$dir/u8.txt"

# In UTF-16, both ways round: the same findings at the same lines and columns, from a file, a
# pipe or standard input; the copy keeps the file's bytes and writes its insertions in UTF-16.
for sens in LE BE; do
    f=$dir/$sens.txt
    utf16 $sens <"$dir/u8.txt" >"$f"
    utf16 $sens <"$dir/u8-annote.txt" >"$dir/$sens-annote.txt"
    expect "utf16$sens" 1 "$found" "" trouver "$f"
    got=$("$convert" trouver <"$f" 2>"$errfile")
    [[ $? == 1 && $got == "$found" && ! -s $errfile ]] || fail "utf16$sens-stdin: [$got]"
    got=$(cat "$f" | "$convert" trouver - 2>"$errfile")
    [[ $? == 1 && $got == "$found" && ! -s $errfile ]] || fail "utf16$sens-pipe: [$got]"
    cmp_out "utf16$sens-annoter" 1 "$dir/$sens-annote.txt" annoter "$f"
    cmp_out "utf16$sens-annoter-pipe" 1 "$dir/$sens-annote.txt" annoter <(cat "$f")
done

# A file read a mebibyte at a time, its copy made a mebibyte after its mark at a time: a date
# across both blocks' ends, then a surrogate pair across the one and the other.
for n in 524278 524286 524287; do
    long=$(head -c $n /dev/zero | tr '\0' a)
    printf '%s\xf0\x9f\x93\x9c 26 messidor an II.\n' "$long" | utf16 LE >"$dir/long.txt"
    expect "utf16-blocks-$n" 0 "1${tab}$((n + 3))${tab}26 messidor an II${tab}14 Juillet 1794" "" trouver "$dir/long.txt"
    printf '%s\xf0\x9f\x93\x9c 26 messidor an II [14 juillet 1794].\n' "$long" | utf16 LE >"$dir/long-annote.txt"
    cmp_out "utf16-blocks-$n-annoter" 0 "$dir/long-annote.txt" annoter "$dir/long.txt"
done

# A mark whose text is not whole UTF-16 (an odd count of bytes), as before: Windows-1252.
printf '\xff\xfe le 26 messidor an II.\n' >"$dir/impair.txt"
expect utf16-odd 0 "1${tab}7${tab}26 messidor an II${tab}14 Juillet 1794" "" trouver "$dir/impair.txt"
printf '\xff\xfe le 26 messidor an II [14 juillet 1794].\n' >"$dir/impair-annote.txt"
cmp_out utf16-odd-annoter 0 "$dir/impair-annote.txt" annoter "$dir/impair.txt"

# A text that holds the null character is no text, in any encoding, and UTF-16 without its mark
# holds one in every other byte: each is refused before anything is written, as the document
# window and the page refuse it. `lire` refuses the same words as a date.
nul="ce n'est pas un texte : il contient des octets nuls"
printf '3\0 nivose an III\n' >"$dir/nul.txt"
printf '3\0 nivose an III\n' | utf16 BE >"$dir/nul16.txt"
printf 'le 26 messidor an II\n' | iconv -t UTF-16LE >"$dir/sans-marque.txt"
for f in nul nul16 sans-marque; do
    for commande in trouver annoter; do
        expect "$commande-$f" 2 "" "ovantel-convert : impossible de lire « $dir/$f.txt » : $nul" $commande "$dir/$f.txt"
        got=$("$convert" $commande <"$dir/$f.txt" 2>"$errfile")
        [[ $? == 2 && -z $got && $(cat "$errfile") == "ovantel-convert : impossible de lire « l'entrée standard » : $nul" ]] ||
            fail "$commande-$f-stdin: [$got] [$(cat "$errfile")]"
    done
done
expect nul-beside-a-text 2 "" "ovantel-convert : impossible de lire « $dir/nul.txt » : $nul" trouver "$dir/u8.txt" "$dir/nul.txt"
controle="Lecture: le texte contient un caractère de contrôle (U+0000)"
got=$(printf 'lire 3\0 nivose an III\n' | "$convert" 2>"$errfile")
[[ $? == 1 && $got == "$controle" ]] || fail "nul-batch-lire: [$got]"

[[ $failures == 0 ]] && echo "ovantel-convert textes: all runs as expected"
exit $((failures > 0))
