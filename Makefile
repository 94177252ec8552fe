JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')

.PHONY: all run test sanitize format check-format tidy packages configure clean

all: configure
	cmake --build build

run: configure
	cmake --build build --target topple-grove
	build/topple-grove

test: all
	ctest --test-dir build -j $(JOBS) --output-on-failure --no-tests=error

sanitize: packages
	cmake --preset sanitize --log-level=WARNING
	cmake --build build-sanitize
	ctest --test-dir build-sanitize -j $(JOBS) --output-on-failure --no-tests=error -LE long

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy: packages
	@cmake --preset tidy --log-level=WARNING
	find src tools -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p build-tidy --quiet

packages:
	@scripts/install-packages

configure: packages
	@cmake --preset release --log-level=WARNING

clean:
	rm -rf build build-sanitize build-tidy
