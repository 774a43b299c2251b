#!/usr/bin/env bash
# Runs each libFuzzer harness of a fuzz build for a given time, one after another. An input
# that takes more than 10 s or 2 GB is a finding: the seeds hold the slow files once reported.
# The painted features harness builds whole maps of at most 64 x 64, whose slowest seeds (an
# item on every tile, hundreds of starts evened out) take up to 1.6 s under the sanitizers:
# its limit is 5 s, so that work out of proportion to so small a map is found too.
# A run fails on the harness's exit status and also on any sanitizer report in its log: a
# report that lets the program go on (a build without -fno-sanitize-recover, a leak check
# that only prints) would otherwise pass.
# Usage: tools/run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build=$1
seconds=${2:-60}
status=0
# What AddressSanitizer, LeakSanitizer and UBSan print when they find something.
sanitizerReport='runtime error:|==[0-9]+==ERROR: [A-Za-z]+Sanitizer|^SUMMARY: [A-Za-z]+Sanitizer'
for harness in "$build"/tests/fuzz/fuzz_*; do
  name=$(basename "$harness"); name=${name#fuzz_}
  runs="$build/runs/$name"
  mkdir -p "$runs/corpus" "$runs/crashes"
  seeds="$top/tests/fuzz/corpus/$name"
  [ "$name" = bmp_decoder ] && seeds="$top/tests/fixtures/bmp"
  dict=()
  [ "$name" = scenario_reader ] || [ "$name" = saved_game_reader ] && dict=(-dict="$top/tests/fuzz/game_tags.dict")
  timeout=10
  [ "$name" = painted_features ] && timeout=5
  echo "== fuzz_$name for ${seconds}s"
  if ! "$harness" "$runs/corpus" "$seeds" "${dict[@]}" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
      -artifact_prefix="$runs/crashes/" -print_final_stats=1 2>"$runs/log"; then
    status=1
    echo "fuzz_$name found a failure: see $runs/crashes/ and $runs/log"
  elif grep -q -E "$sanitizerReport" "$runs/log"; then
    status=1
    echo "fuzz_$name ran on after a sanitizer report: see $runs/log"
    grep -m 3 -E "$sanitizerReport" "$runs/log"
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$runs/log" || tail -3 "$runs/log"
done
exit $status
