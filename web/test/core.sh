#!/usr/bin/env bash
# The core's test suites compiled by Emscripten and run under node. Usage: core.sh WASM_BUILD
set -euo pipefail
export NODE_PATH=/usr/share/nodejs # emcc's acorn
cmake --build "$1" -j3 --target calendar_tests reader_tests gedcom_tests >&2
for suite in calendar_tests reader_tests gedcom_tests; do
    node "$1/$suite.js" --gtest_brief=1
done
