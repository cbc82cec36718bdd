#!/bin/sh
# Peak resident memory of corvelle-sim over 10,000 and over 100,000 rounds: the second must stay under
# 64 MiB and close to the first (memory flat in the number of rounds).
# Usage: bench/sim_memory.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
sim="$build/app/corvelle-sim"
[ -x "$sim" ] || { echo "sim_memory: no $sim (build the corvelle-sim target first)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "sim_memory: /usr/bin/time is needed" >&2; exit 2; }

peak() {   # peak resident KiB of one run of $1 rounds
  /usr/bin/time -f '%M' -o "$tmp" "$sim" --rounds "$1" >/dev/null 2>&1
  tail -n 1 "$tmp"
}
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
small=$(peak 10000)
large=$(peak 100000)
echo "corvelle-sim peak memory: 10,000 rounds $((small / 1024)) MiB, 100,000 rounds $((large / 1024)) MiB"
[ "$large" -lt $((64 * 1024)) ] || { echo "sim_memory: over 64 MiB" >&2; exit 1; }
[ "$large" -lt $((small + 8 * 1024)) ] || { echo "sim_memory: memory grows with the rounds" >&2; exit 1; }
