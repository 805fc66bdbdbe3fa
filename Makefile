# The front door. Each target installs the Debian packages that it lacks, or, when it cannot, names one line for root
# that installs what every target lacks, and leaves the rest to CMake's presets.

JOBS ?= $(shell nproc)
SCRIPT ?= 2f77dcc0
BENCH_FLAGS ?= --benchmark_min_time=0.2

TO_BUILD := g++ cmake ninja-build libfmt-dev libcli11-dev
TO_TEST := $(TO_BUILD) libgtest-dev libgmock-dev
TO_BENCH := g++ cmake ninja-build libbenchmark-dev
TO_CHECK_PACKAGE := clang
TO_LINT := $(TO_TEST) libbenchmark-dev clang-format clang-tidy
TO_FORMAT := clang-format
EVERY_TARGET := $(sort $(TO_TEST) $(TO_BENCH) $(TO_CHECK_PACKAGE) $(TO_LINT) $(TO_FORMAT))
need = @scripts/need-packages $(1) --also $(EVERY_TARGET)

.PHONY: play build test bench check-package lint format clean
.NOTPARALLEL:

play: build
	build/release/battlescript play $(SCRIPT)

build:
	$(call need,$(TO_BUILD))
	cmake --preset release
	cmake --build --preset release

test:
	$(call need,$(TO_TEST))
	cmake --preset test
	cmake --build --preset test
	ctest --preset test --parallel $(JOBS)

bench:
	$(call need,$(TO_BENCH))
	cmake --preset bench
	cmake --build --preset bench
	build/bench/battlescript_bench_reporter_check
	build/bench/battlescript_bench $(BENCH_FLAGS)

check-package: build
	$(call need,$(TO_CHECK_PACKAGE))
	scripts/check-package

lint:
	$(call need,$(TO_LINT))
	scripts/lint

format:
	$(call need,$(TO_FORMAT))
	scripts/lint --reformat

clean:
	rm -rf build
