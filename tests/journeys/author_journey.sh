#!/usr/bin/env bash
# An author starts a document, types into it, divides it into frames, saves it, and later thinks better of a change.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

# holds <file> <bytes with escapes>: from its first frame on.
holds() { cmp <(sed -n '/<FRAME/,$p' "$1") <(printf '%b' "$2"); }

# Clicks at the end of the editor's second line. Only an editor with a caret refuses a '<', so that shows it has one.
has_caret() {
  xdotool mousemove 1000 82 click 1 key less
  is_shown '^Error$'
}

printf '<FILE TITLE="Desk"><FRAME></FRAME></FILE>' >desk.kdx
folio -userid32767 '!desk.kdx' &
author=$!
await '^Desk$'

press alt+d n
await 'FILE PROPERTIES'
press Escape
await '^untitled$'

press alt+a m
eventually has_caret
await '^Error$'
press Return
await '^untitled$'
press Return
type_text 'Close the valvv'
press BackSpace
type_text $'e.\tCaf'
press dead_acute e Return
type_text 'Drain the pump.'
press Home alt+e b
press alt+a m
await '^NOTE$'
press alt+y
await '^untitled$'

first="<FRAME LABEL='FRAME_1'>\r\nUse the Authoring, Frame Properties menu option to set FRAME parameters\r\n"
first+='Close the valve.\tCaf\xe9\r\n\r\n</FRAME>\r\n\r\n'
second='<FRAME LABEL="FRAME_2">Drain the pump.\r\n</FRAME>\n'
eventually holds untitled.kdx "$first$second</FILE>\r\n"

press alt+d a
await 'Save Document as'
type_text pump
press Return
await '^untitled$'
eventually cmp untitled.kdx pump.kdx

press alt+a u
eventually holds pump.kdx "$second</FILE>\r\n"
cmp untitled.kdx pump.BKP

press ctrl+x
await '^Warning$'
press alt+n
ends_with "$author" 0
cmp untitled.kdx pump.kdx || fail "No did not bring the saved document back"
[[ ! -e pump.BKP ]] || fail "the backup stayed"
