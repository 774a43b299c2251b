#!/usr/bin/env bash
# Runs each libFuzzer harness of a fuzz build for a given time, one after another. An input
# that takes more than 10 s or 2 GB is a finding: the seeds hold the slow files once reported.
# Usage: tools/run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build=$1
seconds=${2:-60}
status=0
for harness in "$build"/tests/fuzz/fuzz_*; do
  name=$(basename "$harness"); name=${name#fuzz_}
  runs="$build/runs/$name"
  mkdir -p "$runs/corpus" "$runs/crashes"
  seeds="$top/tests/fuzz/corpus/$name"
  [ "$name" = bmp_decoder ] && seeds="$top/tests/fixtures/bmp"
  dict=()
  [ "$name" = scenario_reader ] || [ "$name" = saved_game_reader ] && dict=(-dict="$top/tests/fuzz/game_tags.dict")
  echo "== fuzz_$name for ${seconds}s"
  if ! "$harness" "$runs/corpus" "$seeds" "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$runs/crashes/" -print_final_stats=1 2>"$runs/log"; then
    status=1
    echo "fuzz_$name found a failure: see $runs/crashes/ and $runs/log"
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$runs/log" || tail -3 "$runs/log"
done
exit $status
