#!/bin/bash
# Saves under stress: the tool killed with SIGKILL at random moments while it
# replaces a drawing, then two tools saving the same drawing and picture at
# once. After every run the drawing must be one of the two whole drawings
# the runs write, the picture must belong to the same run, and no temporary
# file may be left. A kill between naming the new file and renaming it over
# the old one (no system call does both) may leave the hidden name
# ".p.dxf.zrd-new-XXXXXX"; the next save must remove it.
# Then a drawing, picture and print template saved as one set and killed at
# random system calls (moments, without strace), and twice for certain
# between two renames:
# the next save into the folder, of another file, must leave the set whole,
# all old or all new. Last, as root, three tools at once saving a set into
# a drop box (mode 0733) as a user who may not list it.
#   save_stress.sh TOOL [KILLED_RUNS] [CONCURRENT_ROUNDS]
set -eu
tool=$(realpath "$1")
killed_runs=${2:-200}
rounds=${3:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

site_a=(--lat-deg=40 --long-deg=5)
site_b=(--lat-deg=55 --long-deg=-3)
site_c=(--lat-deg=30 --long-deg=12)
mkdir reference
"$tool" "${site_a[@]}" -o reference/a.dxf --svg=reference/a.svg --pdf=reference/a.pdf
"$tool" "${site_b[@]}" -o reference/b.dxf --svg=reference/b.svg --pdf=reference/b.pdf
"$tool" "${site_c[@]}" -o reference/c.dxf --svg=reference/c.svg --pdf=reference/c.pdf

fail() {
  echo "save_stress: $*" >&2
  exit 1
}

# A drawing equal to one of the two references is whole; one that is not
# is told apart: cut short, or whole but from neither run. A whole drawing
# starts with its "999" comment and ends with the EOF marker.
check_whole() {
  local file=$1
  [ "$(head -c 3 "$file")" = 999 ] || fail "$2: $file does not start as a drawing"
  [ "$(tail -c 9 "$file" | od -An -c | tr -d ' \n')" = '0\r\nEOF\r\n' ] ||
    fail "$2: $file does not end as a drawing"
}

leftovers() { ls -A out | grep -v -x -e p.dxf -e p.svg || true; }

check_no_temporary() {
  local left
  left=$(leftovers)
  [ -z "$left" ] || fail "$1: left behind: $left"
}

# Waiting by a read that times out on a pipe nobody writes: no process to
# start, so the delays are the ones asked for.
exec 3<> <(:)
pause() { read -r -t "$1" -u 3 || true; }

mkdir out
cp reference/a.dxf out/p.dxf
killed=0
spares=0
for run in $(seq "$killed_runs"); do
  if [ $((run % 2)) = 0 ]; then site=("${site_a[@]}"); else site=("${site_b[@]}"); fi
  "$tool" "${site[@]}" -o out/p.dxf &
  pid=$!
  # A run takes some milliseconds: most are killed on their way.
  pause "$(printf '0.%03d' $((RANDOM % 30)))"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  wait "$pid" 2>/dev/null || status=$?
  if [ "$status" = 137 ]; then killed=$((killed + 1)); fi
  cmp -s out/p.dxf reference/a.dxf || cmp -s out/p.dxf reference/b.dxf || {
    check_whole out/p.dxf "killed run $run"
    fail "killed run $run: the drawing is neither the old nor the new one"
  }
  if [ "$status" = 0 ]; then
    check_no_temporary "finished run $run"
  elif [ -n "$(leftovers)" ]; then
    leftovers | grep -q -v -x -E '\.p\.dxf\.zrd-new-[A-Za-z0-9]{6}' &&
      fail "killed run $run: left behind: $(leftovers)"
    spares=$((spares + 1))
  fi
done
"$tool" -o out/p.dxf
check_no_temporary "the save after the killed runs"

for round in $(seq "$rounds"); do
  "$tool" "${site_a[@]}" -o out/p.dxf --svg=out/p.svg &
  first=$!
  "$tool" "${site_b[@]}" -o out/p.dxf --svg=out/p.svg &
  second=$!
  wait "$first" || fail "round $round: the first save failed"
  wait "$second" || fail "round $round: the second save failed"
  if cmp -s out/p.dxf reference/a.dxf; then
    cmp -s out/p.svg reference/a.svg || fail "round $round: the picture is not the drawing's"
  elif cmp -s out/p.dxf reference/b.dxf; then
    cmp -s out/p.svg reference/b.svg || fail "round $round: the picture is not the drawing's"
  else
    check_whole out/p.dxf "round $round"
    fail "round $round: the drawing is neither run's"
  fi
  check_no_temporary "round $round"
done

# The set FOLDER/p.* is one run's, all three files: which one, or fail.
set_of() {
  local ref
  for ref in a b c; do
    if cmp -s "$1/p.dxf" reference/$ref.dxf && cmp -s "$1/p.svg" reference/$ref.svg &&
      cmp -s "$1/p.pdf" reference/$ref.pdf; then
      echo $ref
      return
    fi
  done
  fail "$2: the drawing, picture and print template are not one run's"
}

save_set() { "$tool" "$@" -o set/p.dxf --svg=set/p.svg --pdf=set/p.pdf; }
journal() { ls -A set | grep -x -E '\.zrd-save-journal-[0-9]+' || true; }

have_strace=false
if strace -qq -o /dev/null true 2>/dev/null; then have_strace=true; fi
mkdir set
save_set "${site_a[@]}"
# With strace, each run is killed as it enters a system call picked at
# random from those of one save, so that the few between the renames are
# hit as often as any; without it, at a random moment.
if $have_strace; then
  strace -qq -o calls.txt "$tool" "${site_a[@]}" -o set/p.dxf --svg=set/p.svg --pdf=set/p.pdf
  mapfile -t calls < <(grep -o -E '^[a-z0-9_]+\(' calls.txt | tr -d '(')
fi
# Starts a save of the set killed at the Nth call of the save above.
save_set_killed_at() {
  local name=${calls[$1]} nth=0 i
  for ((i = 0; i <= $1; i++)); do [ "${calls[$i]}" = "$name" ] && nth=$((nth + 1)); done
  shift
  strace -qq -o /dev/null -e inject="$name":signal=KILL:when=$nth \
    "$tool" "$@" -o set/p.dxf --svg=set/p.svg --pdf=set/p.pdf
}
interrupted=0
for run in $(seq "$killed_runs"); do
  if [ $((run % 2)) = 0 ]; then site=("${site_a[@]}"); else site=("${site_b[@]}"); fi
  if $have_strace; then
    # The shell's own "Killed" is no news here.
    { save_set_killed_at $((RANDOM % ${#calls[@]})) "${site[@]}"; } 2>/dev/null || true
  else
    "$tool" "${site[@]}" -o set/p.dxf --svg=set/p.svg --pdf=set/p.pdf &
    pid=$!
    pause "$(printf '0.%03d' $((RANDOM % 30)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  if [ -n "$(journal)" ]; then interrupted=$((interrupted + 1)); fi
  # Any save into the folder makes an interrupted set whole again.
  "$tool" -o set/other.dxf
  set_of set "killed set run $run" >/dev/null
  [ -z "$(journal)" ] || fail "killed set run $run: the journal stayed: $(journal)"
done

# strace kills the save as it enters its Nth rename, after the ones before.
held=0
if $have_strace; then
  for renamed in 1 2; do
    save_set "${site_c[@]}"
    status=0
    # The shell's own "Killed" is no news here.
    {
      strace -qq -o /dev/null -e inject=renameat:signal=KILL:when=$((renamed + 1)) \
        "$tool" "${site_a[@]}" -o set/p.dxf --svg=set/p.svg --pdf=set/p.pdf
    } 2>/dev/null || status=$?
    [ "$status" = 137 ] || fail "the save to be killed after rename $renamed ended with $status"
    [ -n "$(journal)" ] || fail "the save killed after rename $renamed left no journal"
    "$tool" -o set/other.dxf
    [ "$(set_of set "the save killed after rename $renamed")" = c ] ||
      fail "the save killed after rename $renamed was not put back"
    held=$((held + 1))
  done
fi
save_set "${site_a[@]}"
left=$(ls -A set | grep -v -x -e p.dxf -e p.svg -e p.pdf -e other.dxf || true)
[ -z "$left" ] || fail "the save after the killed set runs left behind: $left"

# A folder its writers may add to but not list cannot be locked as such;
# the saves must still wait for each other.
drop_rounds=0
if [ "$(id -u)" = 0 ]; then
  chmod 755 "$work"
  mkdir drop
  chmod 733 drop
  as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
  for round in $(seq "$rounds"); do
    pids=()
    for site in site_a site_b site_c; do
      declare -n coordinates=$site
      as_nobody "$tool" "${coordinates[@]}" -o drop/p.dxf --svg=drop/p.svg --pdf=drop/p.pdf &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || fail "drop box round $round: a save failed"; done
    set_of drop "drop box round $round" >/dev/null
    left=$(ls -A drop | grep -v -x -e p.dxf -e p.svg -e p.pdf || true)
    [ -z "$left" ] || fail "drop box round $round: left behind: $left"
  done
  drop_rounds=$rounds
fi

echo "save_stress: $killed_runs runs ($killed killed before they ended, $spares leaving a" \
  "hidden name for the next save) and $rounds rounds of two writers, all whole;" \
  "$killed_runs set runs killed ($interrupted leaving a journal, and $held more between renames), all put" \
  "back whole; $drop_rounds rounds of three writers into a drop box, all whole"
