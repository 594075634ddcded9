#!/usr/bin/env bash
# Installs what is missing, builds (also once without unity batches), runs the
# smoke test under Xvfb and every test with CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
# Every file and header compiled on its own as well.
bash "$root/scripts/build_alone.sh"
# The program on a real X server first (skipped with a message without Xvfb).
bash "$root/scripts/smoke_test.sh" "$root/build"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
ctest -j "$(nproc)" --output-on-failure --timeout 600
