#!/usr/bin/env bash
# A test stand steers the reader with gdbus and xclip, while a technician searches in it.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

dde() { gdbus call --session --dest org.vorn.HALDREN --object-path /Dde --method "org.vorn.Dde.$1" "${@:2}"; }
initiate() { dde Initiate HALDREN '' | sed -E 's/.* ([0-9]+),.*/\1/'; }
# answers <true or false> <method> <argument>...
answers() { [[ $(dde "${@:2}") == "($1,)" ]]; }
expect() { answers "$@" || fail "not $*"; }

clipboard_holds() { [[ $(xclip -selection clipboard -out) == "$1" ]]; }
copy() {
  printf %s "$1" | xclip -selection clipboard >/dev/null 2>&1
  eventually clipboard_holds "$1"
}

echo "<FILE TITLE='Pump manual' DOMAIN=all.lst><FRAME><P>Check the oil.</P></FRAME></FILE>" >pump.kdx
echo "<FILE TITLE='Valve manual'><FRAME></FRAME><FRAME><P>Fit a new seal.</P></FRAME></FILE>" >valve.kdx
printf '%s\n' pump.kdx valve.kdx >all.lst
mkdir -p "$VORN_HOME"
printf '[Server]\r\nDdeTimeOut=5000\r\n' >"$VORN_HOME/server.ini"

is_running() { [[ $(cat "/proc/$(xdotool getwindowfocus getwindowpid)/comm") == "$1" ]]; }

folio -userid32767 '!valve.kdx' &
first=$!
await 'Valve manual'
gdbus wait --session --timeout 60 org.vorn.HALDREN
gdbus monitor --session --dest org.vorn.HALDREN >signals &
eventually grep -q 'is owned by' signals

[[ $(dde Initiate HALDREN System) == "(uint32 0,)" ]] || fail 'a conversation with a topic was accepted'
talk=$(initiate)
expect true Advise "$talk" OPENDOC false false
copy 'pump.kdx!#1'
expect false Poke "$talk" OPENDOC 2
expect true Poke "$talk" OPENDOC 1
await 'Pump manual'
eventually grep -qF "'Item3', uint32 1, ' \r\n', false" signals

# A text of megabytes is no reference: it is turned away at once, and the reader goes on answering.
head -c 2000000 /dev/zero | tr '\0' x >long.txt
xclip -selection clipboard <long.txt >/dev/null 2>&1
clipboard_is_long() { [[ $(xclip -selection clipboard -out | wc -c) == 2000000 ]]; }
eventually clipboard_is_long
expect false Poke "$talk" OPENDOC 1
[[ $(timeout 1 gdbus call --session --dest org.vorn.HALDREN --object-path /Dde --method org.vorn.Dde.Initiate HALDREN '') =~ ^\(uint32\ [1-9] ]] ||
  fail 'no answer within a second'
await 'Pump manual'

# The reader is the technician's for as long as the dialog is open.
press ctrl+s
await '^Search$'
expect false Poke "$talk" OPENDOC 1
type_text 'new seal'
press Tab Tab Down Return
eventually grep -q valve.kdx "$VORN_HOME/drive_c/VORN/TEMP.SRH"
press alt+g
await 'Valve manual'

# A text from outside has working hot spots.
copy '<P><HOTSPOT>!pump.kdx</HOTSPOT></P>'
expect true Poke "$talk" LOADFRAME 1
press Return
await 'Pump manual'

# Data on a link that wants an acknowledgement waits for it, and is reported once the time-out has passed.
expect true Advise "$talk" RELOADDOC true false
sed -i 's/Pump manual/Pump manual, second edition/' pump.kdx
expect true Poke "$talk" RELOADDOC 1
eventually grep -qF "'Item3', uint32 1, ' \r\n', true" signals
expect true Acknowledge "$talk" true
expect false Acknowledge "$talk" true
await 'Pump manual, second edition'
expect true Poke "$talk" RELOADDOC 1
await '^Error$'
press Return
await 'Pump manual, second edition'
expect true Unadvise "$talk" RELOADDOC
expect false Unadvise "$talk" RELOADDOC

copy C:/VORN/sample/sheet.pic
expect true Poke "$talk" LOADPICTURE 1
eventually is_running plateshow
press ctrl+x
await 'Pump manual'

# No answer waits for a box, and the boxes come one after the other.
expect true Execute "$talk" 'open sesame'
expect true Request "$talk" USERRESPONSE 1
eventually grep -qF 'Hello there.' signals
await 'Server Received Execute Command'
press Return
await DDEWndProc
press Return
await 'Pump manual'
! dde Poke "$talk" 2>/dev/null || fail 'a call that lacks arguments was answered'
expect true Terminate "$talk"
expect false Poke "$talk" USERRESPONSE 1

# The next instance takes over the name when the first one ends.
foliolite -userid32767 '!valve.kdx' &
second=$!
await 'Valve manual'
xdotool search --onlyvisible --name 'Pump manual' windowactivate --sync
press ctrl+x
ends_with $first 0
[[ ! -e $VORN_HOME/drive_c/VORN/TEMP.SRH ]] || fail 'the hit file stayed behind'
gdbus wait --session --timeout 60 org.vorn.HALDREN
copy pump.kdx
expect true Poke "$(initiate)" OPENDOC 1
await 'Pump manual'
press ctrl+x
ends_with $second 0

DBUS_SESSION_BUS_ADDRESS=unix:path=$PWD/no-bus foliolite -userid32767 '!valve.kdx' &
await 'Valve manual'
press ctrl+x
ends_with $! 0
