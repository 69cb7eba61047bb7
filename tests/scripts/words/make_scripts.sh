#!/bin/sh
# Writes the runner scripts of word writing from the auto-tracer's touches on the built art:
# the three roads from the menu (tests/scripts/words/*_road.txt) and the review pictures
# (tests/scripts/review/words.txt). Rerun it when the lowercase letters or their tables change;
# the .expect files beside the scripts need no change.
#   tests/scripts/words/make_scripts.sh BUILD_DIR
set -e
here=$(cd "$(dirname "$0")" && pwd)
review=$here/../review
build=${1:?usage: make_scripts.sh BUILD_DIR}
gen=$build/tests/words/menulis_word_script
assets=$build/assets

# From the menu through the colour chooser: red written, the apple touched, Close back to the
# chooser, Home to the menu.
{
  cat <<'SCRIPT'
# The colour road: menu, colour chooser, "red" written, the apple touched, Close, Home.
goto SceneMenu
wait 2.0
tap 512 386                              # Play
wait 1.0
tap 562 593                              # the colour button
wait 1.7                                 # the chooser has asked its question
tap 553 228                              # the red swatch
SCRIPT
  "$gen" --chosen "$assets" 4 6 3 -
  cat <<'SCRIPT'
tap 212 384                              # the apple speaks and jumps
wait 1.1
tap 962 707                              # Close: back to the colour chooser
wait 2.2
tap 66 707                               # Home
wait 2.5
SCRIPT
} > "$here/colour_road.txt"

# Through the fruit chooser: grape written, the grapes touched, Home straight to the menu.
{
  cat <<'SCRIPT'
# The fruit road: menu, fruit chooser, "grape" written, the grapes touched, Home.
goto SceneMenu
wait 2.0
tap 512 386                              # Play
wait 1.0
tap 715 464                              # the fruit button
wait 1.2
tap 404 470                              # the grapes' body
SCRIPT
  "$gen" --chosen "$assets" 5 1 5 -
  cat <<'SCRIPT'
tap 512 384                              # the grapes speak and jump
wait 1.1
tap 66 707                               # Home
wait 2.5
SCRIPT
} > "$here/fruit_road.txt"

# Through the animal chooser: the dog picked before it walks, one letter written, Close in
# mid-word back to the animals, the cat picked there.
{
  cat <<'SCRIPT'
# The animal road: menu, animal chooser, the dog, "d" written, Close mid-word, then the cat.
goto SceneMenu
wait 2.0
tap 512 386                              # Play
wait 1.0
tap 689 223                              # the animal button
wait 1.1
tap 237 185                              # the dog, still at its place
SCRIPT
  "$gen" --chosen "$assets" 6 1 1 -
  cat <<'SCRIPT'
tap 962 707                              # Close in mid-word
wait 2.1
tap 557 265                              # the cat (it starts walking at 1 s)
wait 1.0
SCRIPT
} > "$here/animal_road.txt"

# The review pictures: the three choosers, "grape" in mid-word, "red" finished with its three
# pictures.
{
  cat <<'SCRIPT'
# Review pictures of the item choosers and word writing (tools/review_pictures.sh).
goto ScenePlay04PilihWarna
wait 1.2
shot colour_chooser
goto ScenePlay05PilihBuah
wait 1.2
shot fruit_chooser
goto ScenePlay06PilihHewan
wait 1.2
shot animal_chooser
SCRIPT
  "$gen" "$assets" 5 1 2+ grape_mid_word
  "$gen" "$assets" 4 6 3 red_finished
} > "$review/words.txt"
echo "scripts written"
