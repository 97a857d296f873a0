#!/usr/bin/env bash
# Installs what is needed, builds everything (plug-in, tests, benchmarks, tools) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
cd build
# The desktop tests press keys, move the pointer, start a window manager and raise other
# applications' windows on the display they are given. They always get a virtual display of their
# own: the one this script was started from (a desktop session's) is dropped, so no test can reach
# it. -noreset: the display keeps its state (and its atoms) between the many short test processes.
env -u DISPLAY -u WAYLAND_DISPLAY -u XAUTHORITY \
    xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ctest --output-on-failure -j"$(nproc)"
