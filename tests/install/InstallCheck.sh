#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop sees:
# exactly the expected files, a valid menu entry and store metadata, icons of
# the sizes their folders claim, manual pages that render and name every
# command and option of --help, and a completion that offers the same.
# Usage: InstallCheck.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.tarnowyn.ScenarioEditor
expected="bin/scenario-editor
bin/scenario-tool
share/applications/$id.desktop
share/bash-completion/completions/scenario-tool
share/icons/hicolor/scalable/apps/$id.svg
share/doc/tarnowyn-scenario-editor/changelog.gz
share/doc/tarnowyn-scenario-editor/copyright
share/man/man1/scenario-editor.1.gz
share/man/man1/scenario-tool.1.gz
share/metainfo/$id.metainfo.xml
share/mime/packages/$id.xml"
for size in 16 24 32 48 64 128 256; do
  expected+=$'\n'"share/icons/hicolor/${size}x${size}/apps/$id.png"
done
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
expected=$(LC_ALL=C sort <<<"$expected")
if [ "$installed" != "$expected" ]; then
  fail "installed files differ from the expected ones:"
  diff <(echo "$expected") <(echo "$installed") >&2 || true
fi

for program in scenario-editor scenario-tool; do
  [ -x "$prefix/bin/$program" ] || fail "$program is not executable"
done

# A PNG's width and height are big-endian words at bytes 16 and 20.
for size in 16 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || continue
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height"
done

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml" >&2 ||
    fail "appstreamcli validate"
fi
if command -v update-mime-database >/dev/null; then
  mkdir -p "$prefix/mime-check/packages"
  cp "$prefix/share/mime/packages/$id.xml" "$prefix/mime-check/packages/"
  update-mime-database "$prefix/mime-check" >/dev/null 2>&1 || fail "update-mime-database"
  grep -q '^application/x-tarnowyn-scenario:\*\.scn$' "$prefix/mime-check/globs" ||
    fail "the mime database does not map *.scn to the scenario type"
fi

# Every word of --help that names a command or option.
help_words() { "$1" --help | grep -oE '(^  [a-z][a-z-]+|(^|[ [{|])--?[a-z][a-z-]*)' | tr -d ' [{|' | sort -u; }

for program in scenario-editor scenario-tool; do
  page="$prefix/share/man/man1/$program.1.gz"
  rendered=$(MANWIDTH=100 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>"$prefix/man-warnings") ||
    fail "man -l $program.1"
  [ -s "$prefix/man-warnings" ] && { fail "man -l $program.1 warns:"; cat "$prefix/man-warnings" >&2; }
  while read -r word; do
    grep -qF -- "$word" <<<"$rendered" || fail "$program.1 does not name $word"
  done < <(help_words "$prefix/bin/$program")
done

completion="$prefix/share/bash-completion/completions/scenario-tool"
complete_words() {
  bash --norc --noprofile -c '
    source "$1"; shift
    COMP_WORDS=(scenario-tool "$@"); COMP_CWORD=$#
    _scenario_tool
    printf "%s\n" "${COMPREPLY[@]}"' bash "$completion" "$@" | sort -u
}
tool="$prefix/bin/scenario-tool"
commands=$("$tool" --help | sed -n '/^Commands:/,/^$/p' | grep -oE '^  [a-z][a-z-]+' | tr -d ' ' | sort -u)
[ -n "$commands" ] || fail "no commands found in scenario-tool --help"
[ "$(complete_words '')" = "$commands" ] ||
  fail "completing a command gives '$(complete_words '' | tr '\n' ' ')', not '$(tr '\n' ' ' <<<"$commands")'"
[ "$(complete_words ma)" = make-sample-data ] || fail "ma does not complete to make-sample-data"
[ "$(complete_words --tr)" = --trace ] || fail "--tr does not complete to --trace"
for command in $commands; do
  offered=$(complete_words "$command" -)
  synopsis=$("$tool" --help | awk -v c="$command" '$1 == c && /^  [a-z]/ { on = 1; print; next }
                                                  on && /^         / { print; next } { on = 0 }')
  for option in $(grep -oE '(^|[ [{|])--?[a-z][a-z-]*' <<<"$synopsis" | tr -d ' [{|' | sort -u); do
    grep -qx -- "$option" <<<"$offered" || fail "scenario-tool $command - does not offer $option"
  done
done

modes=$("$tool" --help | sed -nE 's/^        ([0-9]+) ([a-z]+): .*/\1\n\2/p' | sort -u)
[ -n "$modes" ] || fail "no map modes found in scenario-tool --help"
[ "$(complete_words render --mode '')" = "$modes" ] ||
  fail "render --mode completes '$(complete_words render --mode '' | tr '\n' ' ')', not '$(tr '\n' ' ' <<<"$modes")'"

[ "$failures" -eq 0 ] || exit 1
echo "install check passed"
