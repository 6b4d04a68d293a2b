.PHONY: test bench format clean

test: setup-sandbox setup-ardour build-linux
	ctest --test-dir build/linux --output-on-failure -j $(shell nproc)

bench: build-linux
	build/linux/bin/kv3-bench --benchmark_counters_tabular=true

format: setup-format
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build dist

setup-%:
	@scripts/setup.sh $*

build-linux: setup-linux
	@test -f build/linux/build.ninja || cmake -B build/linux -G Ninja
	@cmake --build build/linux
