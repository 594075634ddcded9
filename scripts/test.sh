#!/usr/bin/env bash
# Installs what is missing, builds (also once without unity batches), runs the
# smoke test under Xvfb and every test with CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
# Every file and header compiled on its own as well, beside the normal build:
# the check generates no code and has its own build folder, and at the lowest
# priority it takes only the cores the normal build leaves idle (its link
# steps and its last few large batches) until that build ends, then all of
# them. Its output goes to a log, printed when it fails, so that the two
# builds' lines do not interleave. It runs in a process group of its own, so
# that a failed normal build or an interrupted run stops the whole check.
alone=
alone_log=$(mktemp)
trap '[ -n "$alone" ] && kill -- "-$alone" 2>/dev/null; rm -f "$alone_log"' EXIT
setsid nice -n 19 bash "$root/scripts/build_alone.sh" >"$alone_log" 2>&1 &
alone=$!
bash "$root/scripts/build.sh"
if ! wait "$alone"; then
  alone=
  cat "$alone_log" >&2
  echo "build_alone: a file or header compiled on its own failed (see above)" >&2
  exit 1
fi
alone=
tail -n 1 "$alone_log"
# The program on a real X server first (skipped with a message without Xvfb).
bash "$root/scripts/smoke_test.sh" "$root/build"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
ctest -j "$(nproc)" --output-on-failure --timeout 600
