#!/usr/bin/env bash
# Starts the trainer from the build tree, or says in one line why it cannot.
set -u
exe="${1:-build}/programs/tables/tables"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display is reachable (DISPLAY and WAYLAND_DISPLAY are unset): start 'make run' from a desktop session." >&2
  exit 1
fi
exec "$exe"
