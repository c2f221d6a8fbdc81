#!/usr/bin/env bash
# Both windows as command-line programs: ovantel-registres answers --help and --version in
# French as ovantel-convert does, refuses an unknown option, and takes a file named like an
# option after "--"; started without a display, each says so in French and ends with status 1.
#
#   windows_command_test.sh OVANTEL OVANTEL_REGISTRES VERSION
set -u
ovantel=$1
registres=$2
version=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
errfile=$dir/err.txt
source "$(dirname "$0")/expect.sh"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

convert=$registres
help=$("$registres" --help)
[[ $help == "usage : ovantel-registres [FICHIER...]"* && $help == *"man ovantel-registres" ]] ||
    fail "--help: [$help]"
expect "--version" 0 "ovantel-registres $version" "" --version
expect "--version before a file" 0 "ovantel-registres $version" "" --version acte.txt
expect "an unknown option" 2 "" \
    $'ovantel-registres : option inconnue « --aide »\nEssayez « ovantel-registres --help ».' --aide
nodisplay="aucun affichage où ouvrir une fenêtre (DISPLAY ou WAYLAND_DISPLAY ne mène à aucun écran)"
expect "no display" 1 "" "ovantel-registres : $nodisplay"
expect "a file named --help, without a display" 1 "" "ovantel-registres : $nodisplay" -- --help
DISPLAY=:97 expect "a display that is not there" 1 "" "ovantel-registres : $nodisplay"
convert=$ovantel
expect "the converter's window without a display" 1 "" "ovantel : $nodisplay"

[[ $failures == 0 ]]
