# Thin wrapper around CMake: each target installs what is missing, configures and builds.
BUILD      := build
TEST_BUILD := build-test
JOBS       := $(shell nproc)

.PHONY: run test bench build deps clean

run: build
	$(BUILD)/bin/pipokichi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DPIPO_TESTS=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPIPO_TESTS=ON -DPIPO_SANITIZE=ON >/dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS)
	tools/run-tests.sh $(TEST_BUILD)

# Release build, offscreen: the timings a child would feel.
bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPIPO_TESTS=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target game_timings
	QT_QPA_PLATFORM=offscreen build-bench/bin/game_timings

deps:
	@tools/install-deps.sh

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench
