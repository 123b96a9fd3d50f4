#!/usr/bin/env bash
# manpage.sh <out> <page name> <section> <version> <what, for the NAME line> <program>...
# Writes the manual page <out> from the English --help of each program: the usage lines make the
# SYNOPSIS, the summaries the DESCRIPTION (one paragraph per program when there are several), and every
# further section of the help ("Options:", "Environment:", "Files:", ...) a section of the page, each
# entry once. A program built in Afrikaans answers in Afrikaans: the page names it, says so and takes
# nothing else from its help.
set -euo pipefail
out=$1 page=$2 section=$3 version=$4 what=$5
shift 5
helps=()
for program in "$@"; do
  help=$(mktemp)
  env -u LANGUAGE LC_ALL=C LC_MESSAGES=C LANG=C "$program" --help >"$help"
  helps+=("$help")
done
awk -v page="$page" -v section="$section" -v version="$version" -v what="$what" '
function esc(s) { gsub(/\\/, "\\e", s); gsub(/-/, "\\-", s); return s }
function line(s) { s = esc(s); if (s ~ /^[.\x27]/) s = "\\&" s; return s }
function flush() {
  if (term == "") return
  key = title SUBSEP term SUBSEP text
  if (!(key in seen)) { seen[key] = 1; n = ++count[title]; terms[title, n] = term; texts[title, n] = text }
  term = ""; text = ""
}
FNR == 1 {
  flush(); p++; state = "summary"; title = ""
  usage = $0; sub(/^[^ ]+ /, "", usage); prog[p] = usage; sub(/ .*/, "", prog[p])
  args[p] = usage; sub(/^[^ ]+ ?/, "", args[p])
  if ($0 !~ /^Usage: /) { state = "other"; args[p] = "[OPTION]..."; summary[p] = "A game in Afrikaans; its \\-\\-help is in Afrikaans." }
  next
}
state == "other" { next }
state == "summary" { if ($0 == "") state = "sections"; else summary[p] = summary[p] (summary[p] == "" ? "" : " ") $0; next }
/^[^ ].*:$/ { flush(); title = substr($0, 1, length($0) - 1); if (!(title in known)) { known[title] = 1; order[++titles] = title }; next }
/^  [^ ]/ {
  flush(); rest = substr($0, 3); at = match(rest, /   */)
  if (at) { term = substr(rest, 1, at - 1); text = substr(rest, at + RLENGTH) } else { term = rest; text = "" }
  next
}
/^    / { t = $0; sub(/^ +/, "", t); text = text (text == "" ? "" : " ") t; next }
END {
  flush()
  printf ".TH %s %s \"\" \"Multiply Meadow %s\" \"Multiply Meadow\"\n", toupper(esc(page)), section, version
  names = ""
  for (i = 1; i <= p; i++) names = names (i > 1 ? ", " : "") esc(prog[i])
  printf ".SH NAME\n%s \\- %s\n.SH SYNOPSIS\n", names, line(what)
  for (i = 1; i <= p; i++) printf "%s.B %s\n%s\n", (i > 1 ? ".br\n" : ""), esc(prog[i]), esc(args[i])
  print ".SH DESCRIPTION"
  if (p == 1) print line(summary[1])
  else for (i = 1; i <= p; i++) printf ".TP\n.B %s\n%s\n", esc(prog[i]), summary[i] ~ /^A game in Afrikaans/ ? summary[i] : line(summary[i])
  for (s = 1; s <= titles; s++) {
    printf ".SH %s\n", toupper(esc(order[s]))
    for (i = 1; i <= count[order[s]]; i++)
      printf ".TP\n.B %s\n%s\n", esc(terms[order[s], i]), line(texts[order[s], i])
  }
}' "${helps[@]}" >"$out"
rm -f "${helps[@]}"
