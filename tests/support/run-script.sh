#!/usr/bin/env bash
# run-script.sh VORTLE-DRIVE SCRIPT: plays a script as a test. It fails when a command does, when a resource
# goes missing, or when one of these remarks in the script is not met:
#
#   # options: --scene menu --set music_switch=false     how to start
#   # expect: "scene": "MenuScene"                       the last get, dump or stats above printed this text
#   # reject: "pause.png"                                it did not print this text
set -euo pipefail
drive=$1
script=$2

fail() {
    printf '%s\n' "$script: $1" "$2" >&2
    exit 1
}

read -r -a options <<<"$(sed -n 's/^# options: //p' "$script" | tr '\n' ' ')"
output=$("$drive" "${options[@]}" < <(cat "$script" && printf '\nstats\n'))
mapfile -t answers <<<"$output"

asked=0
answer=
while IFS= read -r line || [[ -n $line ]]; do
    case $line in
        get\ * | dump | stats) answer=${answers[asked++]:-} ;;
        '# expect: '*) [[ $answer == *"${line#'# expect: '}"* ]] || fail "$line" "$answer" ;;
        '# reject: '*) [[ -n $answer && $answer != *"${line#'# reject: '}"* ]] || fail "$line" "$answer" ;;
    esac
done <"$script"

# A monkey that made the game exit leaves the closing `stats` unanswered.
closing=${answers[asked]:-}
[[ -z $closing || $closing == *'"missing": []'* ]] || fail "resources are missing" "$closing"
