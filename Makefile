# Vorla: `make run` plays, `make test` runs every test. Both install what they need first.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-sanitize test-valgrind fuzz bench clean

all: build

deps:
	@sh tools/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@sh tools/run-game.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer,
# stopping at the first error. Suppressions cover leaks inside system libraries only.
SANITIZE_DIR ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0

test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DVORLA_SANITIZE=address,undefined \
		-DVORLA_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)
	$(SANITIZE_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# libFuzzer (clang++, with AddressSanitizer and UndefinedBehaviorSanitizer) on the word list
# loader and on whole games, FUZZ_SECONDS each, starting from the committed seeds in
# fuzz/corpus/<target>/ and the inputs that once found a fault, tests/fuzz/cases/<target>/ (both
# only read); what the run finds goes to $(FUZZ_DIR)/corpus/ and a failing input to
# $(FUZZ_DIR)/artifacts/. Keep a failing input, once fixed, in tests/fuzz/cases/<target>/.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = word_list game

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DVORLA_BUILD_FUZZERS=ON -DVORLA_WITH_QT=OFF -DVORLA_BUILD_TESTS=OFF \
		-DVORLA_BUILD_BENCHMARKS=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_DIR)/corpus/$$t $(FUZZ_DIR)/artifacts; \
		log=$(FUZZ_DIR)/fuzz_$$t.log; \
		cases=tests/fuzz/cases/$$t; [ -d $$cases ] || cases=; \
		echo "== fuzz_$$t, $(FUZZ_SECONDS) s (log: $$log)"; \
		if ! $(FUZZ_DIR)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
			-print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/artifacts/$$t- \
			$(FUZZ_DIR)/corpus/$$t fuzz/corpus/$$t $$cases >$$log 2>&1; then \
			tail -n 60 $$log; exit 1; \
		fi; \
		grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::|Done )' $$log; \
	done

# The window tests under valgrind's memcheck: an invalid read or write, a use of uninitialised
# memory or a definite leak fails the run. The monkey sends VALGRIND_MONKEY_EVENTS events per
# word list. The suppressions (tools/valgrind/) cover system libraries only. Qt's offscreen
# platform by default; VALGRIND_PLATFORM=xcb runs the tests on a virtual display (xvfb-run).
# Logs: $(BUILD_DIR)/valgrind/.
VALGRIND_TESTS = dialog/dialog_tests game/game_tests title/title_tests monkey/monkey_tests
VALGRIND_MONKEY_EVENTS ?= 500
VALGRIND_PLATFORM ?= offscreen
VALGRIND = valgrind --tool=memcheck --error-exitcode=1 --leak-check=full \
	--errors-for-leak-kinds=definite --num-callers=40 \
	$(addprefix --suppressions=,$(wildcard $(CURDIR)/tools/valgrind/*.supp))

test-valgrind: deps $(BUILD_DIR)/CMakeCache.txt
	@command -v valgrind >/dev/null || { echo "test-valgrind needs valgrind (apt-get install valgrind)" >&2; exit 1; }
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(notdir $(VALGRIND_TESTS))
	@mkdir -p $(BUILD_DIR)/valgrind; rm -f $(BUILD_DIR)/valgrind/*.log; \
	run=; [ "$(VALGRIND_PLATFORM)" = xcb ] && run="xvfb-run -a"; \
	failed=; for t in $(VALGRIND_TESTS); do \
		name=$$(basename $$t); out=$(BUILD_DIR)/valgrind/$$name.out; \
		echo "== $$name under memcheck"; \
		if QT_QPA_PLATFORM=$(VALGRIND_PLATFORM) VORLA_MONKEY_EVENTS=$(VALGRIND_MONKEY_EVENTS) \
			$$run $(VALGRIND) --log-file=$(BUILD_DIR)/valgrind/$$name.%p.log \
			$(BUILD_DIR)/tests/$$t >$$out 2>&1; then \
			grep -h 'PASSED\|events over\|ERROR SUMMARY' $$out $(BUILD_DIR)/valgrind/$$name.*.log; \
		else \
			tail -n 40 $$out; cat $(BUILD_DIR)/valgrind/$$name.*.log; failed="$$failed $$name"; \
		fi; \
	done; \
	if [ -n "$$failed" ]; then echo "memcheck failed:$$failed" >&2; exit 1; fi

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR)
