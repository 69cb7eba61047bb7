#!/bin/sh
# Runs the review pictures script through the headless runner on the real art and checks that
# the four pictures were taken and that A, traced along its centre line, was judged right.
#   review_pictures_check.sh MENULIS SCRIPT OUT_DIR
set -e
menulis=$1
script=$2
out=$3
rm -rf "$out"
mkdir -p "$out/data"
"$menulis" --headless --script "$script" --shots "$out" --data-dir "$out/data" --trace "$out/trace.txt"
for shot in uppercase_chooser letter_a_set_up letter_a_mid_trace letter_a_right; do
  if [ ! -s "$out/$shot.png" ]; then
    echo "missing picture: $out/$shot.png" >&2
    exit 1
  fi
done
grep -q ' effect sfx/star.ogg$' "$out/trace.txt" || { echo "A traced right was not praised" >&2; exit 1; }
if grep -q ' effect sfx/salah.ogg$' "$out/trace.txt"; then
  echo "A traced right was judged wrong" >&2
  exit 1
fi
echo "review pictures in $out"
