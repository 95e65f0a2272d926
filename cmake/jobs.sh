# Sourced by tvk and build_game.sh: how many jobs run at once.

# tvk_jobs: TVK_JOBS when set, else the processors this process may run on
# (nproc follows the CPU affinity, so `taskset -c 0-3 ./tvk test` uses 4).
tvk_jobs() {
  local n=${TVK_JOBS:-}
  if [ -n "$n" ]; then
    case "$n" in
      *[!0-9]* | 0*) echo "tvk: TVK_JOBS must be a whole number from 1 to 9999, not '$n'" >&2; return 1 ;;
    esac
    [ "${#n}" -le 4 ] || { echo "tvk: TVK_JOBS must be a whole number from 1 to 9999, not '$n'" >&2; return 1; }
    printf '%s\n' "$n"
    return 0
  fi
  n=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 1)
  [ "$n" -ge 1 ] 2>/dev/null || n=1
  printf '%s\n' "$n"
}

# tvk_mem_jobs JOBS BYTES_EACH: JOBS, fewer when that many compiles of BYTES_EACH
# would not fit the memory available now (at least 1).
tvk_mem_jobs() {
  local jobs=$1 each=$2 avail
  avail=$(awk '/^MemAvailable:/ {print $2; exit}' /proc/meminfo 2>/dev/null || true)
  if [ -n "$avail" ] && [ "$each" -gt 0 ]; then
    local fit=$(( avail * 1024 / each ))
    [ "$fit" -lt 1 ] && fit=1
    [ "$fit" -lt "$jobs" ] && jobs=$fit
  fi
  printf '%s\n' "$jobs"
}
