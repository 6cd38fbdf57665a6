#!/usr/bin/env bash
# In the sample manual a technician takes every road from one program to another.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

manual='CP-40 Service Manual'

# read_frame <program> <label>: the pointer is put where Enter finds no hot spot under it.
read_frame() {
  xdotool mousemove 0 0
  "$1" -userid32767 "!C:/VORN/sample/pump.kdx!$2" &
  reader=$!
  await "$manual"
}

# runs <program>: until the window that has the keyboard is that program's.
is_running() { [[ $(cat "/proc/$(xdotool getwindowfocus getwindowpid)/comm") == "$1" ]]; }
runs() { eventually is_running "$1"; }

# leave_to <program>: ends the program that has the keyboard.
leave_to() {
  press ctrl+x
  runs "$1"
}

leave_reader() {
  press ctrl+x
  ends_with $reader 0
}

read_frame folio 'Technical data'
press Return
runs platemaker
await "curve.cgm|CURVE.CGM"
leave_to folio
leave_reader

# The link to the picture follows the picture's own ten hot spots.
read_frame foliolite Overview
press --repeat 10 Tab
press Return
runs plateshow
press Return
runs foliolite
await "$manual"
leave_to plateshow
leave_to foliolite
leave_reader

read_frame folio Drawing
press Return
runs magnilens
press F1
runs foliolite
await Magnilens
leave_to magnilens
leave_to folio
leave_reader
