#!/bin/sh
# Prints the kernel names of the dispatch table whose processor operator is
# not built yet, then a count line. Usage: tools/list_missing_operators.sh [build folder]
set -eu
build=${1:-build}
tests="$build/tests/engine/engine_tests"
if [ ! -x "$tests" ]; then
    echo "list_missing_operators: $tests not found; build the target engine_tests first" >&2
    exit 2
fi
VERDANE_LIST_MISSING_KERNELS=1 "$tests" --gtest_filter='DispatchTable.ListsMissingOperators' \
    | grep -E '^(missing kernel: |kernels built: )'
