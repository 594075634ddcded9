#!/usr/bin/env bash
# Installs what is missing, builds, and starts Verdane.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
if [ -x "$root/build/bin/Verdane" ]; then
  exec "$root/build/bin/Verdane" "$@"
fi
# Until the program exists this command stops after building and runs the tests.
echo "Verdane is not built yet; running the tests of what exists."
cd "$root/build" && QT_QPA_PLATFORM=offscreen ctest -j "$(nproc)" --output-on-failure
