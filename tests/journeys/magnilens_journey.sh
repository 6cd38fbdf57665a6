#!/usr/bin/env bash
# A technician opens a scanned page, follows its hot spots, marks a place, turns the page and comes back.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

# field <width> <bytes with escapes>: padded with zeros.
field() { { printf '%b' "$2"; head -c "$1" /dev/zero; } | dd bs="$1" count=1 iflag=fullblock status=none; }

# pack_page <number of the CCITT reference page> <file>
pack_page() {
  jbgtopbm "/usr/share/jbigkit-testdata/ccitt$1.jbg" page.pbm
  {
    field 16 'VORN ImageFile'
    printf 'type:     BITMAPlines:%10dppl:%12ddatasize:%7ddate: 0101010101' 2376 1728 $((216 * 2376))
    tail -c $((216 * 2376)) page.pbm
  } >page.ras
  calspack page.ras "$2" >/dev/null
}

# picture_file <page> <title> <next page>: with one message hot spot from (256, 256) to (768, 512).
picture_file() {
  field 7 PIC1.1; field 129 "$1"; field 10 '\x01'; field 110 "$2"
  field 12 '\xe2\x0b\x02'; field 24 '\x00\x01\x00\x03'; field 24 '\x00\x01\x00\x02'
  field 51 'Letterhead'; field 500 'The sender of the letter'
  field 68 "$3"
}

# A message box, unlike the progress dialog of the same title, keeps one size.
box_after_print() {
  focus_moved_from "$1" '^Magnilens$' && xprop -id "$(xdotool getwindowfocus)" WM_NORMAL_HINTS | grep -q 'maximum size'
}

drag() { xdotool getwindowfocus mousemove --window %1 "$1" "$2" mousedown 1 mousemove --window %1 "$3" "$4" mouseup 1; }

pack_page 1 letter.g4
pack_page 2 circuit.g4
picture_file letter.g4 'The letter' 'circuit.g4 -CTR' >letter.pic
markers=$VORN_HOME/drive_c/VORN/etc/MKR0000

magnilens &
viewer=$!
await '^Magnilens$'
press alt+f o
await 'Select Graphics File'
type_text letter.pic
press Return
await 'The letter'

press Return
await Letterhead
press Return
await 'The letter'

press F2 a
drag 600 400 700 500
eventually test -s "$markers"

# A closer look goes to paper.
press plus
press alt+p c
await '^Print$'
press Return
eventually test -s print.pdf
await 'The letter'
pdftotext print.pdf - | grep -q '^Image Title: *The letter$' || fail 'the printout has no title'

press n
await '^Magnilens$'
press alt+h
await History
press Return
await 'The letter'
press Escape
ends_with $viewer 0

# The marker is there again for the same file by its host path.
magnilens "$PWD/letter.pic" -UL &
viewer=$!
await 'The letter'
press F2 r
eventually test ! -e "$markers"
press x
ends_with $viewer 0

# A printout that the disk cannot hold is reported, and the last one stays as it was.
cp print.pdf before.pdf
(
  trap '' XFSZ
  ulimit -f 8
  exec magnilens letter.g4
) &
viewer=$!
await '^Magnilens$'
main=$(xdotool getwindowfocus)
press alt+p e
await '^Print$'
dialog=$(xdotool getwindowfocus)
press Return
# The print dialog asks before it replaces a file.
eventually focus_moved_from "$dialog" '^Print$'
press alt+y
eventually box_after_print "$main"
cmp -s print.pdf before.pdf || fail 'the last printout was lost'
[[ -z $(find . -maxdepth 1 -name '.vorn-*') ]] || fail 'a part of the printout was left'
press Return
eventually focus_is "$main"
[[ -z $(find . -maxdepth 1 -name '.vorn-*') ]] || fail 'a part of the printout was left'
press Escape
ends_with $viewer 0
