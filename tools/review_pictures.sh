#!/bin/sh
# Takes the review pictures: runs every runner script in tests/scripts/review/ through the
# headless runner and writes its shots to <build>/review/*.png, each script's trace beside
# them as <script>.trace.txt. Look at every picture before calling a screen done.
#   tools/review_pictures.sh [BUILD_DIR]     (default: build)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
menulis=$build/menulis
if [ ! -x "$menulis" ]; then
  echo "no runner at $menulis: build the menulis_app target first" >&2
  exit 1
fi
out=$build/review
mkdir -p "$out"
status=0
for script in "$root"/tests/scripts/review/*.txt; do
  name=$(basename "$script" .txt)
  data=$(mktemp -d)  # a fresh installation for every script
  if "$menulis" --headless --script "$script" --shots "$out" --data-dir "$data" \
       --trace "$out/$name.trace.txt"; then
    echo "$name: pictures in $out"
  else
    echo "$name: the runner failed" >&2
    status=1
  fi
  rm -rf "$data"
done
exit $status
