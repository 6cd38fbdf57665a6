# shellcheck shell=bash
# An author draws a rectangle and a polygon, reshapes and moves them, gives them actions and saves them.
# A reader then opens the picture file and clicks them: one shows a message, the other leads into a manual.
# shellcheck source=steps.sh
source "$(dirname "$0")/steps.sh"

point_at() { xdotool getwindowfocus mousemove --window %1 "$1" "$2"; }
# A second click at the same place would be the rest of a double click, so the pointer comes from elsewhere.
click_anew() {
  point_at 5 5
  click "$@"
}
# in_dialog <x> <y> <key>...: opens the dialog of the hot spot there, and leaves it with the keys.
in_dialog() {
  click_anew "$1" "$2"
  await 'Hot Spot Information'
  press "${@:3}"
  await PUMP.BMP
}

ppmmake white 500 400 | ppmtobmp -quiet >pump.bmp
echo '<FILE TITLE="Pump Manual"><FRAME>Cover</FRAME><FRAME LABEL="seals">Seals</FRAME></FILE>' >manual.kdx
platemaker pump.bmp &
author=$!
await PUMP.BMP
press alt+e h

point_at 50 70
xdotool mousedown 1
point_at 100 120
xdotool mouseup 1
in_dialog 70 90 alt+r
click_anew 200 150
in_dialog 180 140 alt+m
click_anew 180 340
in_dialog 180 340 H o t alt+i C a u t i o n Return

press alt+e p
click_anew 300 70
click_anew 400 70
click_anew 400 170
click_anew 350 200 3
in_dialog 390 90 alt+r
click_anew 420 190
click_anew 400 170
click_anew 400 370
click_anew 450 250 3
in_dialog 395 300 alt+m
click_anew 445 300
click_anew 445 310
await 'Hot Spot Information'
press alt+a space alt+l
await 'Select Document File Name'
type_text manual
press Return
await 'Select Frame Label'
press Return
await 'Hot Spot Information'
press alt+s
await PUMP.BMP

press Escape
await '^Plateshow$'
press alt+y
await 'Select File to save PIC to'
type_text pump
press Return
ends_with $author 0

plateshow "$PWD/pump.pic" &
reader=$!
await '^ $'
click_anew 70 90
click_anew 190 345
await Caution
press Return
await '^ $'
click_anew 445 300
ends_with $reader 0
await 'Pump Manual'
