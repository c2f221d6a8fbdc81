#!/usr/bin/env bash
# Builds Ovantel and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh
ensure_packages
build
ctest --test-dir build --output-on-failure
