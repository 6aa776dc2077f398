# SPDX-License-Identifier: GPL-2.0-or-later
# Vorla: `make run` plays, `make test` runs the tests. Every target first installs the package
# groups it needs (tools/install-deps.sh), then configures its build folder with CMAKE_FLAGS,
# again whenever they differ from the folder's last configuration (tools/configure.sh).
BUILD_DIR ?= build
RUN_DIR ?= build-run
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

DEPS = sh tools/install-deps.sh
CONFIGURE = sh tools/configure.sh
# The arguments of $(BUILD_DIR): every target that uses the folder gives the same.
BUILD_ARGS = -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)
# The CTest label of the Debian package's tests, which `make test-package` runs.
PACKAGE_TESTS = ^debian_package_tests$$
# The CTest label of the desktop scenarios on the Windows program, which `make test-windows` runs.
WINDOWS_DESKTOP_TESTS = ^desktop_windows_tests$$
# What `make test` and `make test-sanitize` leave to those two.
LEFT_OUT_TESTS = $(PACKAGE_TESTS)|$(WINDOWS_DESKTOP_TESTS)

.PHONY: all deps build run test test-package test-sanitize test-valgrind fuzz bench windows \
	test-windows test-windows-window test-windows-desktop clean lint lint-format lint-tidy

all: build

# The packages of the groups named in GROUPS, e.g. `make deps GROUPS="play fuzz"`.
GROUPS ?= play test
deps:
	@$(DEPS) $(GROUPS)

# The program alone, in a folder of its own without tests or benchmarks: the display is checked
# before anything else, and only what playing needs is installed and built.
run:
	@sh tools/run-game.sh --check
	@$(DEPS) play
	@$(CONFIGURE) $(RUN_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBUILD_TESTING=OFF \
		-DVORLA_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)
	@cmake --build $(RUN_DIR) -j $(JOBS) --target vorla
	@sh tools/run-game.sh $(RUN_DIR)

# The program, the tests and the benchmarks.
build:
	@$(DEPS) play test
	@$(CONFIGURE) $(BUILD_DIR) $(BUILD_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Every test but the package's and the Windows program's, headless. A folder configured without
# tests fails here.
test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure \
		-j $(JOBS) -LE '$(LEFT_OUT_TESTS)'

# The Debian package, built with CPack and checked: its files and fields, lintian, the manual page.
test-package:
	@$(DEPS) play test package
	@$(CONFIGURE) $(BUILD_DIR) $(BUILD_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target vorla debian_package_tests
	cd $(BUILD_DIR) && ctest --no-tests=error --output-on-failure -L '$(PACKAGE_TESTS)'

# The suite again under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, stopping
# at the first error. Suppressions cover leaks inside system libraries only. The program runs
# several times slower there: the desktop tests give it longer to see a window made active.
# intercept_tls_get_addr=0: GCC 12's sanitizer run-time takes some blocks of dynamic thread-local
# storage for an old glibc's layout, by a coincidence of their address, and its leak check then
# crashes at exit ("Tracer caught signal 11") after the test has passed (GCC 13 and older).
SANITIZE_DIR ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0 \
	VORLA_DESKTOP_SETTLE_MS=600

test-sanitize:
	@$(DEPS) play test sanitize
	@$(CONFIGURE) $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DVORLA_SANITIZE=address,undefined \
		-DVORLA_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)
	$(SANITIZE_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --no-tests=error \
		--output-on-failure -j $(JOBS) -LE '$(LEFT_OUT_TESTS)'

# libFuzzer (clang++, with AddressSanitizer and UndefinedBehaviorSanitizer) on the word-list
# loader and on whole games, FUZZ_SECONDS each (tools/fuzz.sh says where inputs come from and
# where findings go). Keep a failing input, once fixed, in tests/fuzz/cases/<target>/.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = word_list game

fuzz:
	@$(DEPS) play fuzz
	@$(CONFIGURE) $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DVORLA_BUILD_FUZZERS=ON -DVORLA_WITH_QT=OFF -DBUILD_TESTING=OFF \
		-DVORLA_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@sh tools/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The window tests under valgrind's memcheck (tools/valgrind.sh). VALGRIND_PLATFORM=xcb runs
# them on a virtual display; VALGRIND_MONKEY_EVENTS bounds the monkey. Logs: $(BUILD_DIR)/valgrind/.
VALGRIND_TESTS = qt/dialog/dialog_tests qt/game/game_tests qt/title/title_tests monkey/monkey_tests

test-valgrind:
	@$(DEPS) play test valgrind
	@$(CONFIGURE) $(BUILD_DIR) $(BUILD_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(notdir $(VALGRIND_TESTS))
	@sh tools/valgrind.sh $(BUILD_DIR) $(VALGRIND_TESTS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Windows: everything that needs no Qt, cross-built with MinGW-w64 for 64-bit
# ($(WINDOWS_DIR)-x86_64) and 32-bit Windows ($(WINDOWS_DIR)-i686). `make test-windows` runs the
# 64-bit tests under Wine, the window tests on a virtual display (tools/windows/run-tests.sh);
# this kernel cannot run 32-bit programs, so the 32-bit executables are only read, by the 64-bit
# tests. It then builds the desktop tests of $(BUILD_DIR) and runs their scenarios on the 64-bit
# program under Wine, through real X input (tools/windows/run-desktop-tests.sh).
WINDOWS_DIR ?= build-windows
WINDOWS_BUILD_TYPE ?= Release
WINDOWS_ARGS = -DCMAKE_BUILD_TYPE=$(WINDOWS_BUILD_TYPE) -DVORLA_WITH_QT=OFF \
	-DVORLA_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)

# The 64-bit folder's arguments: `make lint-tidy` configures it with the same.
WINDOWS_64_ARGS = --toolchain $(CURDIR)/cmake/toolchain-x86_64-w64-mingw32.cmake $(WINDOWS_ARGS) \
	-DVORLA_WINDOWS_OTHER_BUILDS=i686=$(CURDIR)/$(WINDOWS_DIR)-i686

# Of the 32-bit folder, only what the 64-bit tests read (its test programs cannot run here): the
# program and the test program that carries the same resources.
WINDOWS_32_TARGETS = vorla windows_exe_tests

windows:
	@$(DEPS) windows
	@$(CONFIGURE) $(WINDOWS_DIR)-i686 \
		--toolchain $(CURDIR)/cmake/toolchain-i686-w64-mingw32.cmake $(WINDOWS_ARGS)
	cmake --build $(WINDOWS_DIR)-i686 -j $(JOBS) --target $(WINDOWS_32_TARGETS)
	@$(CONFIGURE) $(WINDOWS_DIR)-x86_64 $(WINDOWS_64_ARGS)
	cmake --build $(WINDOWS_DIR)-x86_64 -j $(JOBS)

test-windows: test-windows-window
	@$(MAKE) --no-print-directory test-windows-desktop

# The two halves of `make test-windows`: the cross-builds with the window tests, and the desktop
# scenarios on the 64-bit program built by the first, which CI runs beside clang-tidy.
test-windows-window: windows
	sh tools/windows/run-tests.sh $(WINDOWS_DIR)-x86_64 -j $(JOBS)

# A scenario that fails there is played once more before it counts as failed: Wine and the
# window manager answer a real key or close request in their own time, and once in a long while
# later than a scenario's bounds; its first failure stays in the output.
test-windows-desktop:
	@$(DEPS) play test
	@$(CONFIGURE) $(BUILD_DIR) $(BUILD_ARGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target desktop_tests
	sh tools/windows/run-desktop-tests.sh $(WINDOWS_DIR)-x86_64 $(BUILD_DIR) --repeat until-pass:2

clean:
	rm -rf $(BUILD_DIR) $(RUN_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WINDOWS_DIR)-i686 \
		$(WINDOWS_DIR)-x86_64

# Lint on the whole tree, failing on any finding (tools/lint.sh). `make lint-format`: the format
# check alone, quick. `make lint-tidy`: clang-tidy over the compile databases of $(BUILD_DIR) and
# of the 64-bit Windows cross-build (for the sources only Windows builds: the Win32 front end and
# its tests), both configured as `make build` and `make windows` configure them, so that CI,
# which runs it after building them, configures nothing again; clang-tidy reads only the sources
# and what configuring generates. `make lint`: both. Packages: the lint group, and those of the
# folders it configures, so that what they find when configured (Wine) is there when they build.
lint-format:
	@$(DEPS) lint
	@sh tools/lint.sh format

lint-tidy:
	@$(DEPS) play test windows lint
	@$(CONFIGURE) $(BUILD_DIR) $(BUILD_ARGS)
	@$(CONFIGURE) $(WINDOWS_DIR)-x86_64 $(WINDOWS_64_ARGS)
	@sh tools/lint.sh tidy $(BUILD_DIR) $(JOBS) $(WINDOWS_DIR)-x86_64

lint: lint-format lint-tidy
