#!/usr/bin/env bash
# run_fuzz.sh FUZZER NAME SEEDS WORK: runs one fuzz target for TVK_FUZZ_SECONDS
# (10 by default) over its own growing corpus and the build's seeds. Findings
# land in WORK/findings as NAME-crash-..., NAME-leak-..., and so on.
# With TVK_FUZZ_RUNS set, the run is repeatable instead: that many inputs from a
# fixed seed over a fresh corpus (still cut at TVK_FUZZ_SECONDS).
set -euo pipefail
fuzzer=$1 name=$2 seeds=$3 work=$4
seconds=${TVK_FUZZ_SECONDS:-10}
runs=${TVK_FUZZ_RUNS:-}
corpus=$work/corpus/$name
fixed=()
if [ -n "$runs" ]; then
  corpus=$work/tmp/$name/corpus
  fixed=(-seed=1 -runs="$runs")
fi
mkdir -p "$corpus" "$work/findings" "$work/tmp/$name"
export TMPDIR=$work/tmp/$name
trap 'rm -rf "$work/tmp/$name"' EXIT
# -close_fd_mask=3: the parsers' own messages would drown the fuzzer's report,
# which still reaches stderr. -len_control=0: inputs may grow to the longest
# seed at once, which short runs need.
"$fuzzer" -max_total_time="$seconds" -len_control=0 -timeout=25 -rss_limit_mb=2560 -malloc_limit_mb=2048 \
  -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$work/findings/$name-" "${fixed[@]}" \
  "$corpus" "$seeds"
