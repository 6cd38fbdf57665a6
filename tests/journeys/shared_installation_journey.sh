#!/usr/bin/env bash
# Two users share one installation: the first writes a public note into a folder of their group, and the second, who
# maps the first one's C: and belongs to the group, adds one to the same file without being told that it is read-only.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

needs_root_for_a_second_user
readers=65533 second=65534
installation=$VORN_HOME/drive_c/VORN
guide='^Guide to the VORN Reader$'

# write_public_note <text>: in the notes dialog of the reader that has the keyboard, which closes after the save.
write_public_note() {
  press ctrl+n
  await '^User Defined Note'
  click 300 130
  press ctrl+a
  type_text "$1"
  press alt+a
  await "$guide"
}

# mode_of <file>: its mode, owner and group.
mode_of() { stat -c '%a %u %g' "$1"; }

folio -userid32767 '!C:/VORN/help/reader.kdx' &
first=$!
await "$guide"
# The one who shares the installation gives its folders to the group.
chgrp "$readers" "$installation/etc"
chmod 2775 "$installation/etc"
write_public_note 'The seal of pump 4 leaks.'
[[ $(mode_of "$installation/etc/Public.udn") == "664 0 $readers" ]] || fail "the public notes are $(mode_of "$installation/etc/Public.udn")"
press ctrl+x
ends_with $first 0

# The second user's own home, whose C: is the first one's.
other=$HOME/second
mkdir -p "$other/vorn"
sed "s|^C=.*|C=$VORN_HOME/drive_c|" "$VORN_HOME/win.ini" >"$other/vorn/win.ini"
chown -R "$second:$second" "$other"
chmod o+x "$HOME" "$VORN_HOME" "$VORN_HOME/drive_c" "$installation"
HOME=$other VORN_HOME=$other/vorn XDG_RUNTIME_DIR=$other \
  setpriv --reuid=$second --regid=$second --groups=$readers dbus-run-session -- folio -userid32767 '!C:/VORN/help/reader.kdx' &
reader=$!
await "$guide"
write_public_note 'Confirmed: it leaks at the shaft.'
is_gone 'Processing Error' || fail "the second user was refused"
grep -qa 'pump 4 leaks' "$installation/etc/Public.udn" || fail "the first note is lost"
grep -qa 'at the shaft' "$installation/etc/Public.udn" || fail "the second note is not there"
[[ $(mode_of "$installation/etc/Public.udn") == "664 0 $readers" ]] || fail "the public notes became $(mode_of "$installation/etc/Public.udn")"
press ctrl+x
ends_with $reader 0
