#!/usr/bin/env bash
# build_game.sh TRENNEL QUORREL DISC OUTDIR INCLUDE_DIR
# Recompiles a disc's executable and builds the game library the way the
# launcher does: trennel's 8 parts and quorrel's 6 compiled side by side,
# then linked -shared.
set -euo pipefail
trennel=$1 quorrel=$2 disc=$3 out=$4 include=$5
rm -rf "$out"
mkdir -p "$out"
"$trennel" "$disc" --select all --out "$out/module.c" --split 8 \
  --image-out "$out/image.bin" --report "$out/recomp.json" &
ee=$!
"$quorrel" "$disc" --out "$out/vu1.c" --split 6 --report "$out/vu1.json" || { wait "$ee" || true; exit 1; }
wait "$ee"

cc=${CC:-cc}
jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -gt 16 ] && jobs=16
compile_all() {  # compile_all MARCH
  printf '%s\n' "$out"/module.*.c "$out"/vu1.*.c | xargs -P "$jobs" -I{} sh -c \
    'src="$1"; obj="${src%.c}.o"; exec "$2" -std=c11 -O2 -w "-march=$3" -ffp-contract=off -fPIC -fvisibility=hidden -I"$4" -c "$src" -o "$obj"' \
    _ {} "$cc" "$1" "$include"
}
# A compiler that refuses -march=native gets one more try for plain x86-64.
compile_all native 2>/dev/null || compile_all x86-64
"$cc" -shared -o "$out/game.so" "$out"/*.o
rm -f "$out"/*.o "$out"/module.*.c "$out"/vu1.*.c
