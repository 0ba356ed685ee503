#!/usr/bin/env bash
# The terminal Runner as a whole process on Cloak of Darkness: start-up with
# one command, and a long game of 2,005 commands, timed by hyperfine, and the
# peak memory of each by /usr/bin/time -v.
#   bash bench/runner/terminal_start.sh BUILD_DIR
# (BUILD_DIR holds runner/taleplay and examples/cloak.taf.)
set -euo pipefail
build=${1:?usage: terminal_start.sh BUILD_DIR}
taleplay=${TALEPLAY:-$build/runner/taleplay}
cloak=$build/examples/cloak.taf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'look\n' >"$work/one.txt"
# Hang up the cloak, then walk between the foyer and the cloakroom: 2,005
# commands, none of which ends the game.
{
  printf 'w\nhang cloak on hook\ne\n'
  for ((i = 0; i < 400; ++i)); do printf 'look\nw\nx hook\ne\ninventory\n'; done
  printf 'score\nlook\n'
} >"$work/long.txt"
[[ $(wc -l <"$work/long.txt") -eq 2005 ]]

# hyperfine runs each through a shell, whose own start it subtracts.
hyperfine --warmup 5 --runs 40 -n "one command" "'$taleplay' --text --seed 1 '$cloak' <'$work/one.txt' >/dev/null"
hyperfine --warmup 3 --runs 20 -n "2,005 commands" "'$taleplay' --text --seed 1 '$cloak' <'$work/long.txt' >/dev/null"

for input in one long; do
  rss=$( { /usr/bin/time -v "$taleplay" --text --seed 1 "$cloak" <"$work/$input.txt" >/dev/null; } 2>&1 |
        sed -n 's/.*Maximum resident set size (kbytes): //p')
  echo "peak memory, $input: $rss KiB"
done
