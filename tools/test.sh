#!/usr/bin/env bash
# Installs what is needed, builds everything (plug-in, tests, benchmarks, tools) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
cd build
# Tests that open windows get a virtual display when there is no real one.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
    # -noreset: the display keeps its state (and its atoms) between the many short test processes.
    xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ctest --output-on-failure -j"$(nproc)"
else
    ctest --output-on-failure -j"$(nproc)"
fi
