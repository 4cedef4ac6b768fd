#!/usr/bin/env bash
# unpacked-package.sh FOLDER: unpacks the Debian package in FOLDER, as `dpkg-deb -x` does, into a fresh folder, and
# starts its game from a third one with no display: once on a data folder named by --data-dir, and once on the
# player's own ($XDG_DATA_HOME/tarnline). Each time it must find its data from where it lies, reach the garage, and
# save into that data folder, leaving the unpacked copy as it was.
set -euo pipefail
packages=("$1"/*.deb)
if [[ ! -f ${packages[0]} ]]; then
    echo "skipped: no package was made (see Install.MakePackage)"
    exit 77
fi
package=${packages[0]}
root=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$root" "$elsewhere"' EXIT
dpkg-deb -x "$package" "$root"
game=$root/usr/games/tarnline
[[ -x $game ]] || {
    echo "the package has no usr/games/tarnline" >&2
    exit 1
}
before=$(cd "$root" && find . | sort)

# play LOG [OPTIONS...]: starts the game, and stops it once it has opened the garage, or has ended, or after a minute.
play() {
    local log=$1
    shift
    SDL_VIDEODRIVER=offscreen "$game" --time-server 127.0.0.1 --verbose "$@" >"$log" 2>&1 &
    local pid=$!
    for ((tenths = 0; tenths < 600; ++tenths)); do
        grep -q 'Scene DRIFT loaded' "$log" && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    local garage=false
    kill -0 "$pid" 2>/dev/null && grep -q 'Scene DRIFT loaded' "$log" && garage=true
    kill "$pid" 2>/dev/null || true
    wait "$pid" || true
    if ! $garage || grep -q '^fault:' "$log"; then
        echo "the unpacked game did not reach the garage:" >&2
        cat "$log" >&2
        exit 1
    fi
}

cd "$elsewhere"
play named.log --data-dir named
[[ -s named/prefs.db ]] || {
    echo "the game saved nothing into the folder that --data-dir names" >&2
    exit 1
}
HOME=$elsewhere/home XDG_DATA_HOME=$elsewhere/xdg play usual.log
[[ -s xdg/tarnline/prefs.db ]] || {
    echo "the game saved nothing into the player's data folder, \$XDG_DATA_HOME/tarnline" >&2
    exit 1
}
if [[ $(cd "$root" && find . | sort) != "$before" ]]; then
    echo "the game wrote beside itself:" >&2
    diff <(echo "$before") <(cd "$root" && find . | sort) >&2 || true
    exit 1
fi
echo "the unpacked package reaches the garage, and saves into the data folder"
