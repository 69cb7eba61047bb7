#!/bin/sh
# Builds the web version of the game: the libraries (tools/web-deps.sh, cached), then the game
# with emscripten into BUILD (default build-web). The page is BUILD/web/: plain static files.
# Usage: tools/web-build.sh [BUILD [CMAKE_OPTION...]]
set -e
cd "$(dirname "$0")/.."
build=${1:-build-web}
[ $# -gt 0 ] && shift
jobs=$(nproc 2>/dev/null || echo 2)
# Debian's emscripten needs Debian's node modules (see tools/web-deps.sh).
export NODE_PATH=/usr/share/nodejs
deps=$(tools/web-deps.sh -j "$jobs" | tail -n 1)
# CMake keeps the paths pkg-config found: libraries in a new folder are a new configuration
# (else the link mixes the old folder's archives with the new ones).
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "MENULIS_WEB_DEPS:PATH=$deps" "$build/CMakeCache.txt"; then
  rm -f "$build/CMakeCache.txt"
fi
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DMENULIS_WEB_DEPS="$deps" "$@" >/dev/null
cmake --build "$build" -j "$jobs"
