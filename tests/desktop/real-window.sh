#!/usr/bin/env bash
# On an X display: the window fits the screen, takes a click once resized, and closes cleanly.
source "$(dirname "$0")/common.sh"

dump=$(printf 'wait 3\ndump\n' | "$drive" --scene menu 2>/dev/null)
[[ $dump =~ \"sound[^\"]*\",\ \"x\":\ ([0-9]+),\ \"y\":\ ([0-9]+) ]] || fail "no sound button in $dump"
button_x=${BASH_REMATCH[1]}
button_y=${BASH_REMATCH[2]}

SDL_AUDIODRIVER=dummy "$vortle" --scene menu &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Vortle$') || fail "no window appeared"
[[ $(xdotool getwindowgeometry "$window") == *"Geometry: 406x720"* ]] || fail "the window does not fit the screen"

# Half the design size, between bars of 300 pixels.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 920 568
xdotool mousemove --window "$window" $((300 + button_x / 2)) $((568 - button_y / 2))

sound_is_off() {
    [[ $("$drive" --data-dir "$XDG_DATA_HOME/vortle" <<<"get sound_switch" 2>/dev/null) == *false* ]]
}
# The first clicks may come before the button has slid into its place.
attempts=0
until sound_is_off; do
    ((++attempts <= 60)) || fail "the click did not reach the sound button"
    xdotool click 1
    sleep 1
done

kill -TERM "$game" # Takes the same road as closing the window.
wait "$game" || fail "the game ended with status $?"
