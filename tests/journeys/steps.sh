# shellcheck shell=bash
# The steps of which journeys are made. None waits for a fixed time: each waits for what it expects to see.
set -euo pipefail

fail() {
  echo "FAILED: $*; the windows are:" >&2
  xdotool search --onlyvisible --name . getwindowname %@ >&2 || true
  exit 1
}

# eventually <command>...: until it succeeds.
eventually() {
  local deadline=$((SECONDS + 60))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "$*"
    sleep 0.05
  done
}

is_shown() { xdotool search --onlyvisible --name "$1"; }
is_gone() { ! is_shown "$1"; }
has_focus() { [[ $(xdotool getwindowfocus getwindowname) =~ $1 ]]; }

focus_is() { [[ $(xdotool getwindowfocus) == "$1" ]]; }
# focus_moved_from <window> <title pattern>: another window of that title has the keyboard, such as a box over one of
# the same title.
focus_moved_from() { [[ $(xdotool getwindowfocus) != "$1" ]] && has_focus "$2"; }

# await <title pattern>: until such a window has the keyboard.
await() { eventually has_focus "$1"; }
await_gone() { eventually is_gone "$1"; }

press() { xdotool key --delay 40 "$@"; }
type_text() { xdotool type --delay 15 -- "$1"; }

# click <x> <y> [button]: in the window that has the keyboard.
click() { xdotool getwindowfocus mousemove --window %1 "$1" "$2" click "${3:-1}"; }

# ends_with <process> <exit code>
ends_with() {
  local code=0
  eventually bash -c "! kill -0 $1"
  wait "$1" || code=$?
  ((code == $2)) || fail "exit code $code instead of $2"
}

# needs_root_for_a_second_user: ends a journey of two users, with a word, where only root can take a second one.
needs_root_for_a_second_user() {
  if ((EUID != 0)); then
    echo "skipped: a second user needs root to run"
    exit 0
  fi
}
