JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')

.PHONY: all run test sanitize format check-format packages configure clean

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

packages:
	@scripts/install-packages

configure: packages
	@cmake --preset release --log-level=WARNING

clean:
	rm -rf build build-sanitize
