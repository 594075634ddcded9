#!/bin/sh
# Compiler launcher of a check-only build (VERDANE_CHECK_ONLY): an object
# file's command runs with -fsyntax-only, so the compiler parses the file,
# instantiates its templates and reports every error the front end finds,
# but generates no code. An empty object file is left in its place (beside
# the dependency file the compiler writes), so that ninja checks the file
# again only when it or one of its headers changes. Any other command (a
# precompiled header) runs as given.
out=
prev=
for arg in "$@"; do
  [ "$prev" = "-o" ] && out=$arg
  prev=$arg
done
case "$out" in
  *.o)
    "$@" -fsyntax-only || exit $?
    : >"$out"
    ;;
  *)
    exec "$@"
    ;;
esac
