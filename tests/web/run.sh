#!/bin/sh
# The web build and its browser tests, as ./test runs them: builds the page (tools/web-build.sh)
# over the desktop build's assets, installs playwright-core from the lockfile (it drives the
# installed Chromium and downloads no browser), and runs every tests/web/*.test.mjs in Debian's
# Chromium, comparing with the desktop build's headless runner.
# Usage: tests/web/run.sh [--build-only] DESKTOP_BUILD [WEB_BUILD]; pictures and traces go to
# WEB_BUILD/browser-tests. --build-only builds the page and installs playwright-core, and runs no
# test (./test does that in the background; the run after it finds both done).
set -e
cd "$(dirname "$0")/../.."
build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
desktop=$(cd "${1:-build}" && pwd)
web=${2:-build-web}
tools/web-build.sh "$web" -DMENULIS_WERROR=ON -DMENULIS_BUILD_ASSETS=OFF -DMENULIS_ASSET_DIR="$desktop/assets"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
[ "$build_only" = 0 ] || exit 0
export MENULIS_WEB_DIR="$PWD/$web/web" MENULIS_DESKTOP_BUILD="$desktop" MENULIS_WEB_TEST_OUT="$PWD/$web/browser-tests"
# One file at a time: each drives its own browsers, and the game runs on real time. Every file
# runs even when an earlier one failed, so that one failure does not hide the others' results.
failed=""
for file in tests/web/*.test.mjs; do
  node --test "$file" || failed="$failed $file"
done
if [ -n "$failed" ]; then
  echo "browser tests failed in:$failed" >&2
  exit 1
fi
