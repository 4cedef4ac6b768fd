#!/usr/bin/env bash
# check-models.sh ASSETS: the standard's validator over every baked model. It skips, saying why, where Node.js or the
# validator is missing; ./check installs both, so there it never does.
set -euo pipefail
here=$(dirname "$0")
if ! command -v node >/dev/null; then
    echo "skipped: Node.js is not installed (the Debian package nodejs)"
    exit 77
fi
if [[ ! -d $here/node_modules/gltf-validator ]]; then
    echo "skipped: the glTF validator is not installed (npm ci --prefix $here)"
    exit 77
fi
exec node "$here/check-models.mjs" "$1"
