#!/usr/bin/env bash
# Fails when a source folder includes, directly or through others, a folder that includes it back.
# An include that names its folder from the repository root ("trainer/store/Records.h") is an edge
# from the including file's folder to that folder; includes without a folder stay in their own.
# Usage: check-include-cycles.sh [repository root]
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"

edges=$(grep -rE --include='*.h' --include='*.cpp' '^#include "[A-Za-z0-9_]+/' \
          common gameshell games trainer tools testsupport outside 2>/dev/null |
        sed -E 's|^([^:]*)/[^/:]*:#include "(.*)/[^/]*".*$|\1 \2|' |
        awk '$1 != $2' | sort -u || true)

if ! loop=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loop" ]; then
  echo "folders that include each other:"
  printf '%s\n' "$loop" | sed -n 's/^tsort: //p' | grep -v 'input contains a loop' || true
  exit 1
fi
echo "no include cycles between folders"
