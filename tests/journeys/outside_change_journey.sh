#!/usr/bin/env bash
# Another program rewrites a manual after the author's change: Save and both answers of the exit question ask first,
# and each answer does what it says. Then another user puts a link to the author's profile in the place of a manual
# that the author has open, and the author's change is refused.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

# manual <title> <label>...: a document of one short frame for each label.
manual() {
  printf '<FILE TITLE="%s">\r\n' "$1"
  shift
  for label; do printf '<FRAME LABEL="%s">\r\n%s\r\n</FRAME>\r\n' "$label" "$label"; done
  printf '</FILE>\r\n'
}
holds() { cmp "$1" <(manual "${@:2}"); }

# next_box <box that has the keyboard>: until another box of the same caption has it.
next_box() { eventually focus_moved_from "$1" '^Warning$'; }

manual Pump one two three four >pump.kdx
folio -userid32767 '!pump.kdx!two' &
author=$!
await '^Pump$'

# Save, after another program wrote the file in place.
press alt+a u
eventually holds pump.kdx Pump one three four
manual Pump theirs >pump.kdx
press alt+d s
await '^Warning$'
press alt+n
await '^Pump$'
holds pump.kdx Pump theirs || fail "No to the question overwrote the other program's text"
holds pump.BKP Pump one two three four || fail "No to the question lost the backup"
press alt+d s
await '^Warning$'
press alt+y
await '^Pump$'
eventually holds pump.kdx Pump one three four
eventually test ! -e pump.BKP

# Exit, after another program wrote the file in place: Yes to saving, then No to overwriting, keeps the program.
press alt+a u
eventually holds pump.kdx Pump three four
manual Pump later >pump.kdx
press ctrl+x
await '^Warning$'
question=$(xdotool getwindowfocus)
press alt+y
next_box "$question"
press alt+n
await '^Pump$'
kill -0 "$author" || fail "the program ended though the author kept the changes"
holds pump.kdx Pump later || fail "No to the question overwrote the other program's text"

# No to saving, then Yes to overwriting, puts the manual back as it was before the changes.
press ctrl+x
await '^Warning$'
question=$(xdotool getwindowfocus)
press alt+n
next_box "$question"
press alt+y
ends_with "$author" 0
holds pump.kdx Pump one three four || fail "the backup did not come back"
[[ ! -e pump.BKP ]] || fail "the backup stayed"

# Another user, who may write the shared folder, puts a link in the place of a manual that the author has open.
other_user=()
if ((EUID == 0)) && command -v setpriv >/dev/null; then
  other_user=(setpriv --reuid=65532 --regid=65532 --clear-groups)
  chmod o+x .
fi
mkdir -m 0777 shared
manual Shared one two >shared/D.kdx
printf "alias ls='ls -F'\n" >profile
cp profile profile.before
folio -userid32767 '!shared/D.kdx' &
author=$!
await '^Shared$'
"${other_user[@]}" ln -s "$PWD/profile" shared/D.new
"${other_user[@]}" mv -T shared/D.new shared/D.kdx
press alt+a u
await '^Warning$'
press Return
await '^Shared$'
cmp profile profile.before || fail "the profile was written"
[[ -L shared/D.kdx && ! -e shared/D.BKP ]] || fail "the link was replaced or the profile copied"
press ctrl+x
ends_with "$author" 0
