#!/usr/bin/env bash
# A picture author gives a scanned page a hot spot that runs a program of this host, chosen from the program list;
# the program has no extension and a blank in its folder's name. It runs when a reader clicks the hot spot in
# plateshow and in magnilens. A second hot spot runs a program whose own name ends in .exe.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

# field <width> <bytes with escapes>: padded with zeros.
field() { { printf '%b' "$2"; head -c "$1" /dev/zero; } | dd bs="$1" count=1 iflag=fullblock status=none; }

jbgtopbm /usr/share/jbigkit-testdata/ccitt1.jbg page.pbm
{
  field 16 'VORN ImageFile'
  printf 'type:     BITMAPlines:%10dppl:%12ddatasize:%7ddate: 0101010101' 2376 1728 $((216 * 2376))
  tail -c $((216 * 2376)) page.pbm
} >page.ras
calspack page.ras letter.g4 >/dev/null

# Each program tells which one ran, with its arguments.
mkdir 'my tools'
for program in 'my rec' 'log it.exe'; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/ran"\n' "$program" "$PWD" >"my tools/$program"
  chmod +x "my tools/$program"
done
ran_is() { [[ $(cat ran 2>/dev/null) == "$1" ]]; }

point_at() { xdotool getwindowfocus mousemove --window %1 "$1" "$2"; }
click_anew() {
  point_at 5 5
  click "$@"
}
# program_hot_spot <x> <y> <to x> <to y> <name typed in the program list>
program_hot_spot() {
  point_at "$1" "$2"
  xdotool mousedown 1
  point_at "$3" "$4"
  xdotool mouseup 1
  click_anew $((($1 + $3) / 2)) $((($2 + $4) / 2))
  await 'Hot Spot Information'
  press alt+o space alt+l
  await 'Select Program Name'
  type_text "$5"
  press Return
  await 'Hot Spot Information'
  press alt+s
  await LETTER.G4
}

platemaker letter.g4 &
author=$!
await LETTER.G4
press alt+e h
program_hot_spot 40 60 400 400 'my tools/my rec'
# The program list opens where the last choice was made.
program_hot_spot 500 60 800 400 'log it'
press alt+f a
await 'Select File to save PIC to'
type_text ../letter
press Return
await LETTER.G4
press Escape
ends_with $author 0

plateshow "$PWD/letter.pic" &
reader=$!
await '^ $'
click_anew 200 200
eventually ran_is 'my rec '
click_anew 600 200
eventually ran_is $'my rec \nlog it.exe '
press Escape
ends_with $reader 0

rm ran
magnilens letter.pic &
viewer=$!
await '^ $'
# The whole page is shown in the middle of the window, a third of its size.
click_anew 430 110
eventually ran_is 'my rec '
press Escape
ends_with $viewer 0
