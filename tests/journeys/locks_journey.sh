#!/usr/bin/env bash
# Two users share one installation. What the other one keeps locked fails a step within seconds, with a window that
# says so meanwhile, and loses nothing; the markers that both place on one page are both kept.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

needs_root_for_a_second_user
readers=65533 second=65534
installation=$VORN_HOME/drive_c/VORN
guide='^Guide to the VORN Reader$'
sheet='^CP-40 assembly drawing$'

# hold <flock option> <path>: the second user keeps the lock until release. In a group of its own, which release ends
# with the sleep that holds the lock too.
hold() {
  setsid setpriv --reuid=$second --regid=$second --clear-groups flock "$1" "$2" sleep 600 &
  holder=$!
  eventually bash -c "! flock -n -x '$2' true"
}
release() {
  kill -- "-$holder"
  wait "$holder" || true
}

# holds_markers <count>: the sheet's marker file holds so many.
holds_markers() {
  local file=$installation/etc/MKR0000
  [[ -e $file ]] && (($(($(stat -c %s "$file") - 4)) / 8 == $1))
}

# add_marker <window> <x> <y>: drags a marker in the page of that window, raised over the other one.
add_marker() {
  xdotool windowraise "$1" windowfocus --sync "$1"
  press F2 a
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1 mousemove --window "$1" $(($2 + 80)) $(($3 + 60)) mouseup 1
}

folio -userid32767 '!C:/VORN/help/reader.kdx' &
reader=$!
await "$guide"
# The one who shares the installation gives its folders and the marker registry to the group.
chgrp -R "$readers" "$installation/etc" "$installation/reports"
chmod 2775 "$installation/etc" "$installation/reports"
chmod g+w "$installation/etc/vorn.ini"
chmod o+x "$HOME" "$VORN_HOME" "$VORN_HOME/drive_c" "$installation"
chmod o+r "$installation/etc"

# A public note while the other user keeps the notes' folder locked.
hold -x "$installation/etc"
press ctrl+n
await '^User Defined Note'
type_text 'The seal of pump 4 leaks.'
start=$SECONDS
press alt+a
await '^File in Use$'
await '^Processing Error$'
((SECONDS - start < 6)) || fail "the note waited $((SECONDS - start)) seconds"
press Return
await '^User Defined Note'
release
press alt+a
await "$guide"
grep -qa 'pump 4 leaks' "$installation/etc/Public.udn" || fail "the note was lost"

# A problem report while the other user reads the log.
printf '' >>"$installation/reports/PROBLOG.RPT"
chmod o+r "$installation/reports" "$installation/reports/PROBLOG.RPT"
hold -s "$installation/reports/PROBLOG.RPT"
press ctrl+r
await '^Problem Reporting Form$'
press Tab
type_text 'Torque value missing'
press alt+o
await '^ERROR$'
press Return
await '^Problem Reporting Form$'
release
press alt+o
await "$guide"
grep -qa 'Torque value missing' "$installation/reports/PROBLOG.RPT" || fail "the report was lost"
press ctrl+x
ends_with $reader 0

# A start while the other user keeps the home locked: its set-up says so within seconds, and the reader opens.
chmod o+r "$VORN_HOME"
hold -x "$VORN_HOME"
folio -userid32767 '!C:/VORN/help/reader.kdx' &
reader=$!
await '^VORN$'
press Return
await "$guide"
release
press ctrl+x
ends_with $reader 0

# Both users open the sheet, then each places a marker on it. The second one's drives name it otherwise.
magnilens "$installation/sample/sheet.pic" &
first=$!
await "$sheet"
mine=$(xdotool getwindowfocus)
other=$HOME/second
mkdir -p "$other/vorn"
sed "s|^C=.*|C=$VORN_HOME/drive_c|" "$VORN_HOME/win.ini" >"$other/vorn/win.ini"
chown -R "$second:$second" "$other"
HOME=$other VORN_HOME=$other/vorn XDG_RUNTIME_DIR=$other setpriv --reuid=$second --regid=$second --groups=$readers \
  dbus-run-session -- magnilens "$installation/sample/sheet.pic" &
second_viewer=$!
eventually focus_moved_from "$mine" "$sheet"
theirs=$(xdotool getwindowfocus)
add_marker "$mine" 600 300
eventually holds_markers 1
add_marker "$theirs" 700 400
eventually holds_markers 2
press Escape
ends_with $second_viewer 0
xdotool windowraise "$mine" windowfocus --sync "$mine"
press Escape
ends_with $first 0
