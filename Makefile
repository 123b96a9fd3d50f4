# The two entry points: `make run` builds and starts the trainer, `make test` builds and runs the tests.
# `make package` builds the Debian package build/multiply-meadow_<version>_<arch>.deb.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build package setup configure format-check clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake --preset default >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-tables.sh $(BUILD_DIR)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

package: build
	@cmake --build $(BUILD_DIR) --target package

format-check: configure
	@cmake --build $(BUILD_DIR) --target format-check

clean:
	rm -rf $(BUILD_DIR)
