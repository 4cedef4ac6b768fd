#!/usr/bin/env bash
# make-package.sh BUILD FOLDER: builds the Debian package of BUILD into FOLDER, as `cpack -G DEB` does by hand.
set -euo pipefail
build=$(realpath "$1")
folder=$2
# Whatever an earlier run left is no package of this build.
rm -rf "$folder"
if ! command -v dpkg-shlibdeps >/dev/null; then
    echo "skipped: dpkg-shlibdeps, which lists the package's libraries, is not installed (the Debian package dpkg-dev)"
    exit 77
fi
mkdir -p "$folder"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$folder" >"$folder/cpack.log" || {
    cat "$folder/cpack.log" >&2
    exit 1
}
rm -rf "$folder/_CPack_Packages"
ls "$folder"/*.deb
