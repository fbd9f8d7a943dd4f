#!/bin/sh
# run-unprivileged.sh PROGRAM [ARGUMENT...]
# Runs the test program PROGRAM as the unprivileged user "nobody" when
# started as root; otherwise runs it as it is. Permission checks mean
# nothing to root.
#
# The checkout may lie in a folder closed to other users (a clone inside
# `mktemp -d`), where nobody could reach the programs as they were built.
# So PROGRAM, and the command-line tool that ZRD_CLI_PATH names when the
# tests run it, are copied to a folder anyone may enter, and ZRD_CLI_PATH
# is pointed at the copy. Both link this project's libraries statically
# (every add_library says STATIC); the system's shared libraries are open to
# everyone.
set -eu
program=$1
shift
if [ "$(id -u)" != 0 ]; then
  exec "$program" "$@"
fi
stage=$(mktemp -d /tmp/zrd-unprivileged-XXXXXX)
trap 'rm -rf "$stage"' EXIT
chmod 0755 "$stage"
staged_program=$stage/$(basename "$program")
cp "$program" "$staged_program"
chmod 0755 "$staged_program"
if [ -n "${ZRD_CLI_PATH:-}" ]; then
  staged_tool=$stage/$(basename "$ZRD_CLI_PATH")
  cp "$ZRD_CLI_PATH" "$staged_tool"
  chmod 0755 "$staged_tool"
  export ZRD_CLI_PATH="$staged_tool"
fi
# The build folder, where a test starts, may be closed to nobody too.
cd "$stage"
export HOME=/tmp
unset XDG_RUNTIME_DIR
setpriv --reuid=nobody --regid=nogroup --clear-groups "$staged_program" "$@"
