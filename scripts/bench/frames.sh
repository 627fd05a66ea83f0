#!/usr/bin/env bash
# Frames per second and CPU time per frame of the card view and of the room view in the real window,
# drawn by Mesa's software rasterizer on a virtual 720x1280 display, and the time from the start to the
# first card on screen and to the first frame of the menu that takes a tap. Builds the game and the tools
# of the release preset first.
#   scripts/bench/frames.sh            (make bench-frames)
#   BUILD_DIR=build/other scripts/bench/frames.sh   uses that build folder as it is
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$root"
frames="${BENCH_FRAMES:-600}"
starts="${BENCH_STARTS:-3}"

if [[ -z "${BUILD_DIR:-}" ]]; then
	cmake --preset release >/dev/null
	cmake --build --preset release -j "$(nproc)" --target director director-tools >/dev/null
	BUILD_DIR=build/release
fi
game="$root/$BUILD_DIR/apps/director/director"
tools="$root/$BUILD_DIR/apps/director-tools/director-tools"
for bin in "$game" "$tools"; do
	[[ -x "$bin" ]] || { echo "missing $bin" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (scripts/setup.sh installs it)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE

# A save past the intro: the start opens the book, whose main button leads to the card table.
fresh_save() {
	rm -rf "$1"
	mkdir -p "$1"
	"$tools" --data-dir "$1" set StartCutScene 2 --type int >/dev/null
}

# The game in the virtual display; the lines it prints, without the sound's complaints.
run_game() {
	local dir="$1" script="$2"
	shift 2
	xvfb-run -a -s "-screen 0 720x1280x24" "$game" --window 720x1280 --frames 100000 \
		--script "$script" --data-dir "$dir" "$@" 2>"$dir/stderr.txt"
}

cat >"$work/menu.txt" <<SCRIPT
scene MainMenu 900
frames 5
SCRIPT

cat >"$work/first_card.txt" <<SCRIPT
scene MainMenu 900
clickuntil GameSceneNew 3000 MainButton
frames 300
SCRIPT

# The card view: the first card at rest; the room: a press of Up from the cards, the turn settled.
cat >"$work/views.txt" <<SCRIPT
scene MainMenu 900
clickuntil GameSceneNew 3000 MainButton
frames 300
text CardQuestion
bench card $frames
key Up
frames 300
text ActionText
bench room $frames
SCRIPT

echo "Machine: $(nproc) threads, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
renderer="$(LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 720x1280x24" glxinfo -B 2>/dev/null \
	| grep -m1 'OpenGL renderer' | cut -d: -f2 | sed 's/^ *//' || true)"
[[ -n "$renderer" ]] && echo "Renderer: $renderer"

echo "== Time to the first interactive frame of the menu (the book's main button takes a tap)"
for i in $(seq 1 "$starts"); do
	fresh_save "$work/menu$i"
	run_game "$work/menu$i" "$work/menu.txt" --bench-menu | grep '^menu interactive' \
		|| { cat "$work/menu$i/stderr.txt" >&2; exit 1; }
done

echo "== Time to the first card (fresh start, the script taps the book's main button as it shows)"
for i in $(seq 1 "$starts"); do
	fresh_save "$work/start$i"
	run_game "$work/start$i" "$work/first_card.txt" --bench-first-card | grep '^first card' \
		|| { cat "$work/start$i/stderr.txt" >&2; exit 1; }
done

for mode in capped uncapped; do
	if [[ $mode == capped ]]; then
		echo "== At most 60 frames a second, as the game runs"
		extra=()
	else
		echo "== No frame cap (--no-frame-cap): how fast frames can go"
		extra=(--no-frame-cap)
	fi
	fresh_save "$work/$mode"
	out="$(run_game "$work/$mode" "$work/views.txt" "${extra[@]}")" \
		|| { echo "$out"; cat "$work/$mode/stderr.txt" >&2; exit 1; }
	grep -E '^bench |^Text ActionText' <<<"$out"
done

# The room at each graphics quality, as the game runs (at most 60 frames a second) and uncapped.
cat >"$work/room.txt" <<SCRIPT
scene MainMenu 900
clickuntil GameSceneNew 3000 MainButton
frames 200
key Up
frames 200
bench room $frames
SCRIPT
names=("very low" low medium high ultra)
for level in 0 1 2 3 4; do
	for mode in capped uncapped; do
		extra=()
		[[ $mode == uncapped ]] && extra=(--no-frame-cap)
		dir="$work/quality$level$mode"
		fresh_save "$dir"
		"$tools" --data-dir "$dir" set QualitySet 1 --type int >/dev/null
		"$tools" --data-dir "$dir" set Quality "$level" --type int >/dev/null
		out="$(run_game "$dir" "$work/room.txt" "${extra[@]}")" \
			|| { echo "$out"; cat "$dir/stderr.txt" >&2; exit 1; }
		echo "quality $level (${names[$level]}), $mode: $(grep -E '^bench ' <<<"$out")"
	done
done
