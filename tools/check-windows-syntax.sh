#!/usr/bin/env bash
# The Windows build is not built here, so its branches are compiled for 64-bit Windows, syntax
# only, with Debian's MinGW-w64 cross compiler against the framework's headers: every file of
# source/platform and any other source file with a Windows branch. Fails on any error.
#
#   bash tools/check-windows-syntax.sh [juce-modules-folder] [DEFINITION=VALUE ...]
#
# The definitions are the project's framework settings (the build passes its own).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
modules="${1:-/usr/share/juce/modules}"
[ $# -gt 0 ] && shift
compiler="x86_64-w64-mingw32-g++-posix"

if ! command -v "$compiler" >/dev/null 2>&1; then
    echo "$compiler not found: install g++-mingw-w64-x86-64-posix (bash tools/install-deps.sh)" >&2
    exit 1
fi
if [ ! -f "$modules/juce_core/juce_core.h" ]; then
    echo "no framework headers in $modules" >&2
    exit 1
fi

flags=(-std=c++17 -fsyntax-only -x c++
       # The modules read their settings from these definitions instead of a generated header.
       -DJUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
       -I"$root/source" -I"$modules")
for definition in "$@"; do
    flags+=("-D$definition")
done

cd "$root"
mapfile -t files < <({
    find source/platform -name '*.cpp'
    grep -rlE --include='*.cpp' --include='*.h' 'JUCE_WINDOWS|_WIN32|_MSC_VER' source
} | sort -u)

if [ ${#files[@]} -eq 0 ]; then
    echo "no source files found under $root/source" >&2
    exit 1
fi

log="$(mktemp -d)"
trap 'rm -rf "$log"' EXIT

# Each file alone, four at a time; every failing file is reported before the check fails.
compile() {
    local out
    out="$log/$(printf '%s' "$1" | tr '/' '_').log"
    if "$compiler" "${flags[@]}" "$1" >"$out" 2>&1; then
        rm -f "$out"
    fi
}

running=0
for file in "${files[@]}"; do
    compile "$file" &
    running=$((running + 1))
    if [ "$running" -ge 4 ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

failed=0
for file in "${files[@]}"; do
    out="$log/$(printf '%s' "$file" | tr '/' '_').log"
    if [ -f "$out" ]; then
        failed=$((failed + 1))
        echo "FAILED for Windows: $file"
        cat "$out"
    fi
done

if [ "$failed" -gt 0 ]; then
    echo "$failed of ${#files[@]} files do not compile for Windows" >&2
    exit 1
fi
echo "${#files[@]} files compile for Windows: ${files[*]}"
