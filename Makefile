# Two entry points: `make play` builds and starts the game, `make test` builds and runs every test.
# `make install` puts the game in the desktop's menu (PREFIX, ~/.local unless given).
JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= $(HOME)/.local

.PHONY: play test setup release debug bench bench-frames install uninstall clean

setup:
	@scripts/setup.sh

# The game and the tools only; the tests and benchmarks build with their own targets.
release: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target director director-tools

debug: setup
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

play: release
	./build/release/apps/director/director $(ARGS)

test: debug
	ctest --preset debug -j $(JOBS)

bench: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target director_bench
	./build/release/tests/bench/director_bench $(ARGS)

bench-frames: setup
	@scripts/bench/frames.sh

install: release
	cmake --install build/release --prefix "$(PREFIX)"
	@command -v update-desktop-database >/dev/null && update-desktop-database -q "$(PREFIX)/share/applications" || true
	@command -v gtk-update-icon-cache >/dev/null && gtk-update-icon-cache -q -t "$(PREFIX)/share/icons/hicolor" || true

uninstall:
	@test -f build/release/install_manifest.txt || { echo "nothing installed from this build"; exit 1; }
	xargs -d '\n' rm -f < build/release/install_manifest.txt

clean:
	rm -rf build
