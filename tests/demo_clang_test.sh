#!/usr/bin/env bash
# demo_clang_test.sh SOURCE_DIR TRENNEL QUORREL HALVARD CLANG FIXTURE_DIR: the demo
# disc's game built by cmake/build_game.sh with clang (the shipped compiler is
# clang-based, and the launcher's cc may be clang) runs in halvard and leaves
# the same picture as the fixture's build with the tree's C compiler.
set -uo pipefail
top=$1 trennel=$2 quorrel=$3 halvard=$4 clang=$5 fixtures=$6
t=$(mktemp -d "${TMPDIR:-/tmp}/tvk-demo-clang.XXXXXX")
trap 'rm -rf "$t"' EXIT

if ! CC=$clang bash "$top/cmake/build_game.sh" "$trennel" "$quorrel" "$fixtures/demo.iso" "$t/game" "$top" \
    >"$t/build.log" 2>&1; then
  grep -m 3 -i "error" "$t/build.log" >&2
  echo "FAIL: the demo does not build with $clang" >&2
  exit 1
fi

run() {  # run GAME_DIR PICTURE: 300 vblanks with the CPU renderer
  local entry
  entry=$(sed -n 's/.*"entry": *"\([0-9a-fA-Fx]*\)".*/\1/p' "$1/recomp.json" | head -1)
  rm -rf "$t/cards"
  SDL_VIDEO_DRIVER=dummy SDL_AUDIO_DRIVER=dummy PS2_RUNNER_HOLD=0 PS2_RUNNER_PACE=0 PS2_RUNNER_PROFILE=off \
    PS2_RUNNER_RENDERER=cpu PS2_RUNNER_INPUT=0 PS2_RUNNER_VBLANKS=300 PS2_RUNNER_DISPLAY="$t/display.ini" \
    PS2_RUNNER_MC_DIR="$t/cards" PS2_RUNNER_ISO="$fixtures/demo.iso" PS2_RUNNER_GAMELIB="$1/game.so" \
    "$halvard" "$1/image.bin" "$entry" "$2" >"$2.log" 2>&1
  echo $?
}

status_clang=$(run "$t/game" "$t/clang.ppm")
status_cc=$(run "$fixtures/demo_game" "$t/cc.ppm")
# 6: the vblank limit was reached
if [ "$status_clang" != 6 ] || [ "$status_cc" != 6 ]; then
  echo "FAIL: halvard exit $status_clang with the clang build, $status_cc with the other" >&2
  tail -3 "$t/clang.ppm.log" >&2
  exit 1
fi
if ! cmp -s "$t/clang.ppm" "$t/cc.ppm"; then
  echo "FAIL: the clang build's last picture differs" >&2
  exit 1
fi
echo "the clang build runs and draws the same picture"
