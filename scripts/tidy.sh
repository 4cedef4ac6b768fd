#!/usr/bin/env bash
# scripts/tidy.sh [FILE...]: runs clang-tidy (.clang-tidy) on the named sources, or on the sources that differ from main.
# The whole tree takes about half an hour on eight cores, so ./check leaves it out. The release build's flags are used
# without its precompiled header, so that the headers in that are read, and checked, as the sources include them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

[[ -f build/release/compile_commands.json ]] || build release
database=$(mktemp -d)
trap 'rm -rf "$database"' EXIT
sed -E -e 's/-Xclang -include-pch -Xclang [^ ]+//g' -e 's/-Xclang -fno-pch-timestamp//g' -e 's/-Winvalid-pch//g' \
    -e 's/env CCACHE_SLOPPINESS=[^ ]+ [^ ]*ccache //g' build/release/compile_commands.json >"$database/compile_commands.json"

if (($#)); then
    files=("$@")
else
    mapfile -t files < <(git diff --name-only --diff-filter=d main -- 'src/*.cpp' 'tools/*.cpp' 'tests/*.cpp')
fi
((${#files[@]})) || exit 0
run-clang-tidy-16 -p "$database" -quiet -j "$(nproc)" "${files[@]}"
