#!/usr/bin/env bash
# Installs what Zorvane needs, builds it and runs every test, headless:
# once in the ordinary build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer (with the fuzz targets). The ordinary build's
# tests also make the Debian package and check it (package.deb).
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
zorvane_install_packages

export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

# Qt 6.4's GStreamer media player can deadlock inside GStreamer when a
# pipeline is torn down while it still adds pads (seen once, in a sound test
# under AddressSanitizer on a loaded machine). A test that fails is run once
# more, alone; the run fails if it fails again.
zorvane_ctest() {
    if (cd "$1" && ctest --output-on-failure -j "$jobs"); then
        return 0
    fi
    echo "Running the tests that failed once more, one at a time."
    (cd "$1" && ctest --output-on-failure --rerun-failed)
}

# Both builds' tests run even when the first fails, so that one run shows
# every failure; the run fails at the end.
failed=()
zorvane_build "$ZORVANE_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORVANE_WERROR=ON
zorvane_ctest "$ZORVANE_ROOT/build" || failed+=("the ordinary build")

if [[ "${ZORVANE_SKIP_SANITIZERS:-0}" != 1 ]]; then
    zorvane_build "$ZORVANE_ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZORVANE_WERROR=ON \
        -DZORVANE_SANITIZE=ON -DZORVANE_FUZZ=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
    export LSAN_OPTIONS="suppressions=$ZORVANE_ROOT/tests/support/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # The leak suppressions match function names, which only the symbolizer
    # gives; Debian's llvm-14 does not put it on the PATH.
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
    export UBSAN_SYMBOLIZER_PATH="$ASAN_SYMBOLIZER_PATH"
    zorvane_ctest "$ZORVANE_ROOT/build-asan" || failed+=("the sanitizer build")
fi
if ((${#failed[@]})); then
    echo "Tests failed in ${failed[*]}."
    exit 1
fi
echo "All tests passed."
