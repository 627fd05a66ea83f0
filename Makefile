# Two entry points: `make play` builds and starts the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play test setup release debug bench bench-frames clean

setup:
	@scripts/setup.sh

release: setup
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

debug: setup
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)

play: release
	./build/release/apps/director/director $(ARGS)

test: debug
	ctest --preset debug -j $(JOBS)

bench: release
	./build/release/tests/bench/director_bench $(ARGS)

bench-frames: setup
	@scripts/bench/frames.sh

clean:
	rm -rf build
