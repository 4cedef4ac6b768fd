#!/usr/bin/env bash
# installed-game.sh BUILD [MEGABYTES]: installs the game from BUILD to a fresh prefix, checks its size against the
# budget when one is given, and starts it with no display from a folder that is neither the build's nor the prefix's.
# It must find its baked files from where it lies, and be playing (its start-up services write their journal) with no
# fault until it is stopped.
set -euo pipefail
build=$(realpath "$1")
budget=${2:-}
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
if [[ -n $budget ]]; then
    # The bytes of the files, which are the same on every file system, and not the blocks that they fill.
    megabytes=$(du -sm --apparent-size "$prefix" | cut -f1)
    echo "installed: $megabytes MB of at most $budget"
    ((megabytes <= budget)) || exit 1
fi

cd "$elsewhere"
SDL_VIDEODRIVER=offscreen "$prefix/games/tarnline" --data-dir data --time-server 127.0.0.1 2>log &
game=$!
for ((tenths = 0; tenths < 600; ++tenths)); do
    [[ -s data/events.jsonl ]] && kill -0 "$game" 2>/dev/null && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
playing=false
kill -0 "$game" 2>/dev/null && [[ -s data/events.jsonl ]] && playing=true
kill "$game" 2>/dev/null || true
wait "$game" || true

if ! $playing || grep -q '^fault:' log; then
    echo "the installed game did not start playing from $elsewhere:" >&2
    cat log >&2
    exit 1
fi
echo "the installed game plays from another folder"
