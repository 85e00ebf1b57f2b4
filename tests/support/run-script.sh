#!/usr/bin/env bash
# run-script.sh VORTLE-DRIVE SCRIPT: plays a script as a test, in the script's folder. It fails when a command
# does, when a resource goes missing, or when one of these remarks in the script is not met:
#
#   # options: --scene menu --set music_switch=false     how to start
#   # expect: "scene": "MenuScene"                       the last get, dump or stats above printed this text
#   # reject: "pause.png"                                it did not print this text
#   # note: "score":[0-9]+                               it has matches of this pattern, which are kept
#   # same: "score":[0-9]+                               its matches are those that were kept
#   # changed: "score":[0-9]+                            it has others
#   # restart                                            what follows is a new process on the same saved data
set -euo pipefail
drive=$(realpath "$1")
script=$(realpath "$2")
cd "$(dirname "$script")"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
declare -A noted

fail() {
    printf '%s\n' "$script: $1" "$2" >&2
    exit 1
}

check() {
    local remark=$1 answer=$2 subject=${1#*: } matches
    case $remark in
        '# expect: '*) [[ $answer == *"$subject"* ]] ;;
        '# reject: '*) [[ -n $answer && $answer != *"$subject"* ]] ;;
        '# note: '*) matches=$(grep -oE -- "$subject" <<<"$answer") && noted[$subject]=$matches ;;
        '# same: '*) matches=$(grep -oE -- "$subject" <<<"$answer") && [[ $matches == "${noted[$subject]}" ]] ;;
        '# changed: '*) matches=$(grep -oE -- "$subject" <<<"$answer") && [[ $matches != "${noted[$subject]}" ]] ;;
    esac
}

play() {
    local options output answers line asked=0 answer=
    read -r -a options <<<"$(sed -n 's/^# options: //p' <<<"$1" | tr '\n' ' ')"
    output=$("$drive" --data-dir "$data" "${options[@]}" <<<"$1"$'\nstats')
    mapfile -t answers <<<"$output"

    while IFS= read -r line; do
        case $line in
            get\ * | dump | stats) answer=${answers[asked++]:-} ;;
            *) check "$line" "$answer" || fail "$line" "$answer" ;;
        esac
    done <<<"$1"

    # A monkey that made the game exit leaves the closing `stats` unanswered.
    local closing=${answers[asked]:-}
    [[ -z $closing || $closing == *'"missing": []'* ]] || fail "resources are missing" "$closing"
}

rest=$(<"$script")
readonly restart=$'\n# restart\n'
while [[ $rest == *"$restart"* ]]; do
    play "${rest%%"$restart"*}"
    rest=${rest#*"$restart"}
done
play "$rest"
