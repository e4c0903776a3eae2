#!/usr/bin/env bash
# Compares what two builds decide and write, to show that a change meant to
# keep behaviour kept it. For every puzzle of the given folders and a set of
# seeded random puzzles it runs both builds' batch solver (with and without
# its final phase, the full solver, the hint, the saved result file) and the
# make tool (conversions and random puzzles), and lists every difference.
#   tools/vergelijk-builds.sh OLD_BIN_DIR NEW_BIN_DIR [PUZZLE_FOLDER...]
# The default folders are ../shared/corpus and ../shared/search beside the
# project. Exit status 0 when the two builds agree everywhere, 1 otherwise.
set -uo pipefail
oud=$(cd "$1" && pwd) nieuw=$(cd "$2" && pwd)
shift 2
hier=$(cd "$(dirname "$0")/.." && pwd)
mappen=("$@")
[ ${#mappen[@]} -gt 0 ] || mappen=("$hier/../shared/corpus" "$hier/../shared/search")
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
verschillen=0 gevallen=0

# Runs one command line with each build's tools in place of TOOL, in a
# folder of its own, and compares output, exit status and written files.
vergelijk() { # name, tool, arguments... (OUT in an argument is the output file)
    local naam=$1 tool=$2
    shift 2
    local kant
    for kant in oud nieuw; do
        local bin=$oud
        [ $kant = nieuw ] && bin=$nieuw
        mkdir -p "$werk/$kant"
        rm -rf "$werk/$kant"/*
        local args=()
        for a in "$@"; do args+=("${a//OUT/$werk/$kant/uit}"); done
        (cd "$werk/$kant" && timeout 60 "$bin/$tool" "${args[@]}" >stdout 2>stderr; echo $? >status)
        sed -i "s|$werk/$kant|DIR|g" "$werk/$kant/stdout" "$werk/$kant/stderr"
    done
    gevallen=$((gevallen + 1))
    if ! diff -r -q "$werk/oud" "$werk/nieuw" >/dev/null; then
        verschillen=$((verschillen + 1))
        echo "differs: $naam"
        diff -r "$werk/oud" "$werk/nieuw" | head -n 8
    fi
}

for map in "${mappen[@]}"; do
    for f in "$map"/*; do
        case "$f" in *.trfe | *.trfm | *.non | *.nonpack | *.xml | *.pbn) ;; *) continue ;; esac
        b=$(basename "$f")
        vergelijk "solve $b" tegelraadsel-solve -o OUT.trfm "$f"
        vergelijk "solve --strict $b" tegelraadsel-solve --strict "$f"
        vergelijk "solve --full $b" tegelraadsel-solve --full --limit 10 "$f"
        vergelijk "solve --hint $b" tegelraadsel-solve --hint "$f"
        vergelijk "make $b to .non" tegelraadsel-make -o OUT.non "$f"
        vergelijk "make $b to .xml" tegelraadsel-make -o OUT.xml "$f"
    done
done
for maat in 10x10 15x15 20x20 30x30; do
    for kleuren in 1 2 3; do
        for niveau in 1 2 3; do
            vergelijk "random $maat $kleuren colours level $niveau" tegelraadsel-make --random "$maat" \
                --colours "$kleuren" --difficulty "$niveau" --seed 7 --count 2 -o OUT
        done
    done
done
echo "$gevallen compared, $verschillen differ"
[ "$verschillen" -eq 0 ]
