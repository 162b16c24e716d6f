# make              builds build/release/morvane
# make run          installs what is missing, builds and plays
# make test         installs what is missing, checks the formatting and runs every test
# make playtest     plays every level 200 times with a greedy and a random player
# make bench        measures launch, frames, loading and memory
# make screenshots  renders every screen at 16:9, 4:3 and 5:4 into build/screenshots/
# make fuzz         fuzzes the progress file, then a level file, for FUZZ_SECONDS each
# make format       formats the sources
# make assets       exports the pictures, texts and sounds of art/ to assets/

JOBS ?= $(shell nproc)
PYTHON ?= /usr/bin/python3
FUZZ_SECONDS ?= 600
SOURCES = $(shell find Classes platform tests tools -name '*.cpp' -o -name '*.h')

# $(call build,<preset>,<targets>)
build = { test -f build/$(1)/build.ninja || cmake --preset $(1); } && \
	cmake --build --preset $(1) -j $(JOBS) --target $(2)

.PHONY: all run test playtest bench screenshots fuzz format assets clean

# $(call fuzz,<progress|level>,<first inputs>). The corpus and any finding stay in build/fuzz.
fuzz = mkdir -p build/fuzz/$(1) && cp $(2) build/fuzz/$(1) && \
	build/fuzz/fuzz_$(1) build/fuzz/$(1) -max_total_time=$(FUZZ_SECONDS) -max_len=40000 \
	-timeout=30 -dict=tools/fuzz_$(1).dict -artifact_prefix=build/fuzz/$(1)-

all:
	@tools/install-packages play
	@$(call build,release,morvane)

run: all
	build/release/morvane $(ARGS)

test:
	@tools/install-packages play test
	@clang-format --dry-run --Werror $(SOURCES)
	@cmake --preset sanitize >/dev/null && $(call build,sanitize,short_tests)
	ctest --preset sanitize -j $(JOBS)
	@cmake --preset release >/dev/null && $(call build,release,all long_tests)
	ctest --preset release -j $(JOBS)

playtest:
	@$(call build,release,playtest)
	build/release/playtest $(ARGS)

bench:
	@tools/install-packages play test
	@$(call build,release,bench)
	build/release/bench

# ARGS may name the first letters of the screens to render, such as ARGS=map.
screenshots:
	@$(call build,release,screenshots)
	build/release/screenshots build/screenshots/16x9 "$(ARGS)" 1280 720
	build/release/screenshots build/screenshots/4x3 "$(ARGS)" 1024 768
	build/release/screenshots build/screenshots/5x4 "$(ARGS)" 1280 1024

fuzz:
	@tools/install-packages play fuzz
	@$(call build,fuzz,fuzz_progress fuzz_level)
	$(call fuzz,progress,assets/hd/xml/datag4.xml)
	$(call fuzz,level,assets/hd/levels/world_*/*.xml)

format:
	@clang-format -i $(SOURCES)

assets:
	@tools/install-packages art
	for exporter in art/export_*.py; do $(PYTHON) $$exporter || exit; done

clean:
	rm -rf build
