#!/usr/bin/env bash
# A printout that the disk cannot hold is reported by the document reader and by the picture viewers, and the last
# printout stays as it was, with no part of the new one beside it.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

printf '<FILE TITLE="Pump Manual"><FRAME TITLE="Seals">%s</FRAME></FILE>' "$(printf 'Check the seals. %.0s' {1..200})" \
  >manual.kdx
ppmmake white 500 400 | ppmtobmp -quiet >pump.bmp
echo 'the last printout' >print.pdf
cp print.pdf before.pdf

nothing_left() {
  cmp -s print.pdf before.pdf || fail 'the last printout was lost'
  [[ -z $(find . -maxdepth 1 -name '.vorn-*') ]] || fail 'a part of the printout was left'
}

# print_under_limit <title of the program's window> <key that prints> <title of the box> <program and arguments>...
print_under_limit() {
  local window=$1 key=$2 box=$3
  shift 3
  (
    trap '' XFSZ
    ulimit -f 4
    exec "$@"
  ) &
  program=$!
  await "$window"
  press "$key"
  await '^Print$'
  local dialog
  dialog=$(xdotool getwindowfocus)
  press Return
  # The print dialog asks before it replaces a file.
  eventually focus_moved_from "$dialog" 'Print$|exists'
  press alt+y
  await "$box"
  nothing_left
  press Return
  await "$window"
}

# The first run sets up the home, whose files the limit would not let through.
folio -userid32767 '!manual.kdx' &
program=$!
await '^Pump Manual$'
press ctrl+x
ends_with "$program" 0

print_under_limit '^Pump Manual$' ctrl+p '^Print Error$' folio -userid32767 '!manual.kdx'
press ctrl+x
ends_with "$program" 0

for viewer in plateshow platemaker; do
  print_under_limit '^PUMP.BMP$' ctrl+r '^Plateshow$' "$viewer" pump.bmp
  press Escape
  ends_with "$program" 0
done
