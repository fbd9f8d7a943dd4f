#!/bin/sh
# Runs every fuzzer of a fuzz build for SECONDS each, from a copy of its
# committed seeds (fuzz/corpus/NAME) with its dictionary
# (fuzz/dictionaries/NAME.dict). Only a fuzzer's executions are shown, or
# the end of its log when it fails; the
# fuzzer's own exit status decides: a crash or a failed check stops the run
# with status 1 and keeps the input that did it in BUILD/artifacts.
# Usage: fuzz/run-fuzzers.sh BUILD SECONDS
set -eu
build=$1
seconds=$2
source_dir=$(dirname "$0")
artifacts=$build/artifacts
mkdir -p "$artifacts"
for fuzzer in "$build"/fuzz/*_fuzz; do
  name=$(basename "$fuzzer" _fuzz)
  work=$(mktemp -d)
  mkdir "$work/corpus"
  cp "$source_dir/corpus/$name"/* "$work/corpus/"
  status=0
  # The options fuzzer searches places: their cache goes with the rest.
  XDG_CACHE_HOME="$work/cache" "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=5 -print_final_stats=1 \
    -dict="$source_dir/dictionaries/$name.dict" -artifact_prefix="$artifacts/$name-" \
    "$work/corpus" >"$work/log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/log"
    rm -rf "$work"
    echo "$fuzzer failed (exit status $status); its input is in $artifacts" >&2
    exit 1
  fi
  printf '%s: ' "$name"
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$work/log" | tr -s ' \n' '  '
  echo
  rm -rf "$work"
done
