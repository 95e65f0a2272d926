#!/usr/bin/env bash
# build_game.sh TRENNEL QUORREL DISC OUTDIR INCLUDE_DIR
# Recompiles a disc's executable and builds the game library the way the
# launcher does: trennel's 8 parts and quorrel's 6 compiled side by side,
# then linked -shared. The build runs in OUTDIR.new and replaces OUTDIR only
# when it succeeded, so a failed build keeps the previous game.
# At most TVK_JOBS compiles at once (else the processors this process may use),
# fewer when the memory available would not hold that many.
set -euo pipefail
trennel=$1 quorrel=$2 disc=$3 out=$4 include=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=cmake/jobs.sh
. "$here/jobs.sh"
jobs=$(tvk_jobs)

new=$out.new
rm -rf "$new"
trap 'rm -rf "$new"' EXIT
mkdir -p "$new"
# The disassembly comments only lengthen the compile here.
"$trennel" "$disc" --select all --out "$new/module.c" --split 8 \
  --image-out "$new/image.bin" --report "$new/recomp.json" --no-comments &
ee=$!
"$quorrel" "$disc" --out "$new/vu1.c" --split 6 --report "$new/vu1.json" || { wait "$ee" || true; exit 1; }
wait "$ee"

cc=${CC:-cc}
[ "$jobs" -gt 16 ] && jobs=16
# A compile at -O2 needs about 160 times its C file in memory (1.5 GB for a
# 9.7 MB part) and about 128 MiB to start: the largest part sets the count.
largest=$(wc -c "$new"/module.*.c "$new"/vu1.*.c | awk '$2 != "total" && $1 > m {m = $1} END {print m + 0}')
jobs=$(tvk_mem_jobs "$jobs" $(( largest * 160 + 128 * 1024 * 1024 )))
compile_all() {  # compile_all MARCH
  printf '%s\n' "$new"/module.*.c "$new"/vu1.*.c | xargs -P "$jobs" -I{} sh -c \
    'src="$1"; obj="${src%.c}.o"; exec "$2" -std=c11 -O2 -w "-march=$3" -ffp-contract=off -fPIC -fvisibility=hidden -I"$4" -c "$src" -o "$obj"' \
    _ {} "$cc" "$1" "$include"
}
# A compiler that refuses -march=native gets one more try for plain x86-64.
compile_all native 2>/dev/null || compile_all x86-64
"$cc" -shared -o "$new/game.so" "$new"/*.o
rm -f "$new"/*.o "$new"/module.*.c "$new"/vu1.*.c

rm -rf "$out.old"
if [ -e "$out" ]; then mv "$out" "$out.old"; fi
mv "$new" "$out"
rm -rf "$out.old"
