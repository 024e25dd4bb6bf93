#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (FUZZ_SECONDS, 20 by
# default) from the committed seed corpus. New inputs go to a scratch folder, not the seeds.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
cd "$VARNHOLT_ROOT"
build_preset fuzz
seconds=${FUZZ_SECONDS:-20}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in zahl_lesen zahl_schreiben batch_line batch_lines; do
    seeds=fuzz/corpus/${target%_line}
    mkdir -p "$scratch/$target"
    log="$scratch/$target.log"
    echo "== fuzz_$target for ${seconds}s"
    if ! build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
            "$scratch/$target" "$seeds" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz_$target found a failing input"
        exit 1
    fi
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units)' "$log" || true
done
