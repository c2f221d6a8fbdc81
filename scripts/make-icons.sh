#!/usr/bin/env bash
# Renders the committed application icons from data/icons/ovantel.svg; run it after changing the
# picture (needs rsvg-convert, Debian package librsvg2-bin). The 32-pixel icon is not among them:
# the build makes it from ui/icons/application.xpm, the picture the windows show.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
for size in 16 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" ovantel.svg --output "ovantel-$size.png"
done
