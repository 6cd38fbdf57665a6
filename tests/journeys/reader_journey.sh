#!/usr/bin/env bash
# A new user gets from the notice into the guide, asks for help and leaves; then a malformed manual ends the program.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

installation=$VORN_HOME/drive_c/VORN
guide='^Guide to the VORN Reader$'

focus_is() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
another_has_focus() { ! focus_is "$1" && has_focus "$2"; }

# Enter prefers the hot spot under the pointer to the first one.
xdotool mousemove 0 0

folio &
reader=$!
await '^VORN$'
press Return
await '^User +Login$'
type_text nobody
press Return
await 'Login ERROR'
press y
await '^User +Login$'
type_text guest
press Return
await "$guide"
first=$(xdotool getwindowfocus)
press Return

# Help is a second instance, which needs no login and leaves without a question.
press F1
eventually another_has_focus "$first" "$guide"
press ctrl+x
eventually focus_is "$first"

press ctrl+x
await Exiting
press y
ends_with $reader 0
grep -qF 'previousdoc=!c:/VORN/help/reader.kdx!Moving about' "$installation/etc/guest.ini" || fail "the place is not saved"
grep -qF 'c:/VORN/help/reader.kdx Contents' "$installation/etc/guest.hst" || fail "the history is not saved"

# The error lies in a frame that is met only while it is painted.
{
  printf '<FILE TITLE=Broken>\r\n<FRAME>Fine.</FRAME>\r\n<FRAME>\r\n'
  printf '<B>%.0s' {1..17}
  printf '\r\nbehind the error</FRAME></FILE>\r\n'
} >broken.kdx
foliolite -userid1 '!broken.kdx' &
reader=$!
await '^Broken$'
press Right
await 'Processing Error'
press Return
await 'Unrecoverable Error'
press y
await TERMINATING
press Return
ends_with $reader 1
grep -q '^P0007' "$installation/audit.txt" || fail "the audit file lacks the message"
grep -q '^Look around line: 3' "$installation/audit.txt" || fail "the audit file names another line"
[[ $(tail -n 1 "$installation/audit.txt") == '<B>'* ]] || fail "the audit file does not end with the faulty line"
