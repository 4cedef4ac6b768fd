#!/usr/bin/env bash
# Runs a command of the driver under a seed drawn as it starts, and prints it first, so that a failure can be played
# again: TARNLINE_SEED=N gives that seed instead.
set -euo pipefail
seed=${TARNLINE_SEED:-$(($(od -An -N4 -tu4 /dev/urandom) % 9000000 + 1000000))}
echo "seed $seed: $* --seed $seed"
exec "$@" --seed "$seed"
