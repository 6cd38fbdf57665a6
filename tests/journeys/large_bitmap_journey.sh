# shellcheck shell=bash
# A reader opens bitmaps of 289 MB and 1.2 GB, scrolls to their far corner, clicks the hot spot there and prints.
# shellcheck source=steps.sh
source "$(dirname "$0")/steps.sh"

# bitmap <file> <side> <bits>: black, sparse on the disk, but for a white square near the far corner, under a
# picture file <file>.pic whose hot spot lies on the square.
bitmap() {
  perl -e '
    my ($file, $side, $bits) = @ARGV;
    my $colors = $bits == 8 ? 256 : 0;
    my $row = int(($side * $bits + 31) / 32) * 4;
    my $offset = 54 + 4 * $colors;
    open(my $out, "+>", $file) or die;
    binmode $out;
    print $out "BM", pack("VvvV", $offset + $row * $side, 0, 0, $offset);
    print $out pack("VVVvvVVVVVV", 40, $side, $side, 1, $bits, 0, $row * $side, 2835, 2835, 0, 0);
    print $out pack("CCCC", $_, $_, $_, 0) for 0 .. $colors - 1;
    # The bottom rows come first; the square spans columns and rows side-300 to side-100.
    my $bytes = $bits / 8;
    for my $y (100 .. 299) {
      seek($out, $offset + $y * $row + ($side - 300) * $bytes, 0);
      print $out "\xFF" x (200 * $bytes);
    }
    truncate($out, $offset + $row * $side);
    open(my $pic, ">", "$file.pic") or die;
    binmode $pic;
    my $header = pack("a7a129vvvvva40C", "PIC1.1", $file, 1, 0, 0, 0, 0, "Far corner", 0);
    print $pic $header . "\0" x (256 - length $header);
    my ($from, $to) = ($side - 280, $side - 120);
    print $pic pack("vvvvvv", 3042, 2, $from, $from, $to, $to), pack("v12", $from, $to), pack("v12", $from, $to),
      pack("a51a500", "", "The far corner");
  ' "$@"
}

view_far_corner() {
  plateshow "$PWD/$1.pic" &
  reader=$!
  await 'Far corner'
  for _ in $(seq 80); do press End Next; done
  click_in_square
  await '^ $'
  press Return
  await 'Far corner'
  rm -f print.pdf
  press ctrl+p
  await '^Print$'
  press Return
  eventually pdfinfo print.pdf
  await 'Far corner'
  pdftotext print.pdf - | grep -q '^Image Title: *Far corner$' || fail 'the printout has no title'
  press Escape
  ends_with $reader 0
}

# The square fills the window's bottom right corner, beside the scroll bars.
click_in_square() {
  read -r width height < <(xdotool getwindowfocus getwindowgeometry | awk '/Geometry/ { sub("x", " ", $2); print $2 }')
  click $((width - 150)) $((height - 150))
}

bitmap plate8.bmp 17000 8
bitmap plate24.bmp 20000 24
view_far_corner plate8.bmp
view_far_corner plate24.bmp
