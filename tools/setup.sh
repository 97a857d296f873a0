#!/usr/bin/env bash
# Installs what is needed, builds the VST3 bundle and the Standalone app in Release, and installs
# the bundle into ~/.vst3 where Linux hosts look for it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target Corvane74_VST3 Corvane74_Standalone

bundle="build/Corvane74_artefacts/Release/VST3/Corvane 74.vst3"
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Corvane 74.vst3"
cp -R "$bundle" "$HOME/.vst3/"

echo "Installed: $HOME/.vst3/Corvane 74.vst3"
echo "Standalone app: $(pwd)/build/Corvane74_artefacts/Release/Standalone/Corvane 74"
