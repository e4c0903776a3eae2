#!/usr/bin/env bash
# Sets up what is missing, builds, and then runs the program or the tests.
#   bash build.sh run [PUZZLE]   start the program (on an example puzzle by default)
#   bash build.sh test           run every test
#   bash build.sh sanitize       run every test built with ASan and UBSan
#   bash build.sh bench          run the benchmarks
#   bash build.sh deb            build the Debian package, check it with lintian, print its path last
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

PACKAGES=(cmake ninja-build g++ pkgconf qt6-base-dev libgl-dev libxcb1-dev libqt6svg6 qt6-translations-l10n libsqlite3-dev libgtest-dev libbenchmark-dev fonts-dejavu-core desktop-file-utils appstream man-db shared-mime-info libglib2.0-bin dpkg-dev file lintian fakeroot)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
}

build() { # build folder, extra cmake options...
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    fi
    cmake --build "$dir" -j"$(nproc)"
}

what=${1:-run}
shift || true
install_missing
case "$what" in
run)
    build "$ROOT/build"
    puzzle=${1:-$ROOT/examples/tulp.trfe}
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "There is no display (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open."
        echo "On a desktop, run:  $ROOT/build/bin/tegelraadsel [PUZZLE]"
        echo "Meanwhile, the batch solver solves $(basename "$puzzle") in the terminal:"
        echo
        set +e
        "$ROOT/build/bin/tegelraadsel-solve" "$puzzle"
        code=$?
        set -e
        [ $code -le 1 ] || exit $code
        exit 0
    fi
    exec "$ROOT/build/bin/tegelraadsel" "$puzzle"
    ;;
test)
    build "$ROOT/build"
    cd "$ROOT/build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
sanitize)
    build "$ROOT/build-asan" -DTR_SANITIZE=ON -DTR_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    cd "$ROOT/build-asan" && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j"$(nproc)"
    ;;
bench)
    build "$ROOT/build"
    for b in "$ROOT"/build/bin/bench_*; do
        echo "== $(basename "$b")"
        QT_QPA_PLATFORM=offscreen "$b"
    done
    ;;
deb)
    # Made by CPack out of the build folder (packaging/Pakket.cmake).
    build "$ROOT/build"
    out=$(cd "$ROOT/build" && cpack --config CPackConfig.cmake)
    deb=$(printf '%s\n' "$out" | sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' | tail -n 1)
    if [ -z "$deb" ] || [ ! -f "$deb" ]; then
        printf '%s\n' "$out" >&2
        echo "CPack made no package" >&2
        exit 1
    fi
    # Errors stop here; each warning left is explained in the README.
    lintian --fail-on error "$deb"
    echo "$deb"
    ;;
*)
    echo "usage: bash build.sh run [PUZZLE] | test | sanitize | bench | deb" >&2
    exit 2
    ;;
esac
