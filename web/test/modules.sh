#!/usr/bin/env bash
# Installs the browser tests' npm packages, pinned by package-lock.json, into DIR: once, and
# again whenever the lock file changes. npm's registry is the only host asked.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)
dir=$1
mkdir -p "$dir"
if [[ -d $dir/node_modules ]] && cmp -s "$ici/package-lock.json" "$dir/package-lock.json"; then
    exit 0
fi
cp "$ici/package.json" "$ici/package-lock.json" "$dir/"
cd "$dir"
npm ci --ignore-scripts --no-audit --no-fund
