#!/usr/bin/env bash
# Builds the page (build-web/site/) and the npm package (build-web/npm/) with Debian's
# Emscripten. Nothing is downloaded.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
web=$racine/web
sortie=${1:-$racine/build-web}

# What the build needs, installed as ./run.sh and ./test.sh install theirs.
source "$racine/scripts/common.sh"
PACKAGES=(cmake emscripten nodejs)
ensure_packages

# emcc runs on this machine's node and finds acorn among Debian's shared node modules.
export NODE_PATH=/usr/share/nodejs
# emcmake adds a flag this node rejects: the toolchain file is passed directly.
chaine=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

cmake -S "$web" -B "$sortie/wasm" -DCMAKE_TOOLCHAIN_FILE="$chaine" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE=-O2 >&2
cmake --build "$sortie/wasm" -j3 --target ovantel-convert >&2
node "$web/assembler.mjs" "$sortie/wasm/cli" "$web" "$sortie"
