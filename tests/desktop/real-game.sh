#!/usr/bin/env bash
# Plays the real program in a real window. Run from the build folder, under xvfb-run.
# Nothing here depends on how fast the machine is: each action is repeated until its effect shows in a file.
# What the window showed is left in desktop-shots/ to be looked at.
set -euo pipefail

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound.raw

fail() {
    echo "FAILED: $*"
    exit 1
}

# repeat_until WHAT CONDITION ACTION...
repeat_until() {
    local what=$1 condition=$2 deadline=$((SECONDS + 150))
    shift 2
    until eval "$condition"; do
        kill -0 "$game" || fail "the game ended before $what"
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        "$@"
    done
}

start() {
    data=$work/$1
    rm -f "$SDL_DISKAUDIOFILE"
    ./topple-grove --data-dir "$data" --verbose 2>"$data.log" &
    game=$!
    # shellcheck disable=SC2016
    repeat_until "the window" 'window=$(xdotool search --onlyvisible --name "Topple Grove")' sleep 0.2
    repeat_until "the first sound" makes_sound sleep 0.2
    xdotool windowfocus "$window"
}

in_scene() { grep -q "Scene: $1$" "$data.log"; }
makes_sound() { [ -f "$SDL_DISKAUDIOFILE" ] && [ "$(tr -d '\0' <"$SDL_DISKAUDIOFILE" | wc -c)" -gt 10000 ]; }
saved() { grep -qsE "\"$1\": *${2-}" "$data/prefs.json"; }
hold() { xdotool keydown "$1" sleep "$2" keyup "$1"; }
click() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 mouseup 1 sleep 0.6; }
finger() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep "$3" mouseup 1; }
shoot() { ./grab-window "$window" "desktop-shots/$1.png" || fail "the window showed a blank picture in $1"; }

# Each step of the tutorial takes one key and ignores the others.
try_every_key() {
    hold Right 1.2
    hold Tab 0.1
    hold space 0.1
    hold Left 1.2
}

# The same with the mouse as the finger, on the tutorial's pads: right, switch, jump, left.
try_every_pad() {
    finger 215 641 1.2
    finger 1045 625 0.1
    finger 1190 620 0.1
    finger 87 641 1.2
}

pause_and_switch_music() {
    click 1224 44
    click 480 266
}

quit_saves() {
    start "$1"
    ! saved user-coin || fail "the game had saved before it was told to quit"
    eval "$2"
    wait "$game" || fail "the game did not end cleanly on $1"
    saved user-coin || fail "nothing was saved on $1"
}

if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ./topple-grove --data-dir "$work/none" 2>"$work/log"; then
    fail "the game claims to run without a display"
fi
grep -q "no display" "$work/log" || fail "the game does not say that there is no display"

# shellcheck disable=SC2016
quit_saves sigterm 'kill -TERM "$game"'
# shellcheck disable=SC2016
quit_saves close './close-window "$window"'

rm -rf desktop-shots
mkdir desktop-shots

start play
repeat_until "the level" "in_scene Level" sleep 0.2
# Past the opening.
sleep 3
shoot tutorial
repeat_until "the tutorial to be won by keys" "saved user-coin [1-9]" try_every_key
repeat_until "the home scene" "in_scene Home" sleep 0.2
sleep 3
shoot home
./close-window "$window"
wait "$game"

start mouse
repeat_until "the tutorial to be won by the mouse" "saved user-coin [1-9]" try_every_pad
./close-window "$window"
wait "$game"

# A player who has got as far as the third level goes on there.
mkdir "$work/level"
echo '{"map-level": 2}' >"$work/level/prefs.json"
start level
repeat_until "the level" "in_scene Level" sleep 0.2
sleep 3
hold Right 2.5
shoot level
./close-window "$window"
wait "$game"

start play
repeat_until "the music to be switched off by mouse" "saved music-setting 0" pause_and_switch_music
./close-window "$window"
wait "$game"
echo "The real game was played, heard and closed."
