#!/usr/bin/env bash
# Start-up cost of the real window against a bare window of the same size with one Arial label,
# each quitting at its first expose, on Qt's offscreen platform: wall time and peak memory over
# interleaved runs, and instructions under callgrind, each as the ratio real/bare; then the
# Steuerdiagramm window's against the main window's.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cd "$VARNHOLT_ROOT"
build_preset bench >/dev/null
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

runs=${RUNS:-20}
measure=$(mktemp)
trap 'rm -f "$measure"' EXIT
declare -A wall rss
for kind in real bare diagramm; do wall[$kind]=0; rss[$kind]=0; done
for _ in $(seq "$runs"); do
    for kind in real bare diagramm; do
        /usr/bin/time -o "$measure" -f '%e %M' build/bench/bench/startup_"$kind" >/dev/null 2>&1
        read -r seconds kib < "$measure"
        wall[$kind]=$(echo "${wall[$kind]} + $seconds" | bc -l)
        [ "$kib" -gt "${rss[$kind]}" ] && rss[$kind]=$kib
    done
done
instructions() {
    local file
    file=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$file" build/bench/bench/startup_"$1" >/dev/null 2>&1
    grep -m1 '^summary:' "$file" | awk '{print $2}'
    rm -f "$file"
}
ir_real=$(instructions real)
ir_bare=$(instructions bare)
ir_diagramm=$(instructions diagramm)

ratio() { echo "scale=3; $1 / $2" | bc -l; }
printf '%-22s %14s %14s %8s\n' "" real bare ratio
printf '%-22s %14.3f %14.3f %8s\n' "wall time, mean (s)" "$(echo "${wall[real]} / $runs" | bc -l)" \
    "$(echo "${wall[bare]} / $runs" | bc -l)" "$(ratio "${wall[real]}" "${wall[bare]}")"
printf '%-22s %14s %14s %8s\n' "peak RSS (KiB)" "${rss[real]}" "${rss[bare]}" "$(ratio "${rss[real]}" "${rss[bare]}")"
printf '%-22s %14s %14s %8s\n' "instructions" "$ir_real" "$ir_bare" "$(ratio "$ir_real" "$ir_bare")"
# The Steuerdiagramm window against the main window.
printf '\n%-22s %14s %14s %8s\n' "" diagramm real ratio
printf '%-22s %14.3f %14.3f %8s\n' "wall time, mean (s)" "$(echo "${wall[diagramm]} / $runs" | bc -l)" \
    "$(echo "${wall[real]} / $runs" | bc -l)" "$(ratio "${wall[diagramm]}" "${wall[real]}")"
printf '%-22s %14s %14s %8s\n' "peak RSS (KiB)" "${rss[diagramm]}" "${rss[real]}" "$(ratio "${rss[diagramm]}" "${rss[real]}")"
printf '%-22s %14s %14s %8s\n' "instructions" "$ir_diagramm" "$ir_real" "$(ratio "$ir_diagramm" "$ir_real")"
