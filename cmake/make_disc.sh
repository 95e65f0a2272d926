#!/usr/bin/env bash
# make_disc.sh OUT.iso PROGRAM.elf VOLUME BOOT2 [EXTRA FILES...]
set -euo pipefail
out=$1 elf=$2 vol=$3 boot2=$4
shift 4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
printf 'BOOT2 = %s\r\nVER = 1.00\r\nVMODE = NTSC\r\n' "$boot2" > "$root/SYSTEM.CNF"
cp "$elf" "$root/SLPS_999.01"
for f in "$@"; do cp -r "$f" "$root/"; done
rm -f "$out"
xorriso -as mkisofs -quiet -iso-level 1 --norock -V "$vol" -o "$out" "$root" >/dev/null 2>&1 \
  || { echo "xorriso failed for $out" >&2; exit 1; }
