#!/usr/bin/env bash
# Faulty manuals and pictures raise their reports while a window is being set up; each is answered, one after the
# other, and the program goes on.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

installation=$VORN_HOME/drive_c/VORN

# answer <count> <caption> <title of the main window>: each box in turn, and then there is none.
answer() {
  local box
  for ((box = 1; box <= $1; box++)); do
    await "$2"
    press Return
  done
  await "$3"
  is_gone "$2" || fail "a box more than $1"
}

# still_running <process>: it answers and can be ended.
still_running() {
  kill -0 "$1" || fail 'the program has ended'
  press ctrl+x
  ends_with "$1" 0
}

# Panel buttons of the document.
printf '<FILE TITLE="Crash">\r\n<BUTTON POS=1 BITFILE="gone1.bmp">\r\n<BUTTON POS=2 BITFILE="gone2.bmp">\r\n<FRAME LABEL="One">\r\nText\r\n</FRAME>\r\n</FILE>\r\n' >crash2.kdx
folio -userid32767 '!crash2.kdx!One' &
answer 2 'Processing Error' '^Crash$'
still_running $!

# The default buttons.
sed -i 's|^BitmapDir=.*|BitmapDir=C:/VORN/noicons|' "$installation/etc/vorn.ini"
foliolite -userid32767 '!crash2.kdx!One' &
answer 11 'Processing Error' '^Crash$'
still_running $!
sed -i 's|^BitmapDir=.*|BitmapDir=C:/VORN/icons|' "$installation/etc/vorn.ini"

# Style sheets, pictures in frames and page images, at the start and on the way to the next frame.
{
  printf '<FILE TITLE=Faulty>\r\n'
  printf '<FRAME LABEL=one STYLE=none.sty IMAGE=gone.g4><P>One</P><GRAPHIC BOARDNO=gone.pcx></FRAME>\r\n'
  printf '<FRAME LABEL=two STYLE=none.sty IMAGE=gone.g4><P>Two</P><GRAPHIC BOARDNO=gone.pcx></FRAME></FILE>\r\n'
} >faulty.kdx
folio -userid32767 '!faulty.kdx' &
reader=$!
answer 2 'Processing Error' '^Faulty$'
press alt+o p
answer 1 'Processing Error' '^Faulty$'
press Right
answer 3 'Processing Error' '^Faulty$'
still_running $reader

# The panel settings of the file tag, raised as the document replaces the one shown.
printf '<FILE TITLE=Deep LOC=TOP DEPTH=99><FRAME><P>One</P></FRAME><FRAME LABEL=two><P>Two</P></FRAME></FILE>\r\n' >deep.kdx
printf '<FILE TITLE=Start><FRAME><P><HOTSPOT>!deep.kdx!two</HOTSPOT></P></FRAME></FILE>\r\n' >start.kdx
folio -userid32767 '!start.kdx' &
reader=$!
await '^Start$'
press Return
answer 1 '\.\.\.Error\.\.\.' '^Deep$'
still_running $reader

# The viewers' first load.
head -c 3000 "$installation/sample/sheet.cal" >trunc.cal
platemaker trunc.cal &
viewer=$!
answer 1 '^ $' TRUNC.CAL
# The window stays on the screen, and Save writes where it is.
press alt+f s
eventually test -s untitled.pic
[[ $(od -A n -t d2 -j 138 -N 4 untitled.pic | xargs) == '0 0' ]] || fail "the place saved is $(od -A n -t d2 -j 138 -N 4 untitled.pic)"
still_running $viewer

magnilens gone.g4 &
answer 1 'Processing Error' '^Magnilens$'
still_running $!

plateshow gone.pcx &
viewer=$!
await 'Processing Error'
press Return
ends_with $viewer 3
