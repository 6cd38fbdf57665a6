#!/usr/bin/env bash
# An author goes through the dialogs: properties, panel, a button, a picture, a tag, a hot spot and the parser box.
# A reader then follows the hot spot.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

# in_dialog <title> <text> <key>...: types into the dialog that is opening, and goes on with the keys.
in_dialog() {
  await "$1"
  type_text "$2"
  press "${@:3}"
}
holds() { eventually grep -qF -- "$2" "$1"; }

# Clicks at the start of the editor's first line. Only an editor with a caret refuses a '<', so that shows it has one.
has_caret() {
  xdotool mousemove 325 67 click 1 key less
  is_shown '^Error$'
}

ppmmake red 20 20 | ppmtobmp -quiet >dot.bmp
printf '<FILE TITLE="Desk"><FRAME>seal</FRAME></FILE>' >desk.kdx
folio -userid32767 '!desk.kdx' &
author=$!
await '^Desk$'

press alt+a f
in_dialog 'FILE PROPERTIES' "Bob's" alt+p
# The panel moves to the left, by the radio button of that side.
await 'CONTROL PANEL EDITOR'
type_text 7
click 300 25
press Return
await 'FILE PROPERTIES'
press alt+b
await 'BUTTON EDITOR'
# Paste After by the space bar, which acts at once; its key letter would let the typing overtake it.
press End shift+Tab shift+Tab shift+Tab shift+Tab space
in_dialog 'BUTTON EDITOR' '&Quit' alt+m alt+o
await 'FILE PROPERTIES'
press Return
await "^Bob's$"
holds desk.kdx "XOFS='7'"
holds desk.kdx "LOC='LFT'"
holds desk.kdx "<BUTTON POS='12' SHOW='YSHOW' LABEL='&Quit'"

press alt+a a
in_dialog 'FRAME PROPERTIES' Seals Return
await "^Bob's$"

press alt+a m
eventually has_caret
await '^Error$'
press Return
await "^Bob's$"
press alt+e t
in_dialog 'TAG EDITOR' P Return
await "^Bob's$"
press alt+e i
in_dialog 'INCLUDE ILLUSTRATION' dot.bmp Return
await "^Bob's$"
# Each of the two tags has begun a line.
xdotool mousemove 1000 97 click 3
press alt+e d
in_dialog 'DEFINE HOTSPOT' 'A 3" seal' Return
await "^Bob's$"
press alt+a m
await '^NOTE$'
press alt+y
await "^Bob's$"
holds desk.kdx "<HOTSPOT>seal<action><?display message = 'A 3\" seal'></action></hotspot>"
holds desk.kdx '<P><graphic boardno = "dot.bmp" window = "0,'

press alt+a p Return
in_dialog 'SGMLS PARSER BOX' desk.kdx alt+l
holds "$VORN_HOME/drive_c/VORN/sgmls.out" Seals
press alt+p
holds "$VORN_HOME/drive_c/VORN/sgmls.out" 'no document type declaration'
press Escape
await "^Bob's$"
press alt+d s ctrl+x
ends_with "$author" 0

foliolite -userid32767 '!desk.kdx' &
await "^Bob's$"
press Return
await '^ $'
