#!/usr/bin/env bash
# build_game.sh TRENNEL DISC OUTDIR INCLUDE_DIR [EXTRA.c...]
# Recompiles a disc's executable and builds the game library the way the
# launcher does: trennel's 8 parts compiled side by side, then linked -shared.
set -euo pipefail
trennel=$1 disc=$2 out=$3 include=$4
shift 4
extra=("$@")
rm -rf "$out"
mkdir -p "$out"
"$trennel" "$disc" --select all --out "$out/module.c" --split 8 \
  --image-out "$out/image.bin" --report "$out/recomp.json"

cc=${CC:-cc}
jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -gt 16 ] && jobs=16
compile_all() {  # compile_all MARCH
  local sources=("$out"/module.*.c "${extra[@]}")
  printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I{} sh -c \
    'src="$1"; obj="$2/$(basename "${src%.c}").o"; exec "$3" -std=c11 -O2 -w "-march=$4" -ffp-contract=off -fPIC -fvisibility=hidden -I"$5" -c "$src" -o "$obj"' \
    _ {} "$out" "$cc" "$1" "$include"
}
# A compiler that refuses -march=native gets one more try for plain x86-64.
compile_all native 2>/dev/null || compile_all x86-64
"$cc" -shared -o "$out/game.so" "$out"/*.o
rm -f "$out"/*.o "$out"/module.*.c
