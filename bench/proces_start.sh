#!/usr/bin/env bash
# Process times of the batch solver against the peers, start-up included:
# for each puzzle that line logic solves, the median of N runs (default 200)
# of tegelraadsel-solve (its default step-by-step solver and --full), of
# nonogrid and of pbnsolve, in microseconds, and our time over the fastest
# peer's. The peers come from ../shared/peers/build.sh (PEERS, default
# /tmp/nonogram-peers); without them only our own times are shown.
#   bench/proces_start.sh BIN_DIR [N] [PUZZLE...]
# BIN_DIR holds tegelraadsel-solve and bench_proces_start (build/bin). The
# default puzzles are those of ../shared/corpus.
set -uo pipefail
bin=$(cd "$1" && pwd)
n=${2:-200}
shift $(( $# >= 2 ? 2 : 1 ))
hier=$(cd "$(dirname "$0")/.." && pwd)
peers=${PEERS:-/tmp/nonogram-peers}
kit="$hier/../shared/peers"
puzzels=("$@")
[ ${#puzzels[@]} -gt 0 ] || puzzels=("$hier"/../shared/corpus/*.trfe)
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
tijd() { "$bin/bench_proces_start" "$n" "$@" | cut -d' ' -f1; }
heeftPeers=0
[ -x "$peers/nonogrid" ] && [ -x "$peers/pbnsolve" ] && [ -f "$kit/puzzles.py" ] && heeftPeers=1
echo "load: $(cut -d' ' -f1 /proc/loadavg); $n runs each; median in µs"
echo "| puzzle | ours | ours --full | nonogrid | pbnsolve | ours / fastest peer | --full / fastest peer |"
echo "|---|---|---|---|---|---|---|"
for p in "${puzzels[@]}"; do
    # Only what line logic solves: there start-up is most of the time.
    "$bin/tegelraadsel-solve" "$p" >/dev/null 2>&1 || continue
    stap=$(tijd "$bin/tegelraadsel-solve" "$p")
    vol=$(tijd "$bin/tegelraadsel-solve" --full "$p")
    if [ $heeftPeers = 1 ]; then
        g="$werk/$(basename "$p").g"
        python3 -c "import sys; sys.path.insert(0, sys.argv[1]); import puzzles; open(sys.argv[3], 'w').write(puzzles.to_g(puzzles.read_any(sys.argv[2])))" \
            "$kit" "$p" "$g" || continue
        ng=$(tijd "$peers/nonogrid" --max-solutions=2 "$g")
        pb=$(tijd "$peers/pbnsolve" -b -u "$g")
        snel=$(( ng < pb ? ng : pb ))
        echo "| $(basename "$p") | $stap | $vol | $ng | $pb | $(awk "BEGIN{printf \"%.2f\", $stap/$snel}") | $(awk "BEGIN{printf \"%.2f\", $vol/$snel}") |"
    else
        echo "| $(basename "$p") | $stap | $vol | | | | |"
    fi
done
