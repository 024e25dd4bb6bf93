#!/usr/bin/env bash
# Benchmarks: the three calculations per click, number texts against the C library, the worst
# lines for varnholt-batch, and varnholt-batch as a whole process over 100,000 requests.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cd "$VARNHOLT_ROOT"
build_preset bench
build/bench/bench/calc_bench
build/bench/bench/diagramm_bench
build/bench/bench/batch_bench

requests=$(mktemp)
trap 'rm -f "$requests"' EXIT
python3 bench/make_requests.py 100000 > "$requests"
best=""
for _ in 1 2 3; do
    start=$(date +%s.%N)
    taskset -c 0 build/bench/varnholt-batch < "$requests" > /dev/null
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
done
printf 'varnholt-batch: 100000 requests in %.3f s, %.0f requests per second (one core, best of 3)\n' \
    "$best" "$(echo "100000 / $best" | bc -l)"
