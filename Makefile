# Thin wrapper around CMake: each target installs what is missing, configures and builds.
BUILD      := build
TEST_BUILD := build-test
JOBS       := $(shell nproc)

.PHONY: run test bench build package deps test-deps clean

run: build
	$(BUILD)/bin/pipokichi

# A player's build: warnings stay warnings.
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DPIPO_TESTS=OFF -DPIPO_WERROR=OFF >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The .deb of the player's build, in build/: pipokichi_<version>_<arch>.deb
package: build
	cmake --build $(BUILD) --target package

test: test-deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPIPO_TESTS=ON -DPIPO_SANITIZE=ON -DPIPO_WERROR=ON >/dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS)
	tools/run-tests.sh $(TEST_BUILD)

# Release build against the toolkit's floor, on an X server of its own; prints the table and
# fails when a goal is missed. Takes a few minutes.
BENCH_TARGETS := pipokichi floor_dialogs face_draw_timings pipo_bench
bench: test-deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPIPO_TESTS=ON -DPIPO_WERROR=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target $(BENCH_TARGETS)
	build-bench/bin/pipo_bench build-bench/bin/pipokichi build-bench/bin/floor_dialogs \
	  build-bench/bin/face_draw_timings

deps:
	@tools/install-deps.sh run

test-deps:
	@tools/install-deps.sh test

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench
