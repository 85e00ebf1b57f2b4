# The start of each test here, which is run as `TEST VORTLE VORTLE-DRIVE`.
set -euo pipefail
vortle=$1
drive=$2

scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/xdg
unset SDL_VIDEODRIVER WAYLAND_DISPLAY XDG_RUNTIME_DIR

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
