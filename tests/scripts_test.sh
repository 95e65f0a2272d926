#!/usr/bin/env bash
# scripts_test.sh SOURCE_DIR CORVEL FIXTURE_DIR: ./tvk and cmake/build_game.sh
# with stand-ins for cmake, ctest, the recompilers and the compiler: how many
# jobs they run, the usage, what `./tvk play` checks and builds, and a failed
# game build keeping the old game.
set -uo pipefail
top=$1
corvel=$2
fixtures=$3
unset TVK_JOBS  # each check sets its own
t=$(mktemp -d "${TMPDIR:-/tmp}/tvk-scripts-test.XXXXXX")
trap 'rm -rf "$t"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect_eq() {  # expect_eq WHAT GOT WANT
  [ "$2" = "$3" ] || fail "$1: got '$2', want '$3'"
}
have_taskset=0
taskset -c 0 true 2>/dev/null && have_taskset=1

# ---- the job count ----
jobs_of() { env "$@" bash -c '. "$0/cmake/jobs.sh" && tvk_jobs' "$top"; }
expect_eq "TVK_JOBS=3" "$(jobs_of TVK_JOBS=3)" 3
expect_eq "no TVK_JOBS" "$(jobs_of -u TVK_JOBS)" "$(nproc)"
if [ "$have_taskset" = 1 ]; then
  expect_eq "one processor" "$(jobs_of -u TVK_JOBS taskset -c 0)" 1
  expect_eq "TVK_JOBS over the affinity" "$(jobs_of TVK_JOBS=5 taskset -c 0)" 5
fi
for bad in 0 -1 4x abc 012 99999; do
  if jobs_of TVK_JOBS=$bad >/dev/null 2>&1; then fail "TVK_JOBS=$bad accepted"; fi
done
mem_jobs() { bash -c '. "$0/cmake/jobs.sh" && tvk_mem_jobs "$1" "$2"' "$top" "$@"; }
expect_eq "compiles larger than the memory" "$(mem_jobs 8 $((1 << 60)))" 1
expect_eq "small compiles" "$(mem_jobs 8 1)" 8

# ---- cmake/build_game.sh ----
mkdir -p "$t/bin" "$t/runs"
cat > "$t/bin/trennel" <<'EOF'
#!/bin/sh
echo "$@" > "$(dirname "$0")/trennel.args"
[ "${BAD_EE:-0}" = 1 ] && { echo "trennel: no luck" >&2; exit 1; }
while [ $# -gt 0 ]; do
  case $1 in
    --out) out=$2; shift ;;
    --split) n=$2; shift ;;
    --image-out) printf img > "$2"; shift ;;
    --report) printf '{"entry": "00100000"}\n' > "$2"; shift ;;
  esac
  shift
done
i=0
while [ $i -lt "$n" ]; do : > "${out%.c}.$i.c"; i=$((i + 1)); done
EOF
cat > "$t/bin/quorrel" <<'EOF'
#!/bin/sh
out=$3
for i in 0 1 2 3 4 5; do : > "${out%.c}.$i.c"; done
printf '{}\n' > "$7"
EOF
# A compiler that counts the compiles running beside it (in $RUNS) and writes
# its output; BAD=1 fails every compile.
cat > "$t/bin/cc" <<'EOF'
#!/bin/sh
o=
prev=
for a; do [ "$prev" = -o ] && o=$a; prev=$a; done
case " $* " in *" -shared "*) printf new > "$o"; exit 0 ;; esac
[ "${BAD:-0}" = 1 ] && exit 1
mkdir "$RUNS/$$"
ls "$RUNS" | wc -l >> "$RUNS.counts"
sleep 0.2
: > "$o"
rmdir "$RUNS/$$"
EOF
chmod +x "$t/bin/"*
launch=()
build() {  # build OUT [VAR=VALUE...]: the game build with the stand-ins, through ${launch[@]}
  local out=$1
  shift
  rm -f "$t/runs.counts"
  env CC="$t/bin/cc" RUNS="$t/runs" "$@" "${launch[@]}" "$top/cmake/build_game.sh" "$t/bin/trennel" "$t/bin/quorrel" \
    "$t/disc.iso" "$out" "$top" >"$t/build.out" 2>&1
}
most() { sort -n "$t/runs.counts" | tail -1; }

build "$t/game" TVK_JOBS=2 || fail "build_game.sh failed: $(cat "$t/build.out")"
expect_eq "compiles" "$(wc -l < "$t/runs.counts")" 14
[ "$(most)" -le 2 ] || fail "TVK_JOBS=2 ran $(most) compiles at once"
expect_eq "game folder" "$(cd "$t/game" && ls | tr '\n' ' ')" "game.so image.bin recomp.json vu1.json "
expect_eq "game.so" "$(cat "$t/game/game.so")" new
case " $(cat "$t/bin/trennel.args") " in *" --no-comments "*) ;; *) fail "trennel ran with comments" ;; esac
if [ "$have_taskset" = 1 ]; then
  launch=(taskset -c 0)
  build "$t/game" || fail "build_game.sh failed on one processor"
  launch=()
  expect_eq "compiles at once on one processor" "$(most)" 1
fi

# A failed build keeps the previous game and leaves no half-built folder.
printf old > "$t/game/game.so"
if build "$t/game" BAD=1 TVK_JOBS=2; then fail "a failed compile reported success"; fi
expect_eq "game.so after a failed build" "$(cat "$t/game/game.so")" old
[ ! -e "$t/game.new" ] || fail "the failed build's folder was left behind"
# ... and so does a failed recompiler.
if build "$t/game" TVK_JOBS=2 BAD_EE=1; then fail "a failed recompiler reported success"; fi
expect_eq "game.so after a failed recompiler" "$(cat "$t/game/game.so")" old

# ---- ./tvk ----
# cmake and ctest only record their command lines; the packages read as
# installed and SDL3 as built.
mkdir -p "$t/fake" "$t/cache/tvk"
for tool in cmake ctest; do
  printf '#!/bin/sh\necho "%s $*" >> "%s/calls"\n' "$tool" "$t" > "$t/fake/$tool"
done
printf '#!/bin/sh\nprintf "install ok installed"\n' > "$t/fake/dpkg-query"
chmod +x "$t/fake/"*
eval "$(grep -E '^sdl_(version|sha256|flags)=' "$top/tvk")"
mkdir -p "$t/cache/tvk/sdl3-$sdl_version"
printf 'version=%s\nsha256=%s\nflags=%s\n' "$sdl_version" "$sdl_sha256" "$sdl_flags" \
  > "$t/cache/tvk/sdl3-$sdl_version/.stamp"
tvk() { env PATH="$t/fake:$PATH" XDG_CACHE_HOME="$t/cache" SDL_VIDEO_DRIVER=dummy "$@" "$top/tvk" "${tvk_args[@]}"; }

rm -f "$t/calls"
tvk_args=()
status=0
tvk >"$t/out" 2>&1 || status=$?
expect_eq "./tvk alone: status" "$status" 2
expect_eq "./tvk alone: first line" "$(head -1 "$t/out")" "usage: ./tvk COMMAND"
[ ! -e "$t/calls" ] || fail "./tvk alone ran $(cat "$t/calls")"

rm -f "$t/calls"
tvk_args=(test)
tvk TVK_JOBS=4 >"$t/out" 2>&1 || fail "./tvk test with stand-ins failed: $(cat "$t/out")"
builds=$(grep -c '^cmake --build' "$t/calls")
expect_eq "trees built" "$builds" 3
expect_eq "builds with 4 jobs" "$(grep '^cmake --build' "$t/calls" | grep -c -- ' -j 4$')" "$builds"
expect_eq "configured with warnings as errors" "$(grep '^cmake -S' "$t/calls" | grep -c -- '-DTVK_WERROR=ON')" 3
expect_eq "test runs" "$(grep -c '^ctest' "$t/calls")" 3
while read -r line; do
  n=$(printf '%s\n' "$line" | sed -n 's/.* -j \([0-9]*\).*/\1/p')
  [ -n "$n" ] && [ "$n" -le 4 ] || fail "ctest with more than 4 jobs: $line"
done < <(grep '^ctest' "$t/calls")

# `./tvk play` checks its command line, then the disc with corvel's own check,
# before the game is built. The script runs from a copy of the source tree's
# scripts, where the fake cmake puts the real corvel when it is built.
mkdir -p "$t/top/cmake"
cp "$top/tvk" "$t/top/"
cp "$top/cmake/jobs.sh" "$top/cmake/build_game.sh" "$t/top/cmake/"
cat > "$t/fake/cmake" <<EOF
#!/bin/sh
echo "cmake \$*" >> "$t/calls"
case " \$* " in *" --target "*corvel*) mkdir -p "$t/top/build/release/launcher"
  ln -sf "$corvel" "$t/top/build/release/launcher/corvel" ;; esac
EOF
chmod +x "$t/fake/cmake"
play_case() {  # play_case NAME STATUS LAST_LINE BUILDS ARGS...: status, last line and build targets
  local name=$1 want_status=$2 want_line=$3 want_builds=$4
  shift 4
  rm -f "$t/calls"
  rm -rf "$t/top/build"
  local status=0
  env PATH="$t/fake:$PATH" XDG_CACHE_HOME="$t/cache" SDL_VIDEO_DRIVER=dummy TVK_JOBS=4 "$t/top/tvk" play "$@" \
    >"$t/out" 2>&1 || status=$?
  expect_eq "./tvk play $name: status" "$status" "$want_status"
  [ -z "$want_line" ] || expect_eq "./tvk play $name: last line" "$(tail -1 "$t/out")" "$want_line"
  local builds=""
  [ -e "$t/calls" ] && builds=$(grep '^cmake --build' "$t/calls" | sed 's/^cmake --build [^ ]* --target //; s/ -j 4$//' |
                                tr '\n' '/')
  expect_eq "./tvk play $name: builds" "$builds" "$want_builds"
}
play_case "without the disc" 2 "tvk: no disc image at $t/no-such-disc.iso" "" "$t/no-such-disc.iso"
play_case "with two discs" 2 "tvk: play takes one disc image at most, not 2 arguments: $fixtures/demo.iso x.iso" "" \
  "$fixtures/demo.iso" x.iso
play_case "with another game's disc" 2 \
  "tvk: $fixtures/corvel_other.iso: jeu SLUS_123.45 non pris en charge (attendu: SLPS_999.01, Tavrin Vesk JP)" \
  "corvel/" "$fixtures/corvel_other.iso"
play_case "with a file that is no disc" 2 \
  "tvk: $fixtures/demo.elf: ISO illisible: ce fichier n'est pas une image de disque (trop court)" \
  "corvel/" "$fixtures/demo.elf"
# The disc passes: the tools are built (the fake cmake builds nothing, so the game build fails after).
play_case "with the game's disc" 1 "" "corvel/trennel quorrel halvard corvel fixture_demo_iso/" "$fixtures/demo.iso"
grep -q -- '-DTVK_WERROR' "$t/calls" && fail "./tvk play changed the warning setting"

for help in help --help -h; do
  tvk_args=("$help")
  status=0
  tvk >"$t/out" 2>&1 || status=$?
  expect_eq "./tvk $help: status" "$status" 0
  for c in setup build test play bench fuzz help; do
    grep -q "^  $c " "$t/out" || fail "./tvk $help: no line for $c: $(cat "$t/out")"
  done
done

tvk_args=(build)
status=0
tvk TVK_JOBS=0 >"$t/out" 2>&1 || status=$?
expect_eq "TVK_JOBS=0: status" "$status" 2
expect_eq "TVK_JOBS=0: output" "$(cat "$t/out")" "tvk: TVK_JOBS must be a whole number from 1 to 9999, not '0'"

[ "$failures" = 0 ] && echo "scripts: all checks passed"
exit $(( failures > 0 ))
