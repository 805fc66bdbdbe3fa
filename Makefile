# The front door. Each target installs the Debian packages that it lacks, or names the line to run as root when it
# cannot, and leaves the rest to CMake's presets.

JOBS ?= $(shell nproc)
SCRIPT ?= 2f77dcc0
BENCH_FLAGS ?= --benchmark_min_time=0.2

NEED := @scripts/need-packages
TO_BUILD := g++ cmake ninja-build libfmt-dev libcli11-dev
TO_TEST := $(TO_BUILD) libgtest-dev libgmock-dev
TO_LINT := $(TO_TEST) libbenchmark-dev clang-format clang-tidy

.PHONY: play build test bench check-package lint format clean
.NOTPARALLEL:

play: build
	build/release/battlescript play $(SCRIPT)

build:
	$(NEED) $(TO_BUILD)
	cmake --preset release
	cmake --build --preset release

test:
	$(NEED) $(TO_TEST)
	cmake --preset test
	cmake --build --preset test
	ctest --preset test --parallel $(JOBS)

bench:
	$(NEED) $(TO_BUILD) libbenchmark-dev
	cmake --preset bench
	cmake --build --preset bench
	build/bench/battlescript_bench $(BENCH_FLAGS)

check-package: build
	$(NEED) clang
	scripts/check-package

lint:
	$(NEED) $(TO_LINT)
	scripts/lint

format:
	$(NEED) clang-format
	scripts/lint --reformat

clean:
	rm -rf build
