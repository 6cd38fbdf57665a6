#!/usr/bin/env bash
# Names as users have them: a note saved and removed in the shipped guide, whose path has capitals; the system editor
# given a document whose name holds quotes and blanks; two logins that differ only in case, each with notes of its
# own; and a login that would take the notes that every reader shares.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

installation=$VORN_HOME/drive_c/VORN
guide='^Guide to the VORN Reader$'

# login <name>: from the start of the reader to its first page.
login() {
  folio &
  reader=$!
  await '^VORN$'
  press Return
  await '^User +Login$'
  type_text "$1"
  press Return
}
leave() {
  press ctrl+x
  await Exiting
  press n
  ends_with "$reader" 0
}
# write_note <text>: saves it as a private note of the frame.
write_note() {
  press ctrl+n
  await 'User Defined Note'
  type_text "$1"
  press alt+n
  await "$guide"
}
count_of() { od -A n -t u4 -N 4 "$installation/etc/$1" | tr -d ' '; }

login guest
await "$guide"
write_note "first"
[[ $(count_of guest.udn) == 1 ]] || fail "the note is not saved"
press ctrl+n
await 'User Defined Note'
press alt+r
await 'Remove User Defined Note'
press Return
await "$guide"
[[ $(count_of guest.udn) == 0 ]] || fail "the note saved in this run is not removed"
leave

printf '#!/bin/sh\nprintf "[%%s]\\n" "$@" >"%s/edited"\n' "$PWD" >editor
chmod +x editor
name="a\" \"+:call system('touch X')\" \"b.kdx"
printf '<FILE TITLE="Quoted"><FRAME></FRAME></FILE>' >"$name"
EDITOR=$PWD/editor folio -userid32767 "!$name" &
author=$!
await '^Quoted$'
press alt+a e
eventually test -s edited
[[ $(cat edited) == "[$PWD/$name]" ]] || fail "the editor got $(cat edited)"
press ctrl+x
ends_with "$author" 0

printf 'bob::1:0:::\r\nBob::1:0:::\r\npublic::1:0:::\r\n' >>"$installation/etc/passwd"
login public
await 'User Login ERROR!'
press Return
await '^User +Login$'
press ctrl+a
type_text bob
press Return
await "$guide"
write_note "lower"
leave

login Bob
await "$guide"
write_note "upper"
leave
grep -qa lower "$installation/etc/bob.udn" && ! grep -qa upper "$installation/etc/bob.udn" || fail "bob's notes"
grep -qa upper "$installation/etc/Bob.udn" && ! grep -qa lower "$installation/etc/Bob.udn" || fail "Bob's notes"

# A name that the suite cannot spell, and a relative name in a folder that no drive can name, open nothing else.
printf '<FILE TITLE="Elsewhere"><FRAME></FRAME></FILE>' >"$VORN_HOME/drive_c/doc.kdx"
folio -userid32767 '!日本.kdx' &
author=$!
await '^VORN$'
press Return
ends_with "$author" 1
mkdir '日本' && cd '日本'
printf '<FILE TITLE="Here"><FRAME></FRAME></FILE>' >doc.kdx
folio -userid32767 '!doc.kdx' &
author=$!
await '^VORN$'
press Return
ends_with "$author" 1
# A name with a leading dash is the name that the viewer opens, not an option.
plateshow -doc.bmp &
viewer=$!
await '^VORN$'
press Return
ends_with "$viewer" 1
