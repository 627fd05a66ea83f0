#!/usr/bin/env bash
# `make install` into a scratch PREFIX: the game and the tools land in bin/, the content beside them in
# share/director/content, which the installed game then plays from (not from this checkout); the menu
# entry passes desktop-file-validate and starts the installed program; the icon is where desktops look.
#   tests/install/installed_game.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
data="$(mktemp -d)"
trap 'rm -rf "$prefix" "$data"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/director bin/director-tools share/director/content/data/characters.json \
	share/icons/hicolor/scalable/apps/director.svg share/applications/director.desktop; do
	[[ -e "$prefix/$file" ]] || fail "$file was not installed"
done

entry="$prefix/share/applications/director.desktop"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (scripts/setup.sh installs it)"
report="$(desktop-file-validate "$entry" 2>&1)" || fail "the menu entry does not validate: $report"
[[ -z "$report" ]] || fail "the menu entry has warnings: $report"
grep -qx "Exec=$prefix/bin/director" "$entry" || fail "the entry does not start the installed game: $(grep '^Exec=' "$entry")"
grep -qx "Icon=director" "$entry" || fail "the entry names another icon"

# The installed game finds the installed content beside its bin/, not the content of this checkout.
out="$("$prefix/bin/director" --headless --frames 30 --data-dir "$data" 2>&1)" || fail "the installed game failed: $out"
grep -q "^Content: $prefix/share/director/content" <<<"$out" || fail "the installed game read other content: $(grep '^Content:' <<<"$out")"
"$prefix/bin/director-tools" validate --content "$prefix/share/director/content" >/dev/null \
	|| fail "the installed content does not validate"
echo "installed into $prefix: game, tools, content, icon and a valid menu entry"
