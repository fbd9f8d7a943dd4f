#!/bin/sh
# Starts the window 20 times on a virtual X display under the openbox window
# manager while two busy loops load the CPU, and checks every time that the
# window's outer size, frame and caption included, is 458 x 358 and that it
# stands centred on the 1024 x 768 screen. The first start passes options
# that Qt would act on, which the program must ignore; the last start closes
# the window as a user would.
# Given the dial maker too, it then opens a design in the maker under the
# same window manager: its first start is about two thirds of the screen,
# the title names the design, Ctrl+E exports it through
# the file dialog, Ctrl+Q on a changed design asks first, and Ctrl+S saves it.
#
# Usage: scripts/check-window-x11.sh PATH/TO/ziradadozo-rezudor-design
#          [PATH/TO/ziradadozo-rezudor-maker PATH/TO/ziradadozo-rezudor-dxf]
set -eu

program=$1
maker=${2:-}
tool=${3:-}
starts=${WINDOW_STARTS:-20}
screen_width=1024
screen_height=768

work=$(mktemp -d)
pids=""
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A copy of the program in a folder of its own keeps its settings file out
# of the build, and a home of its own shows what the program writes there.
cp "$program" "$work/ziradadozo-rezudor-design"
mkdir "$work/home"
export HOME="$work/home"
unset XDG_CONFIG_HOME

display_number=90
while [ -e "/tmp/.X$display_number-lock" ]; do display_number=$((display_number + 1)); done
export DISPLAY=":$display_number"
# The window must use the display, not the offscreen platform the tests use.
unset QT_QPA_PLATFORM
Xvfb "$DISPLAY" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp >/dev/null 2>&1 &
pids="$pids $!"
i=0
until xprop -root >/dev/null 2>&1; do
  i=$((i + 1)); [ "$i" -lt 100 ] || { echo "Xvfb did not start"; exit 1; }; sleep 0.1
done
openbox --sm-disable >/dev/null 2>&1 &
pids="$pids $!"
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  i=$((i + 1)); [ "$i" -lt 100 ] || { echo "openbox did not start"; exit 1; }; sleep 0.1
done

for loop in 1 2; do
  sh -c 'while :; do :; done' &
  pids="$pids $!"
done

# The outer rectangle "x y width height" of the client window $1: its own
# rectangle grown by the frame the window manager reports.
outer_geometry() {
  info=$(xwininfo -id "$1")
  x=$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(echo "$info" | sed -n 's/.*Width: *//p')
  h=$(echo "$info" | sed -n 's/.*Height: *//p')
  # _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  left=$(echo "$extents" | cut -d, -f1); right=$(echo "$extents" | cut -d, -f2)
  top=$(echo "$extents" | cut -d, -f3); bottom=$(echo "$extents" | cut -d, -f4)
  echo "$((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))"
}

expected_x=$(((screen_width - 458) / 2))
expected_y=$(((screen_height - 358) / 2))
within_one() { [ "$1" -ge $(($2 - 1)) ] && [ "$1" -le $(($2 + 1)) ]; }
fitted() {
  set -- $1
  [ "$3" = 458 ] && [ "$4" = 358 ] && within_one "$1" "$expected_x" && within_one "$2" "$expected_y"
}

# Closes the window as a user would and checks what closing leaves: the
# settings file beside the program, and no file of Qt's own in the home
# folder, since "Browse" was never pressed.
close_properly() {
  xdotool windowactivate --sync "$1" key --clearmodifiers alt+F4
  i=0
  while kill -0 "$2" 2>/dev/null; do
    i=$((i + 1)); [ "$i" -lt 100 ] || { echo "the window did not close"; return 1; }; sleep 0.1
  done
  [ -f "$work/Sundial.ini" ] || { echo "closing wrote no settings file"; return 1; }
  if [ -e "$HOME/.config/QtProject.conf" ]; then
    echo "closing left $HOME/.config/QtProject.conf"; return 1
  fi
  echo "closed: settings saved beside the program, nothing else written"
}

failures=0
start=1
while [ "$start" -le "$starts" ]; do
  if [ "$start" = 1 ]; then
    "$work/ziradadozo-rezudor-design" -reverse --style=windows -platform nosuch >/dev/null 2>&1 &
  else
    "$work/ziradadozo-rezudor-design" >/dev/null 2>&1 &
  fi
  app=$!
  # A search can fail on a window that goes away while it looks (X's
  # BadWindow, as the last start's window closes): look again until one
  # shows or 30 seconds pass.
  window=""
  i=0
  while [ -z "$window" ] && [ "$i" -lt 300 ]; do
    window=$(xdotool search --all --onlyvisible --pid "$app" --name '^Ziradadozo Rezudor Design$' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] || sleep 0.1
    i=$((i + 1))
  done
  if [ -z "$window" ]; then
    echo "start $start: no window showed"
    failures=$((failures + 1))
    kill "$app" 2>/dev/null || true
    start=$((start + 1))
    continue
  fi
  # The window manager frames the window and the program fits it in the
  # next moments: wait for the fit, then see that it holds.
  geometry=""
  i=0
  while [ "$i" -lt 50 ]; do
    geometry=$(outer_geometry "$window")
    fitted "$geometry" && break
    i=$((i + 1)); sleep 0.1
  done
  sleep 0.5
  geometry=$(outer_geometry "$window")
  if fitted "$geometry"; then
    echo "start $start: outer $geometry"
  else
    echo "start $start: outer $geometry, expected $expected_x $expected_y 458 358 (+-1 for the position)"
    failures=$((failures + 1))
  fi
  if [ "$start" = "$starts" ]; then
    close_properly "$window" "$app" || failures=$((failures + 1))
  else
    kill "$app"
    wait "$app" 2>/dev/null || true
  fi
  start=$((start + 1))
done

if [ "$failures" -gt 0 ]; then
  echo "$failures of $starts starts were not 458 x 358 and centred"
  exit 1
fi
echo "All $starts starts were 458 x 358 and centred"

[ -n "$maker" ] || exit 0

# The first visible window of process $1 whose title matches $2, waiting up
# to 30 seconds for it; nothing when none shows.
window_named() {
  found=""
  i=0
  while [ -z "$found" ] && [ "$i" -lt 300 ]; do
    found=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n 1) || true
    [ -n "$found" ] || sleep 0.1
    i=$((i + 1))
  done
  echo "$found"
}

# Whether process $1 is still running after a moment to act on a key.
still_running() { sleep 1; kill -0 "$1" 2>/dev/null; }

maker_title=' - Ziradadozo Rezudor Dial Maker$'
design="$work/garden.sundial"
printf '[design]\nformat=1\nlat=38:53\nlong=77:2\nzone=-5\ndst=true\nminutes=15\n' >"$design"
cp "$design" "$work/garden.before"
"$maker" "$design" >/dev/null 2>&1 &
app=$!
pids="$pids $app"
fail() { echo "maker: $1"; kill "$app" 2>/dev/null || true; exit 1; }

window=$(window_named "$app" "^garden\.sundial$maker_title")
[ -n "$window" ] || fail "no window named garden.sundial showed"
echo "maker: the title names the design: $(xdotool getwindowname "$window")"

# With no geometry kept, the first start opens at about two thirds of the
# screen, or at the least the window takes; MAKER_SCREENSHOT names a picture
# of it to look at.
sleep 1
first=$(outer_geometry "$window")
set -- $first
if [ "$3" -lt $((screen_width * 3 / 5)) ] || [ "$4" -lt $((screen_height * 3 / 5)) ]; then
  fail "the first start is $3 x $4, not about two thirds of $screen_width x $screen_height"
fi
echo "maker: the first start is $3 x $4"
[ -z "${MAKER_SCREENSHOT:-}" ] || import -window root "$MAKER_SCREENSHOT"

# Ctrl+E offers a file dialog; the name typed there, with its extension,
# picks the format, and the file holds the tool's bytes for the design.
# The place field has the focus at start: a line edit on X11 would take
# Ctrl+E for itself (the end of the line) if the window did not claim it.
xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+e
dialog=$(window_named "$app" '^Export$')
[ -n "$dialog" ] || fail "Ctrl+E showed no Export dialog"
xdotool windowactivate --sync "$dialog" key --clearmodifiers ctrl+a
xdotool type --delay 20 "$work/garden.svg"
xdotool key --clearmodifiers Return
i=0
until [ -s "$work/garden.svg" ]; do
  i=$((i + 1)); [ "$i" -lt 100 ] || fail "Export wrote no garden.svg"; sleep 0.1
done
"$tool" --design="$design" --svg="$work/tool.svg"
cmp -s "$work/garden.svg" "$work/tool.svg" || fail "the exported SVG differs from the tool's"
echo "maker: Ctrl+E exported garden.svg, the tool's bytes"

# The place field has the focus again, and Tab moves on to the latitude:
# one character less there changes the design and keeps it valid.
xdotool windowactivate --sync "$window" key --clearmodifiers Tab End BackSpace
[ -n "$(window_named "$app" "^garden\.sundial\*$maker_title")" ] ||
  fail "the title does not mark the changed design"
xdotool key --clearmodifiers ctrl+q
question=$(window_named "$app" '^Ziradadozo Rezudor Dial Maker$')
[ -n "$question" ] || fail "Ctrl+Q on a changed design closed without asking"
still_running "$app" || fail "Ctrl+Q on a changed design closed without asking"
echo "maker: Ctrl+Q on a changed design asks first"
xdotool windowactivate --sync "$question" key --clearmodifiers Escape
still_running "$app" || fail "Cancel closed the window"
cmp -s "$design" "$work/garden.before" || fail "the design was written before Save"

# Saved, it closes at once and leaves the changed design and the settings.
xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+s
xdotool key --clearmodifiers ctrl+q
i=0
while kill -0 "$app" 2>/dev/null; do
  i=$((i + 1)); [ "$i" -lt 100 ] || fail "Ctrl+Q on a saved design did not close"; sleep 0.1
done
cmp -s "$design" "$work/garden.before" && fail "Ctrl+S did not save the changed design"
[ -f "$HOME/.config/ziradadozo-rezudor/DialMaker.ini" ] || fail "closing wrote no DialMaker.ini"
echo "maker: Cancel kept the window; Ctrl+S saved the design; Ctrl+Q then closed at once"
