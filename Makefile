# Corvelle: `make run` to play, `make test` to build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES = cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev \
           libsqlite3-dev libcurl4-openssl-dev libicu-dev libdeflate-dev zlib1g-dev nlohmann-json3-dev libgtest-dev libgmock-dev \
           libbenchmark-dev fonts-dejavu-core fonts-wqy-microhei sqlite3

.PHONY: deps configure build run test bench clean

deps:
	@./tools/install-deps.sh $(PACKAGES)

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/corvelle $(ARGS)

test: build
	./.ci/check-layers
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)
