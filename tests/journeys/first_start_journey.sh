# shellcheck shell=bash
# A newcomer's first start finds too little room for the home: the reader says so and ends, and the next start sets the
# home up whole.
# shellcheck source=steps.sh
source "$(dirname "$0")/steps.sh"

(
  trap '' XFSZ
  ulimit -f 16
  exec folio -userid32767
) &
reader=$!
await '^VORN$'
press Return
ends_with $reader 1

folio -userid32767 &
reader=$!
await 'Guide to the VORN Reader'
[[ -f $VORN_HOME/drive_c/VORN/help/reader.kdx ]] || fail 'the guide was not set up'
press ctrl+x
ends_with $reader 0
