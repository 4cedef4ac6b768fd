#!/usr/bin/env bash
# lint-package.sh FOLDER: the Debian package in FOLDER must pass lintian with no error. Its warnings are shown.
set -euo pipefail
if ! command -v lintian >/dev/null; then
    echo "skipped: lintian is not installed (the Debian package lintian)"
    exit 77
fi
packages=("$1"/*.deb)
if [[ ! -f ${packages[0]} ]]; then
    echo "skipped: no package was made (see Install.MakePackage)"
    exit 77
fi
package=${packages[0]}
# It exits 1 when it finds an error, and otherwise only when it could not look.
status=0
report=$(lintian --allow-root "$package") || status=$?
echo "$report"
((status <= 1)) || exit "$status"
if ((status == 1)) || grep -q '^E:' <<<"$report"; then
    echo "lintian finds errors in $(basename "$package")" >&2
    exit 1
fi
echo "lintian finds no error in $(basename "$package"), and $(grep -c '^W:' <<<"$report" || true) warnings"
