#!/bin/sh
# Opens the tool's drawings in outside programs, each check only when its
# program is installed: ezdxf's audit (python3-ezdxf), LibreCAD's dxf2pdf
# (librecad, optional and heavy: install it yourself) and rsvg-convert
# (librsvg2-bin). Usage: scripts/check-cad-tools.sh PATH_TO_ziradadozo-rezudor-dxf
set -eu
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every option for dial makers, on a northern and a southern site and on
# local apparent time, and the default drawing.
draw() {
  name=$1
  shift
  "$tool" "$@" -o "$work/$name.dxf" --svg="$work/$name.svg"
}
draw plain
draw north --minutes=5 --style-thickness=3mm --eot-table --zone=1 --dst --long-deg=-8
draw south --minutes=15 --style-thickness=0.05 --eot-table --zone=10 --lat-deg=-33 \
  --lat-min=52 --long-deg=-151 --long-min=12
draw lat --minutes=30 --style-thickness=0.02 --zone=LAT --long-deg=-151
# The date lines, the nodus, the analemma and the second numerals together,
# at true size, north and south.
draw marks --date-lines=months --nodus=30mm --analemma=hours --dual-numerals --zone=1 \
  --long-deg=-8 --style-thickness=3mm --gnomon-length=150mm --pdf="$work/marks.pdf"
draw marks-south --date-lines=zodiac --analemma --dual-numerals --dst --zone=10 --lat-deg=-33 \
  --lat-min=52 --long-deg=-151 --long-min=12
# A wall declining to the south-south-west with its date lines, at true
# size, and a polar dial south of the equator.
draw wall --facing=SSW --date-lines=months --analemma --minutes=15 --zone=1 --long-deg=-8 \
  --gnomon-length=120mm --pdf="$work/wall.pdf"
draw polar --plane=polar --date-lines=solstices --zone=10 --lat-deg=-33 --long-deg=-151
# Analemmatic dials: one sized for a person in metres with every option it
# takes, one in feet south of the equator, one at the equator in half-widths.
draw ground --dial=analemmatic --person-height=1.70m --lat-deg=40 --long-deg=74 --zone=-5 \
  --dst --minutes=15 --dual-numerals --eot-table --pdf="$work/ground.pdf"
draw ground-south --dial=analemmatic --ellipse-width=16ft --lat-deg=-26 --long-deg=-28 \
  --zone=2 --date-lines=zodiac --pdf="$work/ground-south.pdf"
draw ground-equator --dial=analemmatic --lat-deg=0 --date-lines=solstices
drawings="plain north south lat marks marks-south wall polar ground ground-south ground-equator"
printed="marks wall ground ground-south"

# The walls whose style nearly lies in the face, north, south and near the
# equator; east and west faces tilted a degree either way; a north wall
# near the pole; an east and a west wall and a polar dial: each with its
# marks, at true size with its template.
face() {
  name=$1
  shift
  draw "$name" "$@" --date-lines=months --analemma --dual-numerals --minutes=30 --zone=1 \
    --long-deg=-8 --gnomon-length=100mm --pdf="$work/$name.pdf"
  drawings="$drawings $name"
  printed="$printed $name"
}
for lat in 51.5 -51.5 5; do
  for facing in 85 89.9 90.0000001 90.1 91 95 269 270.0000001; do
    face "wall-$lat-$facing" --lat="$lat" --facing="$facing"
  done
done
for facing in E W; do
  for tilt in 89 91; do
    face "slope-$facing-$tilt" --lat=51.5 --facing="$facing" --tilt="$tilt"
  done
  face "wall-$facing" --lat=42 --facing="$facing"
done
face "north-pole" --lat=89.99 --facing=N
face "polar-north" --lat=51.5 --plane=polar

# The audit needs Debian's own python, where python3-ezdxf lives.
python=/usr/bin/python3
if [ -x "$python" ] && "$python" -c "import ezdxf" 2>/dev/null; then
  for name in $drawings; do
    "$python" - "$work/$name.dxf" <<'PY'
import sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
problems = [e.message for e in auditor.errors] + [f.message for f in auditor.fixes]
if problems:
    sys.exit(sys.argv[1] + ": " + "; ".join(problems))
layers = {e.dxf.layer for e in doc.modelspace()}
print(sys.argv[1].rsplit("/", 1)[1], "audit clean, layers", " ".join(sorted(layers)))
PY
  done
else
  echo "skipped: ezdxf audit (apt-get install python3-ezdxf)"
fi

if command -v librecad >/dev/null 2>&1; then
  for name in $drawings; do
    QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a -o "$work/$name.pdf" "$work/$name.dxf" \
      >"$work/librecad.log" 2>&1 || { cat "$work/librecad.log"; exit 1; }
    [ -s "$work/$name.pdf" ] || { echo "$name.dxf: LibreCAD printed no PDF"; exit 1; }
    echo "$name.dxf prints with LibreCAD"
  done
else
  echo "skipped: LibreCAD print (optional: apt-get install librecad)"
fi

if command -v rsvg-convert >/dev/null 2>&1; then
  for name in $drawings; do
    rsvg-convert -w 800 "$work/$name.svg" -o "$work/$name.png" 2>"$work/rsvg.log"
    [ -s "$work/$name.png" ] || { echo "$name.svg: rsvg-convert drew nothing"; exit 1; }
    [ ! -s "$work/rsvg.log" ] || { echo "$name.svg:"; cat "$work/rsvg.log"; exit 1; }
    echo "$name.svg renders with rsvg-convert"
  done
else
  echo "skipped: SVG render (apt-get install librsvg2-bin)"
fi

if command -v pdftoppm >/dev/null 2>&1; then
  for name in $printed; do
    pdftoppm -r 30 -png "$work/$name.pdf" "$work/$name-page" 2>"$work/pdftoppm.log"
    [ ! -s "$work/pdftoppm.log" ] || { echo "$name.pdf:"; cat "$work/pdftoppm.log"; exit 1; }
    ls "$work/$name"-page*.png >/dev/null 2>&1 || { echo "$name.pdf: no page printed"; exit 1; }
    echo "$name.pdf prints with pdftoppm"
  done
else
  echo "skipped: template print (apt-get install poppler-utils)"
fi
