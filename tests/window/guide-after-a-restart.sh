#!/usr/bin/env bash
# guide-after-a-restart.sh BUILD: the game as a player starts it, with its own frame loop and window on a virtual
# display, after a restart at the guide's rust step. The player waits on the title, taps it, and clicks where the
# rust's buy button belongs; the click must buy it. A driven run plays up to the step, and another, in a copy of its
# data folder, says where the guide lifts the button; the clicks go to the real window.
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
width=540
height=1170
work=$(mktemp -d)
game=
display=

stop() {
    [[ -n $game ]] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    [[ -n $display ]] && kill "$display" 2>/dev/null && wait "$display" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT

drive() { "$build/tarnline-drive" run "$1" --data-dir "$2" --size "${width}x$height" --out "$build/pictures/window"; }

mkdir -p "$build/pictures/window"
drive "$here/up-to-the-rust.journey" "$work/data" >/dev/null
cp -r "$work/data" "$work/probe"
read -r x y < <(drive "$here/where-the-rust-is.journey" "$work/probe" | grep -E '^[0-9]+ [0-9]+$')

Xvfb -displayfd 3 -screen 0 "$((width + 60))x$((height + 60))x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
display=$!
await() { for ((tenths = 0; tenths < $1; ++tenths)); do [[ -s $2 ]] && return; sleep 0.1; done; }
await 100 "$work/display"
export DISPLAY=:$(<"$work/display")

"$build/tarnline" --data-dir "$work/data" --time-server 127.0.0.1 --size "${width}x$height" --verbose 2>"$work/log" &
game=$!
window=$(timeout 30 xdotool search --sync --name '^Tarnline$' | head -1)
# The loading screen, and then a person's look at the title.
await 300 "$work/data/events.jsonl"
sleep 6
# A busy machine may still be loading: the title takes the first click that it sees.
for ((tries = 0; tries < 10; ++tries)); do
    xdotool mousemove --window "$window" $((width / 2)) $((height / 2)) click 1
    sleep 1
    grep -q 'Start Game' "$work/log" && break
done
# The menu slides in, and the guide lifts the button once it is at rest.
sleep 3
xdotool mousemove --window "$window" "$x" $((height - y)) click 1
sleep 1
# What the player saw, for a failure.
xwd -root -silent >"$build/pictures/window/after-the-clicks.xwd" || true

kill "$game"
wait "$game" || true
game=
if grep -q '^fault:' "$work/log" || ! grep -q 'Start Game' "$work/log"; then
    cat "$work/log" >&2
    exit 1
fi
drive "$here/praised.journey" "$work/data"
