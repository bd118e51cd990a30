# Thin wrapper around CMake: each target installs what is missing, configures and builds.
BUILD      := build
TEST_BUILD := build-test
JOBS       := $(shell nproc)

.PHONY: run test bench build package monkey fuzz deps test-deps fuzz-deps clean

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
BENCH_TARGETS := pipokichi plain_windows floor_dialogs face_draw_timings pipo_bench
bench: test-deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPIPO_TESTS=ON -DPIPO_WERROR=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target $(BENCH_TARGETS)
	build-bench/bin/pipo_bench build-bench/bin/pipokichi build-bench/bin/plain_windows \
	  build-bench/bin/floor_dialogs build-bench/bin/face_draw_timings

# A child's hands for a long while: 2,000 random events for each seed, over every window of the
# test build. A failure names its seed and event and how to replay it (monkey SEED SEED EVENTS).
MONKEY_SEEDS := 1 50
monkey: test-deps
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DPIPO_TESTS=ON -DPIPO_SANITIZE=ON -DPIPO_WERROR=ON >/dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS) --target monkey
	runtime=$$(mktemp -d) && trap 'rm -rf "$$runtime"' EXIT && \
	  XDG_RUNTIME_DIR=$$runtime QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	  $(TEST_BUILD)/bin/monkey $(MONKEY_SEEDS) 2000

# The JPEG decoder under libFuzzer (Debian's clang) for FUZZ_SECONDS, from the seeds in
# tests/fuzz/seeds; the corpus grows in build-fuzz/corpus, an input that fails is left in build-fuzz/.
FUZZ_SECONDS := 300
fuzz: fuzz-deps
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIPO_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target jpeg_fuzz
	mkdir -p build-fuzz/corpus
	cd build-fuzz && bin/jpeg_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 corpus ../tests/fuzz/seeds

deps:
	@tools/install-deps.sh run

test-deps:
	@tools/install-deps.sh test

fuzz-deps:
	@tools/install-deps.sh fuzz

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench build-fuzz
