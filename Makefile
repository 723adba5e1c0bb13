# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two commands for a fresh Debian 12 machine (as root, or with sudo):
#   make run    install what is missing, build, start the game
#   make test   install what is missing, check the formatting, build, run every test
# Also: make qt (Qt for Windows and for the web page, once per machine: run it first),
# make bench, make fuzz (build the fuzz targets), make fuzz-run [FUZZ_SECONDES=600],
# make asan (every test under AddressSanitizer and UndefinedBehaviorSanitizer),
# make install [PREFIX=~/.local] (program folder PREFIX/lib/trivelle, link
# PREFIX/bin/trivelle, desktop entry, icons, AppStream metadata, manual page; a player
# who cannot write there keeps the settings and the history in their own data folder),
# make deb (the Debian package build/trivelle_<version>_<arch>.deb, checked by lintian),
# make windows (build-windows/: the Windows installer and portable zip, cross-built),
# make test-windows (the suite and the installer under Wine),
# make web [LISTES_WEB=dir] (build-web/: the game as a web page, with the lists of dir that
# a link opens), make web-zip (the page as one zip for a school's site), make serve-web
# [PORT_WEB=8000] (serves it on 127.0.0.1), make test-web (the Qt-free suite under node,
# the page in Chromium),
# make format (clang-format over every source file), make verifier-format (lists the
# files that make format would change, and fails if there is any), make verifier-licences
# (reuse lint: every file states its licence).

# Every Debian package the project needs, in one place.
PAQUETS       := cmake make g++ pkg-config libgtest-dev libgmock-dev qt6-base-dev qt6-translations-l10n fonts-liberation \
                 clang-format-14
# The window under a real Wayland compositor (tests/ui/jeu/test_wayland.cpp): headless weston
# and Qt's Wayland platform plugin; without them those tests are skipped.
# reuse: every file's licence (make test runs reuse lint).
PAQUETS_TEST  := weston qt6-wayland reuse
PAQUETS_BENCH := libbenchmark-dev wfrench
PAQUETS_FUZZ  := clang-14 libclang-rt-14-dev
PAQUETS_RUN   := xdg-utils
PAQUETS_DEB   := dpkg-dev file lintian
# Windows from Linux: the cross compiler, the installer maker, Wine to run the suite and
# the installer, a window manager to play the installed game, and what Qt's build needs.
PAQUETS_WINDOWS := g++-mingw-w64-x86-64-posix nsis wine wine64 ninja-build dpkg-dev qt6-base-dev-tools python3 locales \
                   qt6-translations-l10n xvfb openbox xdotool x11-utils unzip

# The browser's page, built with Debian's emscripten (Qt for WebAssembly built by the
# project, as for Windows), and what its test drives: Chromium, headless, through Selenium.
PAQUETS_WEB      := emscripten ninja-build dpkg-dev qt6-base-dev-tools python3 fonts-liberation qt6-translations-l10n
PAQUETS_TEST_WEB := chromium chromium-driver python3-selenium python3-pil

SHELL   := /bin/bash
BUILD   ?= build
BUILD_WINDOWS ?= build-windows
BUILD_WEB ?= build-web
PORT_WEB  ?= 8000
PREFIX  ?= $(HOME)/.local
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
SUDO    := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: qt format verifier-format verifier-licences windows test-windows deps-windows web web-zip test-web serve-web deps-web deps-test-web all deps deps-test deps-bench deps-fuzz deps-run deps-deb configure build test asan run bench fuzz fuzz-run install deb clean

all: build

# Installs only the packages that are missing; apt-get update runs only when something must be installed.
# Without dpkg-query (not a Debian system) nothing is installed: the tools must already be there.
define installer
	@if ! command -v dpkg-query >/dev/null 2>&1; then \
	  echo "dpkg-query not found: not installing anything; this step needs $(strip $(1))"; \
	  exit 0; \
	fi; \
	manquants=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || manquants="$$manquants $$p"; \
	done; \
	if [ -n "$$manquants" ]; then \
	  echo "Installing:$$manquants"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$manquants >/dev/null; \
	fi
endef

deps:
	$(call installer,$(PAQUETS))

deps-test: deps
	$(call installer,$(PAQUETS_TEST))

deps-bench: deps
	$(call installer,$(PAQUETS_BENCH))

deps-fuzz: deps
	$(call installer,$(PAQUETS_FUZZ))

deps-run: deps
	$(call installer,$(PAQUETS_RUN))

deps-deb: deps
	$(call installer,$(PAQUETS_DEB))

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Unformatted code fails the tests before anything is built (make format fixes it).
test: deps-test verifier-format verifier-licences build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# The game keeps trivelle.ini and mem_1.txt beside the program, in $(BUILD)/.
run: deps-run build
	./$(BUILD)/trivelle

# The same suite in a build of its own, stopping at the first sanitizer report.
asan: deps-test
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DTRIVELLE_SANITIZE=ON
	cmake --build $(BUILD)-asan -j$(JOBS)
	cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j$(JOBS)

# Benchmarks build optimised, apart from the test build.
bench: deps-bench
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DTRIVELLE_TESTS=OFF -DTRIVELLE_BENCH=ON
	cmake --build $(BUILD)-bench -j$(JOBS)
	@for b in $(BUILD)-bench/bench/trivelle_bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; "$$b" || exit 1; \
	done

fuzz: deps-fuzz
	cmake -S fuzz -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j$(JOBS)

# Each target on its seed corpus; what it discovers goes to a scratch folder, and a
# finding stops the run with the input that caused it.
FUZZ_SECONDES ?= 600
fuzz-run: fuzz
	@for cible in atelier classe historique liste parametres texte; do \
	  travail=$$(mktemp -d); \
	  echo "fuzz_$$cible: $(FUZZ_SECONDES) s"; \
	  $(BUILD)-fuzz/fuzz_$$cible -max_total_time=$(FUZZ_SECONDES) -print_final_stats=1 \
	    -artifact_prefix=$$travail/ $$travail fuzz/corpus/$$cible 2>&1 | grep -E '^(stat::number_of_executed_units|Done|==|SUMMARY|invariant|artifact_prefix|Test unit)' ; \
	  statut=$${PIPESTATUS[0]}; \
	  if [ $$statut -ne 0 ]; then echo "fuzz_$$cible failed; its input is in $$travail"; exit $$statut; fi; \
	  rm -rf $$travail; \
	done

# One formatter version for everyone: another version lays out some lines differently.
CLANG_FORMAT ?= clang-format-14
# Every C++ file of the code folders, build folders (and Qt's generated files) left out.
SOURCES_CPP = find rules data ui app tests bench fuzz -type d \( -name 'build*' -o -name '*_autogen' \) -prune \
              -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0

format: deps
	@$(SOURCES_CPP) | xargs -0 $(CLANG_FORMAT) -i

verifier-format: deps
	@a_formater=$$($(SOURCES_CPP) | xargs -0 -n 1 sh -c '$(CLANG_FORMAT) --dry-run --Werror "$$0" >/dev/null 2>&1 || echo "$$0"'); \
	if [ -n "$$a_formater" ]; then \
	  echo "Not formatted (make format formats them):"; echo "$$a_formater" | sed 's/^/  /'; exit 1; \
	fi; echo "Every source file is formatted."

# Every file states its licence: an SPDX header (outils/entetes_licence.sh adds the missing
# ones) or .reuse/dep5.
verifier-licences: deps-test
	@if command -v reuse >/dev/null 2>&1; then reuse lint; else echo "reuse not found: the licences are not checked"; fi

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# CPack makes the package from the install rules, under /usr; lintian then looks for
# what Debian counts as errors.
deb: deps-deb build
	cd $(BUILD) && cpack -G DEB
	@paquet=$$(ls -t $(BUILD)/trivelle_*.deb | head -n 1); echo "Package: $$paquet"; \
	if command -v lintian >/dev/null 2>&1; then lintian --fail-on error "$$paquet"; \
	else echo "lintian not found: the package is not checked"; fi

# ---- Qt for the other systems ----------------------------------------------------------------
# Both caches, once per machine (about 45 to 50 minutes on two idle cores): the first thing to run
# on a new machine, since a CI run that must build them too takes much longer.
qt: deps-windows deps-web
	@debut=$$SECONDS; \
	qt=$$(bash windows/construire_qt.sh) && echo "Qt for Windows: $$qt" && \
	qt=$$(bash web/construire_qt.sh) && echo "Qt for WebAssembly: $$qt" && \
	echo "make qt: $$(( (SECONDS - debut) / 60 )) min"

# ---- Windows, cross-built from Linux ------------------------------------------------------
# Qt for Windows is built once from Debian's qtbase source into ~/.cache/trivelle (about
# 27 minutes on two idle cores); later runs reuse it. make windows gives, in
# $(BUILD_WINDOWS)/, the portable zip and the installer; make test-windows runs the suite
# and the installer under Wine.
deps-windows: deps
	$(call installer,$(PAQUETS_WINDOWS))

windows: deps-windows
	@qt=$$(bash windows/construire_qt.sh) && \
	cmake -S . -B $(BUILD_WINDOWS) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/windows/mingw64.cmake -DCMAKE_PREFIX_PATH="$$qt" \
	  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(gcc -dumpmachine)/cmake \
	  -DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/windows/wine.sh -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
	cmake --build $(BUILD_WINDOWS) -j$(JOBS) --target trivelle
	cd $(BUILD_WINDOWS) && cpack -G ZIP && cpack -G NSIS
	@ls -l $(BUILD_WINDOWS)/trivelle-*-win64.zip $(BUILD_WINDOWS)/trivelle-*-win64-setup.exe

test-windows: windows
	cmake --build $(BUILD_WINDOWS) -j$(JOBS)
	bash windows/tester.sh $(BUILD_WINDOWS)

# ---- The web page -------------------------------------------------------------------------
# Qt for WebAssembly is built once from Debian's qtbase source into ~/.cache/trivelle (about
# 16 to 24 minutes on two cores). make web gives $(BUILD_WEB)/: index.html, trivelle.js,
# trivelle.wasm, trivelle.data (the default list), licences/ and listes/ (the default list
# and those of LISTES_WEB, for index.html?liste=NOM); make web-zip packs them with
# LISEZMOI.txt into $(BUILD_WEB)/trivelle-VERSION-web.zip; make serve-web serves it
# on http://127.0.0.1:$(PORT_WEB)/; make test-web runs the Qt-free tests under node, then
# the page in headless Chromium.
deps-web: deps
	$(call installer,$(PAQUETS_WEB))

deps-test-web: deps-web
	$(call installer,$(PAQUETS_TEST_WEB))

# The page alone; the test programs and the yardstick page are built by make test-web.
web: deps-web
	@qt=$$(bash web/construire_qt.sh) && . web/emscripten.sh && \
	"$$qt/bin/qt-cmake" -S . -B $(BUILD_WEB) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$$toolchain_emscripten" \
	  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$$(gcc -dumpmachine)/cmake >/dev/null && \
	cmake --build $(BUILD_WEB) -j$(JOBS) --target trivelle
	@bash web/listes.sh $(BUILD_WEB)/listes "$(LISTES_WEB)"
	@ls -l $(BUILD_WEB)/index.html $(BUILD_WEB)/trivelle.js $(BUILD_WEB)/trivelle.wasm $(BUILD_WEB)/trivelle.data

# trivelle-VERSION-web.zip in $(BUILD_WEB)/: the folder to put on the school's site.
web-zip: web
	@bash web/paquet.sh $(BUILD_WEB)

test-web: web-zip deps-test-web
	. web/emscripten.sh && cmake --build $(BUILD_WEB) -j$(JOBS)
	cd $(BUILD_WEB) && ctest --output-on-failure -j$(JOBS)
	/usr/bin/python3 tests/web/navigateur.py $(BUILD_WEB)

serve-web: web
	@echo "http://127.0.0.1:$(PORT_WEB)/"
	/usr/bin/python3 -m http.server $(PORT_WEB) --bind 127.0.0.1 --directory $(BUILD_WEB)

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-asan $(BUILD)-bench $(BUILD_WINDOWS) $(BUILD_WEB)
