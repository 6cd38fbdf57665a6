# shellcheck shell=bash
# A reader closes the picture viewer while it draws a long metafile, sees a bitmap that another program cuts while it
# is shown reported, and starts the reader twice: the second window lies wholly on the screen.
# shellcheck source=steps.sh
source "$(dirname "$0")/steps.sh"

# long_metafile <file> <partitions>: one polyline in partitions of 32,766 bytes, its lines across the whole picture.
long_metafile() {
  perl -e '
    my ($file, $count) = @ARGV;
    open(my $out, ">", $file) or die;
    binmode $out;
    print $out pack("n", 0x0025), pack("C", 4), "long", "\0";  # BEGIN METAFILE
    print $out pack("n", 0x20C8), pack("n4", 0, 0, 1000, 1000);  # VDC EXTENT
    print $out pack("n", 0x0080);                                # BEGIN PICTURE BODY
    my $partition = substr(pack("n*", map { (0, 0, 1000, 1000, 0, 1000, 1000, 0) } 1 .. 2048), 0, 32766);
    print $out pack("n", 0x403F);                                # POLYLINE, in the long form
    print $out pack("n", ($_ < $count ? 0x8000 : 0) | 32766), $partition for 1 .. $count;
    print $out pack("n", 0x00A0), pack("n", 0x0040);             # END PICTURE, END METAFILE
  ' "$@"
}

# The drawing takes several seconds; a close request in the middle ends the viewer at once.
long_metafile long.cgm 500
plateshow "$PWD/long.cgm" &
viewer=$!
await '^Plateshow$'
# Half a second of work, in clock ticks, shows that the drawing is under way.
drawing() { (($(awk '{ print $14 }' /proc/$viewer/stat) >= 50)); }
eventually drawing
closed=$SECONDS
press alt+F4
ends_with $viewer 0
((SECONDS - closed <= 2)) || fail "the viewer took $((SECONDS - closed)) s to end"
rm long.cgm

# A bitmap of 289 MB, sparse on the disk, is shown from its file; cut to half, its upper rows are gone.
perl -e '
  my ($side, $row) = (17000, 17000);
  open(my $out, ">", "cut.bmp") or die;
  binmode $out;
  print $out "BM", pack("VvvV", 1078 + $row * $side, 0, 0, 1078);
  print $out pack("VVVvvVVVVVV", 40, $side, $side, 1, 8, 0, $row * $side, 2835, 2835, 0, 0);
  print $out pack("CCCC", $_, $_, $_, 0) for 0 .. 255;
  truncate($out, 1078 + $row * $side);
'
plateshow "$PWD/cut.bmp" &
viewer=$!
await 'CUT\.BMP$'
truncate -s $((1078 + 17000 * 8500)) cut.bmp
press Next
await '^Processing Error$'
press ctrl+c
eventually grep -q 'can no longer be read' <(xclip -selection clipboard -out)
press Return
await 'CUT\.BMP$'
press Escape
ends_with $viewer 0
rm cut.bmp

# The first instance fills the screen; a later one starts at 24, 24 and reaches the screen's edges with its frame.
folio -userid32767 &
first=$!
await 'VORN'
first_window=$(xdotool getwindowfocus)
folio -userid32767 &
second=$!
second_window() { [[ $(xdotool search --onlyvisible --name VORN | wc -l) == 2 ]]; }
eventually second_window
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
frame_of() {
  local parent
  parent=$(xwininfo -id "$1" -tree | awk '/Parent window id/ { print $4 }')
  xwininfo -id "$parent" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, x + w, y + h }'
}
fits_at_24() {
  local window left top right bottom
  window=$(xdotool search --onlyvisible --name VORN | grep -v -x "$first_window" | head -n 1)
  read -r left top right bottom < <(frame_of "$window")
  ((left == 24 && top == 24 && right == screen_width && bottom == screen_height))
}
eventually fits_at_24
kill $second $first
