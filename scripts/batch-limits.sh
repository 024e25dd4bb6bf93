#!/usr/bin/env bash
# varnholt-batch against 200 MB lines, which pass its 1 MiB line limit: wall time and peak RSS
# for each, and its answers. A long line followed by a newline and a normal request; and a long
# last line without a newline, after a normal request. The long line is a valid read request or
# plain bytes.
#
# Then table requests with the longest answers, 500 of them in one 64 KiB read against one alone:
# wall time, peak RSS and the answers. "refused" would answer 5.4 MB each (7,201 rows of numbers
# 253 digits long) and is refused once its answer passes 1 MiB; "longest" answers just under
# 1 MiB each.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cd "$VARNHOLT_ROOT"
build_preset bench varnholt-batch >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
request='{"read": "41,4", "decimal": ",", "thousands": "."}'
size=$((200 * 1000 * 1000))

# Writes the input for one case: long line content ("read" or "bytes"), newline or not.
make_input() {
    python3 - "$1" "$2" "$size" "$request" > "$work/input" <<'EOF'
import sys
kind, ending, size, request = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
out = sys.stdout.buffer
head, tail = (b'{"read": "', b'"}') if kind == "read" else (b"", b"")
if ending == "none":
    out.write(request.encode() + b"\n")
out.write(head)
block = b"1" * (1 << 20)
left = size - len(head) - len(tail)
while left > 0:
    out.write(block[:min(left, len(block))])
    left -= len(block)
out.write(tail)
if ending == "newline":
    out.write(b"\n" + request.encode() + b"\n")
EOF
}

printf '%-8s %-28s %8s %14s  %s\n' line ending seconds "peak RSS KiB" answers
for kind in read bytes; do
    for ending in newline none; do
        make_input "$kind" "$ending"
        /usr/bin/time -o "$work/measure" -f '%e %M' build/bench/varnholt-batch < "$work/input" > "$work/answers"
        read -r seconds kib < "$work/measure"
        case $ending in
            newline) what="newline, then a request" ;;
            none) what="last, without a newline" ;;
        esac
        printf '%-8s %-28s %8s %14s  %s\n' "$kind" "$what" "$seconds" "$kib" "$(paste -sd ' ' "$work/answers")"
    done
done

# Writes `count` copies of the table request of one kind.
make_tables() {
    python3 - "$1" "$2" > "$work/input" <<'EOF'
import json, sys
kind, count = sys.argv[1], int(sys.argv[2])
fields = {"ein_hub": "1e250", "ein_pleuel": "1e251", "ein_schraenkung": "0"}
rows = {"from": "0", "to": "360", "step": "0.05"} if kind == "refused" else {"from": "0", "to": "1997", "step": "1"}
line = json.dumps({"table": rows, "fields": fields}, separators=(",", ":")) + "\n"
sys.stdout.write(line * count)
EOF
}

echo
printf '%-8s %9s %8s %14s %14s  %s\n' tables requests seconds "peak RSS KiB" "answer bytes" errors
for kind in refused longest; do
    for count in 1 500; do
        make_tables "$kind" "$count"
        /usr/bin/time -o "$work/measure" -f '%e %M' build/bench/varnholt-batch < "$work/input" > "$work/answers"
        read -r seconds kib < "$work/measure"
        printf '%-8s %9s %8s %14s %14s  %s\n' "$kind" "$count" "$seconds" "$kib" "$(wc -c < "$work/answers")" \
            "$(grep -c '"error"' "$work/answers" || true)"
    done
done
