#!/usr/bin/env bash
# storage.sh VORTLE VORTLE-DRIVE MISHAP: the real game meets one of the mishaps at the end of this file, keeps
# what it had saved, and starts again.
source "$(dirname "$0")/common.sh"
shopt -s nullglob
ulimit -c 0
RANDOM=1

data=$scratch/data
launcher=() # The command, if any, through which the game is started.
readonly image_count=15
# Each of the menu's two switches is saved as it is tapped.
readonly switch_sound=$'tap 90 125\nget sound_switch' switch_music=$'tap 553 125\nget music_switch'

# play SCRIPT [OPTION]...: plays from the very start to the menu, then the script. Sets `output` to the answers
# and the log together; they come through a pipe, which a full disk does not stop.
play() {
    output=$("${launcher[@]}" "$drive" --data-dir "$data" "${@:2}" 2>&1 <<<$'wait 6\n'"$1"$'\ndump\nstats') ||
        fail "the game ended with status $?: $output"
    expect 1 '"scene": "MenuScene"'
    expect 1 '"missing": []'
}

# expect COUNT TEXT: so many lines of `output` hold the text.
expect() {
    [[ $(grep -cF -- "$2" <<<"$output") == "$1" ]] || fail "expected $1 of '$2' in: $output"
}

expect_no_trouble() {
    ! grep -E "^(Cannot save|Can't convert|Discarding)|damaged" <<<"$output" || fail "the game met trouble"
}

expect_no_drafts() {
    local drafts=("$data"/*.partial-*)
    ((${#drafts[@]} == 0)) || fail "left behind: ${drafts[*]}"
}

# launch SCRIPT-MAKER [OPTION]...: starts `game`, whose answers and log are then read from descriptor 3.
launch() {
    exec 3< <(exec env --default-signal=XFSZ "${launcher[@]}" "$drive" --data-dir "$data" "${@:2}" 2>&1 < <($1))
    game=$!
}

# await TEXT: reads up to the next `line` that holds the text.
await() {
    output=
    while IFS= read -r line <&3; do
        [[ $line != *"$1"* ]] || return 0
        output+=$line$'\n'
    done
    fail "the game ended before '$1': $output"
}

# dies_of SIGNAL: reads the rest into `output`.
dies_of() {
    local status=0
    output=$(cat <&3)
    wait "$game" || status=$?
    ((status == 128 + $(kill -l "$1"))) || fail "status $status in place of signal $1: $output"
}

kill_soon() {
    sleep "0.0$((RANDOM % 3))$((RANDOM % 10))"
    kill -KILL "$game"
    dies_of KILL
}

switch_for_ever() {
    printf '%s\n' 'get sound_switch' 'get music_switch' 'wait 3'
    yes "$switch_sound"$'\n'"$switch_music" 2>/dev/null || true
}

# switches_after SOUND MUSIC TAPS: where the switches stand after so many taps in turn.
switches_after() {
    echo "$(($1 ^ (($3 + 1) / 2 % 2))) $(($2 ^ ($3 / 2 % 2)))"
}

# read_switch VARIABLE
read_switch() {
    await '"value"'
    [[ $line == *false* ]] && printf -v "$1" 0 || printf -v "$1" 1
}

# kill_while_saving COUNT. Every answered tap must have been saved; the one after it may have been.
kill_while_saving() {
    local round sound music taps allowed='1 1'
    for ((round = 0; ; ++round)); do
        launch switch_for_ever --scene menu --set "round$round=true"
        read_switch sound
        expect_no_trouble
        read_switch music
        [[ $allowed == *"$sound $music"* ]] || fail "round $round found $sound $music, not $allowed"

        await '"value"'
        [[ $line == *$( ((sound)) && echo false || echo true)* ]] || fail "the tap missed the sound switch"
        if ((round % 2 == 0)); then
            kill_soon
        else
            # The game dies of the write that passes this byte of the store's log, which tears the write.
            prlimit --pid "$game" --fsize=$((RANDOM * 100))
            dies_of XFSZ
        fi
        expect_no_trouble
        taps=$((1 + $(grep -c '"value"' <<<"$output" || true)))
        allowed="$(switches_after "$sound" "$music" $taps), $(switches_after "$sound" "$music" $((taps + 1)))"
        ((round + 1 < $1)) || break
    done

    play "$(printf 'get round%d\n' $(seq 0 "$round"))" --scene menu
    expect "$1" '{"value": true}'
}

# The game has progress saved, can save no more, says so once and plays on.
expect_to_play_on_without_saving() {
    play "get level"$'\n'"$switch_sound"$'\n'"$switch_music"
    expect 1 '{"value": 7}'
    expect 2 '{"value": false}'
    expect 1 'Cannot save'
    expect 0 'damaged'
    expect_no_drafts
}

# Leaves the progress in the store's log, where a kill leaves it.
save_progress_and_get_killed() {
    launch 'yes stats' --scene menu --set level=7
    await live_objects
    kill_soon
}

expect_progress_and_saving() {
    launcher=()
    play "get level"$'\n'"$switch_sound" --scene menu
    expect 1 '{"value": 7}'
    expect 1 '{"value": false}'
    expect_no_trouble
}

Kills() {
    local lane lanes=()
    for lane in 1 2 3 4; do
        (
            RANDOM=$lane
            data+=$lane
            kill_while_saving 50
        ) &
        lanes+=($!)
    done
    for lane in "${lanes[@]}"; do wait "$lane"; done
}

KillsWhileConverting() {
    local round image drafts
    for round in 1 2 3; do
        launch 'echo wait 1000' --set "round$round=true"
        for ((image = RANDOM % 5; image >= 0; --image)); do await writePath:; done
        kill_soon
    done
    launcher=(prlimit --fsize=200000)
    launch 'echo wait 1000'
    dies_of XFSZ
    drafts=("$data"/*.partial-*)
    ((${#drafts[@]} == 1)) || fail "the game did not die while writing an image: $output"

    launcher=()
    play $'get round1\nget round2\nget round3'
    expect 3 '{"value": true}'
    expect $image_count writePath:
    expect_no_trouble
    expect_no_drafts
}

FullDisk() {
    local no_room=(env --ignore-signal=XFSZ prlimit --fsize=0)
    launcher=("${no_room[@]}")
    play "$switch_sound" --scene menu # With nothing saved yet.
    expect 1 'Cannot save'

    launcher=()
    save_progress_and_get_killed
    launcher=("${no_room[@]}")
    expect_to_play_on_without_saving
    expect_progress_and_saving
}

ReadOnlyFolder() {
    local ending
    for ending in save_progress_and_get_killed 'play "" --scene menu --set level=7'; do
        data=$(mktemp -d -p "$scratch")
        eval "$ending"
        chmod -R a-w "$data"
        # Root writes anywhere, unless it gives up the right to.
        ((EUID != 0)) || launcher=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
        ! "${launcher[@]}" touch "$data/proof" 2>/dev/null || fail "the folder is not read-only"

        expect_to_play_on_without_saving
        data=$data/absent play "$switch_sound" --scene menu
        expect 1 'Cannot save'
        chmod -R u+w "$data"
        expect_progress_and_saving
    done
}

DamagedStore() {
    play "" --set level=7
    printf 'scribble' | dd of="$data/settings.db" bs=1 seek=4096 conv=notrunc status=none
    cp "$data/settings.db" "$scratch/damaged"

    play 'get level'
    expect 1 '{"value": null}'
    expect 1 'starts afresh'
    play "" --scene menu --set level=7
    expect_progress_and_saving
    cmp "$scratch/damaged" "$data/settings.db.damaged-1" || fail "the damaged store was not kept as it was"
}

# Both start for the first time, so both make the store and convert the images. Each then saves 201 times.
TwoCopies() {
    local switch copy copies=()
    for switch in "$switch_sound" "$switch_music"; do
        (
            play "$(for _ in {1..201}; do echo "$switch"; done)"
            expect_no_trouble
        ) &
        copies+=($!)
    done
    for copy in "${copies[@]}"; do wait "$copy"; done

    play $'get sound_switch\nget music_switch'
    expect 2 '{"value": false}'
    expect 0 writePath:
    expect_no_trouble
    expect_no_drafts
}

"$3"
