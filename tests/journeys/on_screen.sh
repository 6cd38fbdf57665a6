#!/usr/bin/env bash
# on_screen.sh <folder of the programs> <command>...
# Runs the command in a scratch folder, with a screen, a window manager, a session bus and a home of its own.
# Ending the screen ends every program that the command left running.
set -euo pipefail
PATH=$(readlink -f "$1"):$PATH
shift

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
export HOME=$scratch VORN_HOME=$scratch/vorn XDG_RUNTIME_DIR=$scratch LC_ALL=C.UTF-8 NO_AT_BRIDGE=1
unset LOGNAME EDITOR WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
cd "$scratch"

mkfifo .display .ready
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x800}x24" -nolisten tcp -noreset 3>.display 2>/dev/null &
DISPLAY=:$(head -n 1 .display)
export DISPLAY
openbox --startup "sh -c 'echo >$scratch/.ready'" >/dev/null 2>&1 &
read -r -t 60 <>.ready

dbus-run-session -- "$@"
