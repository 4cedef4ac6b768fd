#!/usr/bin/env bash
# desktop-files.sh BUILD IDENTIFIER: installs the game from BUILD to a fresh prefix, and checks what a desktop reads
# of it: the menu entry and the store's metadata, named by IDENTIFIER, through the system's own validators, and the
# icons that the entry names. A validator that is missing is skipped, saying so, and makes the test a skip.
set -euo pipefail
build=$(realpath "$1")
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
skipped=()
fail() {
    echo "$*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[[ -f $entry ]] || fail "no desktop entry $id.desktop"
[[ -f $metainfo ]] || fail "no metadata $id.metainfo.xml"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses $id.desktop"
else
    skipped+=("desktop-file-validate (the Debian package desktop-file-utils)")
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $id.metainfo.xml"
else
    skipped+=("appstreamcli (the Debian package appstream)")
fi

# What the validators accept may still start the wrong thing, or show no picture.
value() { sed -n "s/^$1=//p" "$entry"; }
[[ $(value Exec) == "$prefix/games/tarnline" && -x $(value Exec) ]] || fail "the entry starts '$(value Exec)'"
[[ ";$(value Categories)" == *";Game;"* ]] || fail "the entry is not among the games: '$(value Categories)'"
[[ $(value Icon) == "$id" ]] || fail "the entry shows the icon '$(value Icon)'"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata launches another entry"
sizes=0
for png in "$prefix"/share/icons/hicolor/*x*/apps/"$id".png; do
    [[ -f $png ]] || continue
    side=$(basename "$(dirname "$(dirname "$png")")")
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    drawn=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [[ $drawn == "$side" ]] || fail "the icon in $side is $drawn pixels"
    ((++sizes))
done
((sizes >= 2)) || fail "the icon comes in $sizes PNG sizes"
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
echo "the desktop entry, the metadata and $sizes sizes of icon are as a desktop wants them"

if ((${#skipped[@]})); then
    printf 'skipped, as it is not installed: %s\n' "${skipped[@]}"
    exit 77
fi
