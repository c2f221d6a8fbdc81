#!/usr/bin/env bash
# Builds Ovantel and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages
build
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "No display to open the window on: run it as 'xvfb-run ./run.sh', or set QT_QPA_PLATFORM=offscreen." >&2
    exit 1
fi
exec build/ui/ovantel
