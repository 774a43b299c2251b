# The front door. `make test` and `make run` set up what is missing first.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SHELL := /bin/bash

.PHONY: all deps native win32 test test-native test-win32 run bench asan fuzz screenshots clean data icons

all: native win32

deps:
	@tools/install-deps.sh

native: deps
	cmake --preset native >/dev/null
	cmake --build --preset native -j $(JOBS)

win32: deps
	cmake --preset win32 >/dev/null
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

# With a display, the window under Wine (so the Windows build too); otherwise headless.
run: native
	@if tools/run.sh --has-display; then $(MAKE) --no-print-directory win32; fi
	@tools/run.sh

# Pinned to one core where taskset is there, so that the ratios of the closing table compare
# runs side by side; each figure is the median of BENCH_REPETITIONS runs.
BENCH_CPU ?= 1
BENCH_REPETITIONS ?= 3
bench: native
	$$(command -v taskset >/dev/null && echo taskset -c $(BENCH_CPU)) build/native/bench/tilewerk_bench \
	  --benchmark_repetitions=$(BENCH_REPETITIONS) --benchmark_report_aggregates_only=true

asan: deps
	cmake --preset asan >/dev/null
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

clean:
	rm -rf build
