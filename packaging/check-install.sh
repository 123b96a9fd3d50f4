#!/usr/bin/env bash
# Checks of an installed suite, run by the tests:
#   check-install.sh install <build folder> <prefix>
#       installs the build into <prefix> (emptied first)
#   check-install.sh programs <prefix> <built program folders> <deliverable>...
#       every program folder is installed unchanged, and every launcher starts its program offscreen
#       with fresh data folders; the program ends by itself (MM_END_AFTER_MS) with exit code 0
#   check-install.sh outside <prefix> <outside game>...
#       every outside game is installed in the trainer's folder, where the games menu starts it, beside
#       the trainer's sound effects, and starts offscreen and ends by itself like the programs
#   check-install.sh menu <prefix> <desktop-file-validate> <desktop id>...
#       every desktop entry is valid, starts an installed launcher and has its icons
#   check-install.sh metainfo <prefix> <appstreamcli> <version>
#       the AppStream metainfo is valid without a remark (pedantic), has a release entry of this version
#       and launches only installed desktop entries
#   check-install.sh quiet <prefix> <deliverable>...
#       each program starts offscreen where no sound output answers (no SDL_AUDIODRIVER, an ALSA device
#       that does not exist) with its sounds on, and writes nothing on standard error
#   check-install.sh docs <prefix> <version> <start-up file>... -- tables <game>...
#       the start-up files are in <prefix>/etc/multiply-meadow/ as shipped; the doc folder holds the
#       copyright, README.Debian and changelog.Debian.gz (newest entry: this version); tables(6) and every
#       game's page (leading to multiply-meadow-games(6)) are in place and name the programs' options
set -uo pipefail

fail=0
problem() {
  echo "FAIL: $*" >&2
  fail=1
}

install_into() {
  local build=$1 prefix=$2
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null || problem "cmake --install into $prefix failed"
}

# Starts one installed program through its launcher and waits for it to end by itself.
start_program() {
  local launcher=$1 name=$2 home
  home=$(mktemp -d)
  mkdir -p "$home/shared" "$home/tmp" "$home/runtime"
  chmod 700 "$home/runtime"
  local out rc
  out=$(cd "$home" && env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} \
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy MM_END_AFTER_MS=1500 \
    MM_SHARED_DIR="$home/shared" TMPDIR="$home/tmp" XDG_RUNTIME_DIR="$home/runtime" \
    timeout 120 "$launcher" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then
    problem "$name did not end cleanly (exit code $rc):"$'\n'"$out"
  else
    echo "$name started from $launcher and ended cleanly"
  fi
  rm -rf "$home"
}

check_quiet() {
  local prefix=$1
  shift
  for name in "$@"; do
    local home err rc
    home=$(mktemp -d)
    mkdir -p "$home/shared" "$home/tmp" "$home/runtime"
    chmod 700 "$home/runtime"
    err=$(cd "$home" && env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} QT_QPA_PLATFORM=offscreen \
      AUDIODEV=mm-no-such-device MM_END_AFTER_MS=3000 MM_SHARED_DIR="$home/shared" TMPDIR="$home/tmp" \
      XDG_RUNTIME_DIR="$home/runtime" timeout 120 "$prefix/games/$name" 2>&1 >/dev/null)
    rc=$?
    # The offscreen platform's own remarks, which a desktop's platform never makes.
    err=$(grep -vxE "This plugin does not support (propagateSizeHints|raise)\(\)" <<<"$err")
    [ $rc -eq 0 ] || problem "$name did not end cleanly without sound (exit code $rc)"
    [ -z "$err" ] || problem "$name wrote on standard error without sound:"$'\n'"$err"
    rm -rf "$home"
  done
}

check_programs() {
  local prefix=$1 built=$2
  shift 2
  local installed="$prefix/lib/multiply-meadow"
  for name in "$@"; do
    local folder="$installed/$name" launcher="$prefix/games/$name"
    if [ ! -d "$folder" ]; then
      problem "program folder $folder is missing"
      continue
    fi
    diff -r "$built/$name" "$folder" >/dev/null || problem "$folder differs from $built/$name"
    if [ ! -x "$folder/$name" ]; then
      problem "$folder/$name is missing or not executable"
      continue
    fi
    if [ "$(readlink -f "$launcher")" != "$(readlink -f "$folder/$name")" ]; then
      problem "launcher $launcher does not lead to $folder/$name"
      continue
    fi
    start_program "$launcher" "$name"
  done
  for folder in "$installed"/*; do
    local name=${folder##*/}
    [[ " $* " == *" $name "* ]] || problem "$folder is installed but is no program of the suite"
  done
}

check_outside() {
  local prefix=$1
  shift
  local trainer="$prefix/lib/multiply-meadow/tables"
  [ -d "$trainer/soundfx" ] || problem "the trainer's sound effects $trainer/soundfx are missing"
  for name in "$@"; do
    if [ ! -x "$trainer/$name/$name" ]; then
      problem "outside game $trainer/$name/$name is missing or not executable"
      continue
    fi
    start_program "$trainer/$name/$name" "$name"
  done
}

# The value of a key of the [Desktop Entry] group.
entry_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

check_menu() {
  local prefix=$1 validate=$2
  shift 2
  local apps="$prefix/share/applications"
  for id in "$@"; do
    local entry="$apps/$id"
    if [ ! -f "$entry" ]; then
      problem "desktop entry $entry is missing"
      continue
    fi
    local said
    said=$("$validate" "$entry" 2>&1) || problem "$id is not valid:"$'\n'"$said"
    [ -z "$said" ] || problem "desktop-file-validate has remarks on $id:"$'\n'"$said"
    for key in Name 'Name\[af\]' Comment 'Comment\[af\]' Categories Icon Exec; do
      [ -n "$(entry_value "$entry" "$key")" ] || problem "$id has no ${key//\\/}"
    done
    local exec
    exec=$(entry_value "$entry" Exec)
    case $exec in
      "$prefix/games/"*) [ -x "$exec" ] || problem "$id starts $exec, which is not installed" ;;
      *) problem "$id starts $exec instead of a launcher in $prefix/games" ;;
    esac
    local icon
    icon=$(entry_value "$entry" Icon)
    local theme="$prefix/share/icons/hicolor"
    [ -f "$theme/scalable/apps/$icon.svg" ] || problem "$id: icon $theme/scalable/apps/$icon.svg is missing"
    for size in 48 256; do
      local png="$theme/${size}x${size}/apps/$icon.png"
      file "$png" 2>/dev/null | grep -q "PNG image data, $size x $size," ||
        problem "$id: $png is not a $size x $size PNG picture"
    done
  done
  for entry in "$apps"/*.desktop; do
    [[ " $* " == *" ${entry##*/} "* ]] || problem "$entry is installed but belongs to no program"
  done
}

check_metainfo() {
  local prefix=$1 appstreamcli=$2 version=$3
  local files=("$prefix"/share/metainfo/*.metainfo.xml)
  if [ ${#files[@]} -ne 1 ] || [ ! -f "${files[0]}" ]; then
    problem "expected one metainfo file in $prefix/share/metainfo"
    return
  fi
  local said
  said=$("$appstreamcli" validate --pedantic --no-net "${files[0]}" 2>&1) || problem "metainfo is not valid:"$'\n'"$said"
  grep -Eq '^[EWIP]: ' <<<"$said" && problem "appstreamcli has remarks on the metainfo:"$'\n'"$said"
  grep -q "<release version=\"$version\" date=\"[0-9-]*\"/>" "${files[0]}" || problem "the metainfo has no release $version"
  local count=0
  while read -r id; do
    count=$((count + 1))
    [ -f "$prefix/share/applications/$id" ] || problem "the metainfo launches $id, which is not installed"
  done < <(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "${files[0]}")
  local entries=("$prefix"/share/applications/*.desktop)
  [ "$count" -eq ${#entries[@]} ] || problem "the metainfo launches $count programs of ${#entries[@]}"
}

# The text of a compressed manual page, following one ".so" link.
man_text() {
  local prefix=$1 page=$2 text
  text=$(gzip -dc "$prefix/share/man/man6/$page.6.gz") || return 1
  if [[ $text == .so\ * ]]; then
    gzip -dc "$prefix/share/man/${text#.so }.gz"
  else
    printf '%s\n' "$text"
  fi
}

check_docs() {
  local prefix=$1 version=$2
  shift 2
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    local shipped="$prefix/etc/multiply-meadow/${1##*/}"
    cmp -s "$1" "$shipped" || problem "$shipped is missing or differs from $1"
    shift
  done
  shift
  local doc="$prefix/share/doc/multiply-meadow"
  for file in copyright README.Debian changelog.Debian.gz; do
    [ -s "$doc/$file" ] || problem "$doc/$file is missing"
  done
  # Read whole before matching: a reader that stops at the first match would break the pipe.
  local first
  first=$(gzip -dc "$doc/changelog.Debian.gz" 2>/dev/null | head -n 1)
  [[ $first == "multiply-meadow ($version) "* ]] || problem "changelog.Debian.gz does not start with version $version"
  grep -q "adduser <account> multiply-meadow" "$doc/README.Debian" ||
    problem "README.Debian does not say how to add an account to the group"
  for name in "$@"; do
    local text
    if ! text=$(man_text "$prefix" "$name"); then
      problem "manual page $prefix/share/man/man6/$name.6.gz is missing or damaged"
      continue
    fi
    [[ $text == *".TH "*" 6 "* ]] || problem "the manual page of $name has no .TH line of section 6"
    # Hyphens are written \- in the page.
    for word in "${name//-/'\-'}" '\-\-help' '\-\-version' MM_SHARED_DIR; do
      grep -qF -- "$word" <<<"$text" || problem "the manual page of $name does not name $word"
    done
  done
  local tables
  tables=$(man_text "$prefix" tables) && [[ $tables == *'\-\-language'* ]] || problem "tables(6) does not name --language"
}

mode=${1:?usage: check-install.sh install|programs|outside|menu|metainfo|docs ...}
shift
case $mode in
  install) install_into "$@" ;;
  programs) check_programs "$@" ;;
  outside) check_outside "$@" ;;
  menu) check_menu "$@" ;;
  metainfo) check_metainfo "$@" ;;
  docs) check_docs "$@" ;;
  quiet) check_quiet "$@" ;;
  *) problem "unknown check $mode" ;;
esac
exit $fail
