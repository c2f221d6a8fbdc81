#!/usr/bin/env bash
# Builds Ovantel and starts it. Until the window exists, this is the command-line converter:
#   ./run.sh rep 26 messidor II
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages
build
exec build/cli/ovantel-convert "$@"
