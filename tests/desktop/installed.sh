#!/usr/bin/env bash
# installed.sh VORTLE VORTLE-DRIVE BUILD-DIR, on an X display: an installed copy passes the desktop's
# validators and, moved elsewhere and run from any folder, finds its resources.
source "$(dirname "$0")/common.sh"

cmake --install "$3" --prefix "$scratch/staged" >/dev/null
prefix="$scratch/moved prefix"
mv "$scratch/staged" "$prefix"

entry=$prefix/share/applications/com.example.Vortle.desktop
desktop-file-validate "$entry"
appstreamcli validate-tree --no-net "$prefix"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -s $prefix/share/icons/hicolor/256x256/apps/$icon.png ]] || fail "the icon is not installed"

cd /
SDL_AUDIODRIVER=dummy PATH=$prefix/bin $(sed -n 's/^Exec=//p' "$entry") 2>"$scratch/log" &
game=$!
timeout 120 xdotool search --sync --onlyvisible --name '^Vortle$' >/dev/null || fail "no window appeared"
timeout 120 bash -c 'until [[ -e $XDG_DATA_HOME/vortle/game_ui.png ]]; do sleep 0.2; done' ||
    fail "the sheets were not converted"

kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"
! grep '^Resource "' "$scratch/log" || fail "resources are missing"
