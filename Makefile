# The front door. `make test` and `make run` set up what is missing first.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SHELL := /bin/bash

.PHONY: all deps native win32 test test-native test-win32 run bench asan fuzz screenshots clean data icons \
	dist install

all: native win32

deps:
	@tools/install-deps.sh

# WERROR=ON turns every compiler warning into an error (CI builds so).
WERROR ?= OFF
CMAKE_OPTIONS = -DTILEWERK_WERROR=$(WERROR)

native: deps
	cmake --preset native $(CMAKE_OPTIONS) >/dev/null
	cmake --build --preset native -j $(JOBS)

win32: deps
	cmake --preset win32 $(CMAKE_OPTIONS) >/dev/null
	cmake --build --preset win32 -j $(JOBS)

# Both suites run even when the first fails; the exit code tells whether all passed.
test: native win32
	@status=0; \
	echo "== native tests"; ctest --preset native -j $(JOBS) || status=1; \
	echo "== Windows tests under Wine"; ctest --preset win32 -j 2 || status=1; \
	if [ $$status -eq 0 ]; then echo "All test suites passed."; else echo "Some tests FAILED."; fi; \
	exit $$status

test-native: native
	ctest --preset native -j $(JOBS)

test-win32: win32
	ctest --preset win32 -j 2

# With a display, the window under Wine; otherwise the command line, headless. Only the
# program that runs is built, not the tests.
run: deps
	@if tools/run.sh --has-display; then \
	  cmake --preset win32 $(CMAKE_OPTIONS) >/dev/null && cmake --build --preset win32 -j $(JOBS) --target Tilewerk; \
	else \
	  cmake --preset native $(CMAKE_OPTIONS) >/dev/null && cmake --build --preset native -j $(JOBS) --target tilewerk; \
	fi
	@tools/run.sh

# The benchmarks write their game and scenario files into a scratch folder of their own,
# removed afterwards whatever the benchmarks' outcome. Pinned to one core where taskset is
# there, so that the ratios of the closing table compare runs side by side; each figure is
# the median of BENCH_REPETITIONS runs.
BENCH_CPU ?= 1
BENCH_REPETITIONS ?= 3
bench: native
	@scratch=$$(mktemp -d "$${TMPDIR:-/tmp}/tilewerk-bench.XXXXXX"); trap 'rm -rf "$$scratch"' EXIT; \
	TMPDIR=$$scratch $$(command -v taskset >/dev/null && echo taskset -c $(BENCH_CPU)) build/native/bench/tilewerk_bench \
	  --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_report_aggregates_only=true

asan: deps
	cmake --preset asan $(CMAKE_OPTIONS) >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Runs every fuzz harness for FUZZ_SECONDS (default 60) each, from the committed seeds,
# keeping the grown corpora and any crash files in build/fuzz/runs/.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@tools/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

# Regenerates the committed palette image and sample maps with the project's own code.
data: native
	tools/make-data.sh build/native

# Pictures of the window at each zoom and in the "CIV III" box, in build/screenshots/.
screenshots: win32
	tools/screenshots.sh

# Redraws the committed window icons (res/*.ico) with the project's own code.
icons: native
	tools/make-icons.sh build/native

# The version of CMakeLists.txt's project(), which names the package.
VERSION := $(shell grep -o -m1 'Tilewerk VERSION [0-9][0-9.]*' CMakeLists.txt | cut -d' ' -f3)

# The Windows package, build/dist/Tilewerk-<version>-win32.zip, from stripped Release
# exes; then tried as a user would: unpacked, the window started under Wine in a fresh
# prefix and quit, then driven through its menu, dialogs and a dropped file by a driver
# program of the test's own (not in the package), the console program's commands compared
# with the native tool's.
dist: deps
	cmake --preset win32-release $(CMAKE_OPTIONS) >/dev/null
	cmake --build --preset win32-release -j $(JOBS) --target dist tilewerk_window_driver
	cmake --preset native $(CMAKE_OPTIONS) >/dev/null
	cmake --build --preset native -j $(JOBS) --target tilewerk
	tools/test-dist.sh build/dist/Tilewerk-$(VERSION)-win32.zip build/native/tilewerk \
	  build/win32-release/tilewerk_window_driver.exe

# tilewerk into $(PREFIX)/bin, the palette image and sample maps into
# $(PREFIX)/share/tilewerk. The build is told the prefix too: tilewerk names that data
# folder where it finds no palette.
PREFIX ?= /usr/local
install: deps
	cmake --preset native $(CMAKE_OPTIONS) -DCMAKE_INSTALL_PREFIX="$(PREFIX)" >/dev/null
	cmake --build --preset native -j $(JOBS) --target tilewerk
	cmake --install build/native --prefix "$(PREFIX)"

clean:
	rm -rf build
