# The two entry points: `make run` builds the programs (no tests or benchmarks) and starts the trainer,
# `make test` builds everything and runs the tests.
# `make test-asan` builds the sanitizer preset (clang: address, undefined behaviour, leaks, with the
# fuzz targets) into build-asan/ and runs the whole suite there.
# `make package` builds the Debian package build/multiply-meadow_<version>_<arch>.deb.
BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: run test test-asan build programs package setup configure format-check clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake --preset default >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

programs: configure
	@echo "Building the programs: a first build takes about 10 CPU minutes (5 on two free cores); later ones only redo what changed."
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target programs

run: programs
	@scripts/run-tables.sh $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# Leak checking stays on whatever the caller's environment says. The leak checker does not follow the
# thread storage of libraries loaded later (the print plugin's): with this glibc it can misread one
# block's bounds and stop the run after a passing test, so it leaves those blocks alone.
test-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build $(ASAN_BUILD_DIR) -j $(JOBS)
	@cd $(ASAN_BUILD_DIR) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
	  ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

package: build
	@cmake --build $(BUILD_DIR) --target package

format-check: configure
	@cmake --build $(BUILD_DIR) --target format-check

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR)
