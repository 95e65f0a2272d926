#!/bin/sh
# xorriso_quiet.sh XORRISO ARGS...: xorriso without its start-up banner; what it
# writes on standard error is shown only when it fails.
xorriso=$1
shift
err=$(mktemp) || exit 1
trap 'rm -f "$err"' EXIT
status=0
"$xorriso" "$@" 2>"$err" || status=$?
[ "$status" -eq 0 ] || cat "$err" >&2
exit "$status"
