#!/bin/sh
# Whether a run of the tests left a file in the source tree: "record" keeps
# the listing of the files git does not track (ignored ones included, the
# build folder as one line) before the tests; "compare" fails, naming them,
# when the listing after them has more. Outside a git checkout the listing
# is every file under the source folder but the build folder.
#
#   source_tree_listing.sh record|compare SOURCE BUILD LISTING
set -eu
mode=$1
source=$2
build=$3
kept=$4

listing() {
  if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # A folder no file of which git tracks is one line; the build folder,
    # wherever it lies, none.
    case $build/ in
    "$source"/*) inside=":(exclude)${build#"$source"/}" ;;
    *) inside=. ;;
    esac
    git -C "$source" status --porcelain --untracked-files=normal --ignored=traditional \
      -- . "$inside" | grep -v '^[ MADRCU][ MADRCU] ' || true
  else
    find "$source" -path "$build" -prune -o -path "$source/.git" -prune -o -type f -print
  fi | LC_ALL=C sort
}

case $mode in
record)
  listing >"$kept"
  ;;
compare)
  now=$(mktemp)
  trap 'rm -f "$now"' EXIT
  listing >"$now"
  left=$(LC_ALL=C comm -13 "$kept" "$now")
  if [ -n "$left" ]; then
    echo "The tests left these files in the source tree $source:"
    echo "$left"
    exit 1
  fi
  ;;
*)
  echo "usage: $0 record|compare SOURCE BUILD LISTING" >&2
  exit 2
  ;;
esac
