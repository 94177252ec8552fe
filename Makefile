JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')

.PHONY: all run test bench sanitize format check-format tidy packages configure clean

all: configure
	cmake --build build

run: configure
	cmake --build build --target topple-grove
	build/topple-grove

test: all
	ctest --test-dir build -j $(JOBS) --output-on-failure --no-tests=error

bench: configure
	cmake --build build --target bench
	LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11 xvfb-run --auto-servernum -s "-screen 0 1280x720x24 -noreset" build/bench

sanitize: packages
	cmake --preset sanitize --log-level=WARNING
	cmake --build build-sanitize
	ctest --test-dir build-sanitize -j $(JOBS) --output-on-failure --no-tests=error -LE long -E '^levels/.*(@60|@120|/rush|/stumble)'

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

# Debian 12's default clang-tidy cannot parse the standard library's ranges.
tidy: packages
	@scripts/install-packages clang-tidy-19
	@cmake --preset tidy --log-level=WARNING
	find src tools -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy-19 -p build-tidy --quiet

packages:
	@scripts/install-packages

configure: packages
	@cmake --preset release --log-level=WARNING

clean:
	rm -rf build build-sanitize build-tidy
