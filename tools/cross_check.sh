#!/bin/sh
# Builds the Qt-free parts for other processors with Debian's cross
# compilers, runs the engine's tests there under qemu-user, and checks that
# fourfall-analyze answers byte for byte as the native build does: column,
# score and moves counted at levels 1 to 10, and value, best columns and
# positions visited with --solve (the timings, the last field, aside). Then
# runs the native analyzer on a plain x86-64 processor (qemu64, without
# POPCNT or SSSE3) and checks its answers the same way.
#
#   tools/cross_check.sh <native fourfall-analyze> <work dir> [arch...]
#
# The architectures are those with a toolchain in cmake/toolchains/
# (default: aarch64 s390x i686). Needs the g++-<triple> cross compilers,
# qemu-user and libgtest-dev (make cross-check installs them).
set -eu

if [ $# -lt 2 ]; then
    echo "usage: tools/cross_check.sh <native fourfall-analyze> <work dir> [arch...]" >&2
    exit 2
fi
native=$(realpath "$1")
work=$2
shift 2
archs=${*:-aarch64 s390x i686}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$work"
work=$(realpath "$work")
failed=0
fail() {
    echo "cross check: $*" >&2
    failed=1
}

# A modest fixed set: 60 seeded random positions for the levels, and those
# of them with 24 stones or more (each solved in milliseconds) for --solve.
python3 "$root/bench/positions.py" 60 18 >"$work/positions"
awk 'length($0) >= 24' "$work/positions" >"$work/solve-positions"

# Every answer of one analyzer, run by the command in "$@", without the
# microseconds at the end of each line.
answers() {
    level=1
    while [ "$level" -le 10 ]; do
        "$@" --level "$level" --seed 5 <"$work/positions" | sed 's/ [0-9]*$//'
        level=$((level + 1))
    done
    "$@" --solve --table 64 <"$work/solve-positions" | sed 's/ [0-9]*$//'
}

answers "$native" >"$work/native.answers"

for arch in $archs; do
    start=$(date +%s)
    toolchain="$root/cmake/toolchains/$arch.cmake"
    [ -f "$toolchain" ] || { fail "no toolchain file $toolchain"; continue; }
    triple=$(sed -n 's/^set(FOURFALL_CROSS_TRIPLE \(.*\))$/\1/p' "$toolchain")
    qemu=qemu-$(sed -n 's/^set(FOURFALL_QEMU_NAME \(.*\))$/\1/p' "$toolchain")
    build="$work/$arch"
    # Warnings are errors: every processor must build cleanly.
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_BUILD_TYPE=Release -DFOURFALL_GUI=OFF -DFOURFALL_WERROR=ON >/dev/null
    fi
    cmake --build "$build" -j "${JOBS:-2}" --target engine_tests engine_signature_tests engine_solver_tests \
        fourfall-analyze || { fail "$arch does not build"; continue; }
    run() { "$qemu" -L "/usr/$triple" "$@"; }
    # Under Debian 12's qemu-i386 a dynamically linked program never gets
    # past starting a thread (linked statically, it does), so the thread
    # that test starts to send its own process SIGINT never sends it, and
    # the test waits for ever there; the analyzer's Ctrl+C is checked below
    # with a signal from outside instead, on every processor.
    filter=-
    [ "$arch" = i686 ] && filter=-SolveMode.CtrlCStopsTheSolveAndTheInput
    for t in engine_tests engine_signature_tests engine_solver_tests; do
        run "$build/tests/$t" --gtest_brief=1 --gtest_filter="$filter" >"$work/$arch.$t.log" 2>&1 ||
            { cat "$work/$arch.$t.log" >&2; fail "$arch: $t failed"; }
    done
    # Without the book: the book answers the empty board at once, and the
    # solve must still be running when the signal comes.
    interrupted=$( (status=0
        echo - | timeout --preserve-status -s INT 3 \
            "$qemu" -L "/usr/$triple" "$build/tools/analyze/fourfall-analyze" --solve --no-book 2>&1 ||
            status=$?
        echo "exit=$status") | tr '\n' ' ')
    [ "$interrupted" = "fourfall-analyze: interrupted exit=130 " ] ||
        fail "$arch: Ctrl+C during a solve gave: $interrupted"
    answers run "$build/tools/analyze/fourfall-analyze" >"$work/$arch.answers"
    if cmp -s "$work/native.answers" "$work/$arch.answers"; then
        echo "$arch: $(wc -l <"$work/$arch.answers") answers identical to the native build's," \
            "$(($(date +%s) - start)) s"
    else
        diff "$work/native.answers" "$work/$arch.answers" | head -n 10 >&2
        fail "$arch answers differently"
    fi
    # A 32-bit processor cannot address a 4 GiB table: refused, status 4.
    case $arch in i686 | armhf)
        status=0
        echo 44 | run "$build/tools/analyze/fourfall-analyze" --solve --table 4096 \
            >/dev/null 2>"$work/$arch.table" || status=$?
        [ "$status" -eq 4 ] && grep -q "more than this system can address" "$work/$arch.table" ||
            fail "$arch: --table 4096 gave status $status: $(cat "$work/$arch.table")"
        ;;
    esac
done

# The release analyzer of this machine on the plainest x86-64 processor.
start=$(date +%s)
answers qemu-x86_64 -cpu qemu64 "$native" >"$work/qemu64.answers" ||
    fail "the native analyzer fails on a plain x86-64 processor"
if cmp -s "$work/native.answers" "$work/qemu64.answers"; then
    echo "x86-64 (qemu64): answers identical, $(($(date +%s) - start)) s"
else
    diff "$work/native.answers" "$work/qemu64.answers" | head -n 10 >&2
    fail "the native analyzer answers differently on a plain x86-64 processor"
fi
exit "$failed"
