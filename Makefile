# Each target installs what it lacks. README.md says what they are for.

shipped := linux-x86_64 windows-x86_64 windows-x86
checked := $(shipped) address thread
plugin := "dist/linux-x86_64/Fennrow KV-3.so"
bin := build/linux-x86_64/bin
ctest := ctest --output-on-failure --no-tests=error --parallel 4 --test-dir

# The recipes read these from the environment, so that a file's name may hold any character.
PROGRAM ?= Tighten
export IN PROGRAM

FUZZ_SECONDS ?= 300

.PHONY: all run show quick test bench fuzz artwork format clean
.NOTPARALLEL:

all: $(shipped:%=build-%)

run: build-linux-x86_64
	@$(bin)/kv3-render $(plugin) --in "$$IN" --out build/result.wav --program "$$PROGRAM"

show: build-linux-x86_64
	@$(bin)/kv3-show $(plugin) --program "$$PROGRAM"

quick: setup-sandbox build-linux-x86_64
	$(ctest) build/linux-x86_64 --label-regex quick

test: setup-ardour setup-wine $(checked:%=build-%)
	for build in $(checked); do $(ctest) build/$$build || exit; done

bench: setup-wine build-linux-x86_64 build-windows-x86_64
	@tools/bench/run.sh

fuzz: build-fuzz
	@tests/fuzz/run.sh $(FUZZ_SECONDS)

artwork: setup-artwork
	resources/draw_artwork.py

format: setup-format
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build dist

setup-%:
	@scripts/setup.sh $*

# build-NAME makes build/NAME from the preset of that name in CMakePresets.json.
build-%:
	@scripts/setup.sh $(or $(findstring windows,$*),$(findstring fuzz,$*),linux)
	@test -f build/$*/build.ninja || cmake --preset $*
	@cmake --build build/$*
