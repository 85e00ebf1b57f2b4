#!/usr/bin/env bash
# Options, exit statuses and the one-line errors.
source "$(dirname "$0")/common.sh"
unset DISPLAY

# fails_in_one_line TEXT COMMAND...
fails_in_one_line() {
    local message
    message=$("${@:2}" 2>&1) && fail "${*:2} succeeded"
    [[ $message == *"$1"* && $message != *$'\n'* ]] || fail "${*:2} said: $message"
}

[[ $("$vortle" --version) == "Vortle "[0-9]* ]] || fail "--version"
grep -qx menu <<<"$("$vortle" --list-scenes)" || fail "--list-scenes"
[[ ! -e $XDG_DATA_HOME ]] || fail "a question made the data folder"
"$drive" --scene nowhere </dev/null 2>/dev/null && fail "an unknown scene was accepted"
"$drive" <<<"press nothing.png" 2>/dev/null && fail "a failed command went unnoticed"
"$drive" <<<dump >/dev/full 2>/dev/null && fail "a lost answer went unnoticed"

fails_in_one_line "no display" "$vortle"
mkdir "$scratch/bin"
cp "$vortle" "$scratch/bin/"
fails_in_one_line "resources" "$scratch/bin/vortle"

# With a resource folder that holds nothing of use, every scene names what it lacks and goes on.
mkdir -p "$scratch/assets/useless"
cp "$drive" "$scratch/bin/"
for scene in $("$vortle" --list-scenes); do
    said=$("$scratch/bin/vortle-drive" --scene "$scene" 2>&1 <<<"monkey 100") || fail "$scene: $said"
    [[ $said == *"Resource \""* ]] || fail "$scene named no missing resource"
done

"$drive" --data-dir "$scratch/new/data" --set n=-3 --set b=false --set 't=7 = "x"' /dev/null 2>/dev/null
saved=$(printf 'get %s\n' n b t | "$drive" --data-dir "$scratch/new/data" 2>/dev/null | tr -d '\n')
[[ $saved == '{"value": -3}{"value": false}{"value": "7 = \"x\""}' ]] || fail "--set saved $saved"
