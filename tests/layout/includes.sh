#!/usr/bin/env bash
# includes.sh SRC: every folder includes only itself and those below it in docs/architecture.md. They all
# share one include root, so the compiler would let a wrong turn pass.
set -euo pipefail
cd "$1"

services='engine|services'
core="$services|core"
status=0

# allow FOLDER PATTERN
allow() {
    ! grep -rn '^#include "' "$1" | grep -vE "#include \"($1|$2)/" || status=1
}

allow engine engine
allow services engine
allow core "$services"
allow front "$core"
for folder in modes/* minigames/*; do
    case $folder in
        modes/track) allow "$folder" "$core" ;;
        modes/*) allow "$folder" "$core|modes/track|modes/screens" ;;
        *) allow "$folder" "$services" ;;
    esac
done
! grep -rn --exclude-dir=engine '^#include <SDL' . || status=1
exit $status
