#!/usr/bin/env bash
# Set up, build and launch the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
exec build/doubletake "$@"
