#!/usr/bin/env bash
# Checks that every system file the build used comes from a Debian package that scripts/packages.txt
# installs, directly or through Depends/Pre-Depends (Recommends are not installed by setup.sh).
# Looks at: the CMake package folders and the programs CMake found (CMakeCache.txt),
# the system libraries named on the link lines (build.ninja), and the shared libraries that the built
# executables load (ldd). Fails with the names of the missing packages.
# Usage: check-packages.sh <build folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: check-packages.sh <build folder>}" && pwd)
list="${MM_PACKAGES_LIST:-$here/packages.txt}"

for tool in dpkg-query apt-cache ldd; do
  if ! command -v "$tool" >/dev/null; then
    echo "check-packages: $tool is missing (not a Debian system); nothing checked."
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 1. Files the build used (a grep that finds nothing is no error here).
collect() {
  set +o pipefail
  # CMake package folders, and the programs CMake found (libraries it merely probed for do not count).
  grep -E '^[A-Za-z0-9_]+_DIR:PATH=/usr/' "$build/CMakeCache.txt" | cut -d= -f2- | grep -v '^/usr/local/'
  grep -E '^[A-Za-z0-9_]+:FILEPATH=/usr/' "$build/CMakeCache.txt" | cut -d= -f2- | grep -v '^/usr/local/' |
    while read -r f; do
      if [ -f "$f" ] && [ -x "$f" ] && [[ $f != *.so* ]]; then echo "$f"; fi
    done
  # System libraries named on the link lines, by path or as -l<name>.
  if [ -f "$build/build.ninja" ]; then
    grep -E '^\s*LINK_LIBRARIES = ' "$build/build.ninja" | tr ' ' '\n' >"$work/link"
    grep -E '^/usr/.*\.(so|a)$' "$work/link"
    grep -E '^-l[A-Za-z0-9_+.-]+$' "$work/link" | sort -u | while read -r flag; do
      name=${flag#-l}
      for f in /usr/lib/x86_64-linux-gnu/lib"$name".{so,a} /usr/lib/lib"$name".{so,a}; do
        if [ -e "$f" ]; then
          echo "$f"
          break
        fi
      done
    done
  fi
  # Shared libraries the built programs, tools and tests load.
  find "$build" -type f -perm -u+x ! -name '*.sh' -print0 2>/dev/null |
    xargs -0 -r -n 50 ldd 2>/dev/null | grep -o -E '=> /[^ ]+' | cut -c4-
  return 0
}
collect | sort -u >"$work/files"

# 2. Owning packages. dpkg records some files under /lib and /bin (merged /usr) or through symlinks.
owner_of() {
  local f=$1 real
  real=$(readlink -f "$f" 2>/dev/null || echo "$f")
  local candidates=("$f" "$real")
  for c in "$f" "$real"; do
    case $c in
      /usr/lib/*) candidates+=("/lib/${c#/usr/lib/}") ;;
      /lib/*) candidates+=("/usr/lib/${c#/lib/}") ;;
      /usr/bin/*) candidates+=("/bin/${c#/usr/bin/}") ;;
      /usr/sbin/*) candidates+=("/sbin/${c#/usr/sbin/}") ;;
    esac
  done
  local c out
  for c in "${candidates[@]}"; do
    if [ -d "$c" ]; then
      # A package folder: its config files name the owner better than the folder does.
      local cfg
      local base=${c##*/}
      for cfg in "$c/${base}Config.cmake" "$c/${base,,}-config.cmake"; do
        if [ -f "$cfg" ]; then
          c=$cfg
          break
        fi
      done
    fi
    if out=$(dpkg-query -S "$c" 2>/dev/null); then
      # "pkg1:arch, pkg2: /path" -> one name a line
      printf '%s\n' "$out" | sed -E 's/: \/.*$//' | tr ',' '\n' | sed -E 's/^ +//; s/:[a-z0-9]+$//' | sort -u
      return 0
    fi
  done
  return 1
}

# 3. What packages.txt installs, with everything it pulls in.
mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$list")
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
  --no-enhances "${wanted[@]}" 2>/dev/null | grep -E '^[^ <]' | sed -E 's/:[a-z0-9]+$//' | sort -u >"$work/allowed"
printf '%s\n' "${wanted[@]}" >>"$work/allowed"
sort -u -o "$work/allowed" "$work/allowed"

missing=()
declare -A reported=()
while read -r f; do
  owners=$(owner_of "$f") || continue # not from any package (made by the build, or local)
  if ! grep -qx -F -f <(printf '%s\n' "$owners") "$work/allowed"; then
    pkg=$(printf '%s\n' "$owners" | head -n1)
    if [ -z "${reported[$pkg]:-}" ]; then
      reported[$pkg]=1
      missing+=("$pkg")
      echo "check-packages: $f comes from package '$pkg', which scripts/packages.txt does not install." >&2
    fi
  fi
done <"$work/files"

if [ ${#missing[@]} -gt 0 ]; then
  echo "check-packages: add to scripts/packages.txt: ${missing[*]}" >&2
  exit 1
fi
echo "check-packages: $(wc -l <"$work/files") system files, all from packages that scripts/packages.txt installs."
