#!/usr/bin/env bash
# What gets installed, either by `cmake --install` or by the Debian package:
#   install_test.sh install|package BUILD_DIR SOURCE_DIR ID VERSION REGISTRES_ID
# `install` installs into a temporary prefix; `package` builds the .deb with CPack, runs lintian
# on it and unpacks it. Both then check the tree as a desktop, man and a shell see it.
set -u
mode=$1 build=$2 source=$3 id=$4 version=$5 registres=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# quiet NAME COMMAND...: the command succeeds and prints nothing, on stdout or stderr.
quiet() {
    local name=$1 out
    shift
    out=$("$@" 2>&1) || fail "$name: exit $?"
    [[ -z $out ]] || fail "$name: $out"
}

install_tree() {
    prefix=$work/prefix
    cmake --install "$build" --prefix "$prefix" >"$work/log" 2>&1 ||
        { cat "$work/log"; fail "cmake --install"; exit 1; }
}

package_tree() {
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/cpack" >"$work/log" 2>&1 ||
        { cat "$work/log"; fail "cpack"; exit 1; }
    local deb=$work/cpack/ovantel_${version}_$(dpkg --print-architecture).deb
    [[ -f $deb ]] || { fail "no $deb"; exit 1; }
    lintian --fail-on error,warning "$deb" || fail "lintian"
    local depends
    depends=$(dpkg-deb --field "$deb" Depends)
    for package in fonts-liberation qt6-translations-l10n libqt6widgets6 libfontconfig1; do
        [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
    done
    dpkg-deb --extract "$deb" "$work/root"
    prefix=$work/root/usr
}

# The three programs and what a desktop needs to show them, nothing of the tests or benchmarks.
check_files() {
    local expected got icons=share/icons/hicolor size
    expected=$(
        printf '%s\n' bin/ovantel bin/ovantel-convert bin/ovantel-registres \
            "share/applications/$id.desktop" "share/applications/$registres.desktop" \
            share/doc/ovantel/changelog.gz share/doc/ovantel/copyright \
            "$icons/scalable/apps/$id.svg" "share/man/man1/ovantel-convert.1.gz" \
            "share/man/man1/ovantel.1.gz" "share/man/man1/ovantel-registres.1.gz" \
            "share/metainfo/$id.metainfo.xml" "share/metainfo/$registres.metainfo.xml"
        for size in 16 32 48 64 128 256; do
            echo "$icons/${size}x$size/apps/$id.png"
        done | LC_ALL=C sort
    )
    got=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||')
    [[ $(LC_ALL=C sort <<<"$got") == $(LC_ALL=C sort <<<"$expected") ]] ||
        fail "installed files:" $'\n'"$(diff <(LC_ALL=C sort <<<"$expected") <(LC_ALL=C sort <<<"$got"))"
}

# Each PNG has the size its folder names; the width and height open the IHDR chunk.
check_icon_sizes() {
    local size png bytes width height
    for size in 16 32 48 64 128 256; do
        png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
        [[ -f $png ]] || continue # check_files names it
        read -ra bytes < <(od -An -tu1 -j16 -N8 "$png")
        width=$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))
        height=$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))
        [[ $width == "$size" && $height == "$size" ]] || fail "$png is ${width}x$height"
    done
}

# Both entries start an installed program and show the program's icon; the document window's
# also takes files, of the types it reads.
check_desktop_files() {
    local entry desktop out
    for entry in "$id" "$registres"; do
        desktop=$prefix/share/applications/$entry.desktop
        quiet "desktop-file-validate $entry" desktop-file-validate "$desktop"
        [[ -x $prefix/bin/$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop") ]] ||
            fail "$entry: Exec names no installed program"
        [[ $(sed -n 's/^Icon=//p' "$desktop") == "$id" ]] || fail "$entry: Icon is not $id"
        out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$entry.metainfo.xml" 2>&1)
        # Errors, warnings and infos all count; the pedantic note on the id's capitals does not.
        [[ $out == *"Validation was successful"* ]] && ! grep -qE '^[EWI]:' <<<"$out" ||
            fail "appstreamcli $entry: $out"
    done
    desktop=$prefix/share/applications/$registres.desktop
    [[ $(sed -n 's/^Exec=//p' "$desktop") == "ovantel-registres %F" ]] || fail "$registres: Exec"
    [[ $(sed -n 's/^MimeType=//p' "$desktop") == "application/x-gedcom;text/plain;" ]] ||
        fail "$registres: MimeType"
    out=$(appstreamcli validate-tree --no-net "$prefix" 2>&1)
    [[ $out == *"Validation was successful"* ]] && ! grep -qE '^[EWI]:' <<<"$out" ||
        fail "appstreamcli: $out"
}

# Shown without a warning in a plain and in a UTF-8 terminal, and found by name.
check_manual_pages() {
    local page locale
    for page in ovantel ovantel-convert ovantel-registres; do
        for locale in C C.UTF-8; do
            LC_ALL=$locale MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" \
                >"$work/page" 2>"$work/warnings"
            [[ ! -s $work/warnings ]] || fail "man $page ($locale): $(cat "$work/warnings")"
        done
        grep -Eq "^ +$page +- " "$work/page" || fail "man $page has no name line"
        # The example of `trouver` shows its tab-separated fields apart, as a terminal does.
        [[ $page != ovantel-convert ]] ||
            grep -Eq '^ +4 +4 +24 messidor an II +12 Juillet 1794$' "$work/page" ||
            fail "man $page: the fields of the trouver example run together"
        [[ $(man --manpath="$prefix/share/man" --where "$page") == */man1/$page.1.gz ]] ||
            fail "man does not find $page"
    done
}

# The installed programs live on their own: nothing of theirs names the source or build folder.
check_self_contained() {
    local answer
    answer=$(cd "$work" && "$prefix/bin/ovantel-convert" rep 26 messidor II)
    [[ $answer == "14 Juillet 1794" ]] || fail "installed ovantel-convert answered [$answer]"
    ! grep -rlF -e "$source" -e "$build" "$prefix" || fail "files above name $source or $build"
}

case $mode in
install) install_tree ;;
package) package_tree ;;
*) echo "usage: install_test.sh install|package BUILD_DIR SOURCE_DIR ID VERSION REGISTRES_ID" >&2; exit 2 ;;
esac
check_files
check_icon_sizes
check_desktop_files
check_manual_pages
check_self_contained

[[ $failures == 0 ]] && echo "$mode: all checks passed"
exit $((failures > 0))
