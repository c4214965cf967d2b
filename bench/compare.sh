#!/usr/bin/env bash
# Measures Sondrik against its anchors on the same inputs, in the same run:
#   coordtrans4 (forward, inverse)  vs  PROJ's proj_trans_generic (proj_anchor)
#   convntvbin2polyvalid            vs  gdal_rasterize burning NaN into the grid's bands
# and prints one ratio per case (> 1 means Sondrik is faster), with the target
# each measured case must reach; the conversions also net of GDAL's start-up
# (gdal_rasterize --version). The conversion with one polygon is also set
# against its floor in the same run (floor/read_write_fsync: reading the input
# grid whole and writing, syncing and renaming a file of its size, as the
# conversion replaces its output): "conversion vs its floor: <ratio>", the
# conversion's time divided by the floor's, the larger of the two PolyTyps
# (target: at most 1.5). It also measures
# the GDI layer on a memory DC against the same work on a QImage (gdi_bench):
#   FillRect of 3 x 3 boxes         vs  QPainter::fillRect
#   SetPixelV                       vs  QImage::setPixel
# and prints "GDI layer vs QPainter: <ratio>", the smaller ratio of the two
# (> 1 means the layer is faster; target: at least 0.8). Then the validity
# view's painting of a grid of 240 000 cells against the same cells tested
# by Sondrik and filled with QPainter on a QImage (views_bench), printed as
# "validity view vs QPainter: <ratio>", the view's time divided by the plain
# one's (target: at most 2). Last, the insertion run through the main data
# window against convntvbin2polyvalid called directly (window_bench):
# "run through the window vs direct: <ratio>" (window time / direct time;
# target: at most 1.1), up to the run's last step, which repaints the result
# views and is shown beside it. The chart layers against the same pixels
# drawn with QPainter on a QImage (charts_bench): a line of 100 000 points
# against drawPolyline and a scatter of 100 000 pixels against setPixel,
# printed as "chart line vs QPainter: <ratio>" and "chart scatter vs
# QPainter: <ratio>", the layer's time divided by the plain one's (target:
# at most 2 each), with the window layer's LineTo and SetPixelsV of the same
# pixels beside them. And the kit's fractal drawing (fractal_bench): the
# default picture on a 1000 x 1000 memory device against the same
# single-precision iteration and colours written into a QImage ("fractal vs
# plain loop: <ratio>", target: at most 1.5), and on a window with message
# processing against without ("fractal pumped vs not: <ratio>", target: at
# most 1.3). And the serial port's WRITE and READ over a pseudo-terminal
# pair against a plain write and read loop on the same kind of pair
# (serial_bench): "serial WRITE vs plain write" and "serial READ vs plain
# read", throughput ratios (target: at least 0.8), with the processor time of
# the watch thread's idle second (target: nothing measurable). The forward
# transformation's target is at least 6x PROJ, the inverse's 4x. Last comes a
# summary of every target with its ratio and verdict.
#
# Usage: bench/compare.sh [--no-build] [--bin DIR] [--keep] [--repetitions N] [--gsb PATH]
#   --bin DIR: where sondrik_bench, proj_anchor, gdi_bench, views_bench, window_bench,
#   charts_bench, fractal_bench and serial_bench are
#   (default build/default/bin)
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=1
bin=
keep=0
repetitions=5
gsb=/usr/share/proj/ntf_r93.gsb

# The comment at the top, up to the first line of code.
usage() { sed -n '2,/^[^#]/ { /^#/ s/^# \{0,1\}//p }' "${BASH_SOURCE[0]}"; }

while (($#)); do
    case $1 in
        --no-build) build=0 ;;
        --bin) bin=${2:?--bin needs a folder}; shift ;;
        --keep) keep=1 ;;
        --repetitions) repetitions=${2:?--repetitions needs a number}; shift ;;
        --gsb) gsb=${2:?--gsb needs a path}; shift ;;
        -h | --help) usage; exit 0 ;;
        *) echo "compare.sh: unknown argument $1" >&2; usage >&2; exit 2 ;;
    esac
    shift
done

die() { echo "compare.sh: $*" >&2; exit 1; }

for tool in gdal_rasterize gdal_translate gdalinfo awk; do
    command -v "$tool" >/dev/null || die "$tool is missing (Debian: gdal-bin)"
done
[[ -r $gsb ]] || die "cannot read $gsb (Debian: proj-data)"
[[ $repetitions =~ ^[1-9][0-9]*$ ]] || die "--repetitions wants a positive number, not '$repetitions'"

if ((build)); then
    echo "== Building sondrik_bench, proj_anchor, gdi_bench, views_bench, window_bench, charts_bench, fractal_bench and serial_bench (preset default)"
    (cd "$repo" && cmake --preset default >/dev/null &&
        cmake --build --preset default --target sondrik_bench proj_anchor gdi_bench views_bench window_bench charts_bench fractal_bench serial_bench) ||
        die "the build failed (the top CMakeLists.txt adds bench/ only with TSQ_BENCH on and without sanitizers)"
fi
bin=${bin:-$repo/build/default/bin}
for program in sondrik_bench proj_anchor gdi_bench views_bench window_bench charts_bench fractal_bench serial_bench; do
    [[ -x $bin/$program ]] || die "$bin/$program is missing; build it or drop --no-build"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/sondrik-compare.XXXXXX")
if ((keep)); then
    echo "== Keeping $work"
else
    trap 'rm -rf "$work"' EXIT
fi
inputs=$work/inputs
common=(--inputs="$inputs" --gsb="$gsb")

echo "== Writing the shared inputs to $inputs"
"$bin/sondrik_bench" "${common[@]}" --prepare-only

# ---- Sondrik --------------------------------------------------------------
echo "== sondrik_bench (median of $repetitions repetitions)"
sync
"$bin/sondrik_bench" "${common[@]}" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/sondrik.json" --benchmark_out_format=json

# Prints FIELD of the benchmark named NAME from Google Benchmark's JSON (FILE,
# sondrik.json unless given), in which every field sits on a line of its own;
# "n/a" when it is missing. Settings Google Benchmark appends to names
# ("/iterations:5") are ignored.
bench_field() {
    awk -v want="$1" -v field="\"$2\":" '
        $1 == "\"name\":" { name = $2; gsub(/[",]/, "", name); gsub(/\/[a-z_]+:[0-9.]+/, "", name) }
        name == want && $1 == field { value = $2; gsub(/[",]/, "", value); print value; found = 1; exit }
        END { if (!found) print "n/a" }
    ' "${3:-$work/sondrik.json}"
}

# Our time in milliseconds for a benchmark (the benches report in ms), from
# FILE as for bench_field.
bench_ms() {
    local unit
    unit=$(bench_field "$1_median" time_unit "${2:-}")
    [[ $unit == ms || $unit == n/a ]] || die "$1 is reported in $unit, expected ms"
    bench_field "$1_median" real_time "${2:-}" | awk '{ if ($1 == "n/a") print $1; else printf "%.3f\n", $1 }'
}

# ---- GDI layer ------------------------------------------------------------
echo "== gdi_bench (median of $repetitions repetitions)"
"$bin/gdi_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/gdi.json" --benchmark_out_format=json

# ---- Validity view --------------------------------------------------------
echo "== views_bench (median of $repetitions repetitions)"
"$bin/views_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/views.json" --benchmark_out_format=json

# ---- Chart layers ---------------------------------------------------------
echo "== charts_bench (median of $repetitions repetitions)"
"$bin/charts_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/charts.json" --benchmark_out_format=json

# ---- Fractal drawing --------------------------------------------------------
echo "== fractal_bench (median of $repetitions repetitions)"
"$bin/fractal_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_out="$work/fractal.json" --benchmark_out_format=json

# ---- The data window --------------------------------------------------------
echo "== window_bench (median of $repetitions repetitions)"
sync
# Repetitions interleaved, so that a change of the machine's load meets both sides.
"$bin/window_bench" "${common[@]}" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_out="$work/window.json" --benchmark_out_format=json

# ---- The serial port --------------------------------------------------------
echo "== serial_bench (median of $repetitions repetitions)"
# Interleaved, so that a change of the machine's load meets both sides.
"$bin/serial_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_out="$work/serial.json" --benchmark_out_format=json

# ---- PROJ -----------------------------------------------------------------
echo "== proj_anchor (median of $repetitions repetitions)"
"$bin/proj_anchor" "${common[@]}" --repetitions="$repetitions" | tee "$work/proj.txt"
proj_value() { awk -v key="$1" '$1 == key { print $2; found = 1 } END { if (!found) print "n/a" }' "$work/proj.txt"; }

# ---- GDAL -----------------------------------------------------------------
# gdal_rasterize -i burns NaN into every pixel outside the polygons: bands 3
# and 4 (accuracies) match PolyTyp 1, bands 1 and 2 (shifts) PolyTyp 2.
grid=$inputs/grid1000.gsb
target=$work/gdal_target.gsb
base=$grid
cp "$grid" "$target"
if gdal_rasterize -q -i -b 3 -burn nan "$inputs/many_1000x64.shp" "$target" >"$work/gdal_probe.log" 2>&1; then
    echo "== gdal_rasterize updates the NTv2 file in place"
else
    echo "== GDAL cannot update the NTv2 file in place ($(tail -n 1 "$work/gdal_probe.log"));"
    echo "   burning into a GTiff copy of the same size and geotransform instead"
    base=$work/grid1000.tif
    target=$work/gdal_target.tif
    gdal_translate -q -of GTiff "$grid" "$base"
fi

now_ns() { date +%s%N; }

# Median over the repetitions of the wall time, in ms, of a command that
# runs on a fresh copy of the grid each time (copying is not timed).
median_ms() {
    local times=() start end i
    for ((i = 0; i < repetitions; i++)); do
        cp "$base" "$target"
        sync # so the copy's write-back is not timed
        start=$(now_ns)
        "$@" >"$work/gdal.log" 2>&1 || { cat "$work/gdal.log" >&2; die "failed: $*"; }
        end=$(now_ns)
        times+=("$(((end - start) / 1000))")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.3f\n", t[int((NR + 1) / 2)] / 1000 }'
}

echo "== gdal_rasterize (median of $repetitions runs, each a fresh copy of the grid)"
startup_ms=$(median_ms gdal_rasterize --version)
echo "   start-up alone (gdal_rasterize --version): $startup_ms ms"
declare -A gdal_ms
for set in single_10000 many_1000x64; do
    for polytyp in 1 2; do
        if ((polytyp == 1)); then bands=(-b 3 -b 4); else bands=(-b 1 -b 2); fi
        gdal_ms[$set/$polytyp]=$(median_ms gdal_rasterize -q -i "${bands[@]}" -burn nan -burn nan \
            "$inputs/$set.shp" "$target")
        echo "   $set polytyp $polytyp: ${gdal_ms[$set/$polytyp]} ms"
    done
done

# ---- Report ---------------------------------------------------------------
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "n/a" || b == "n/a" || b + 0 == 0) print "n/a"; else printf "%.2f\n", a / b }'; }
# a - b, or n/a when that is not positive (start-up measured slower than a run: noise).
minus() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "n/a" || a - b <= 0) print "n/a"; else printf "%.3f\n", a - b }'; }
rate() { awk -v v="$1" 'BEGIN { if (v == "n/a") print v; else printf "%.4g\n", v }'; }
# "ok" when RATIO reaches TARGET, nothing to say without a target.
check() {
    awk -v r="$1" -v t="$2" 'BEGIN {
        if (t == "-") print "(no target)"; else if (r == "n/a") print "NO RESULT";
        else if (r + 0 >= t + 0) print "ok"; else print "BELOW TARGET" }'
}
# "ok" when RATIO stays at or below TARGET.
check_at_most() {
    awk -v r="$1" -v t="$2" 'BEGIN { if (r == "n/a") print "NO RESULT"; else if (r + 0 <= t + 0) print "ok"; else print "ABOVE TARGET" }'
}
# Every target with its ratio and verdict, for the summary at the end.
summary=()
remember() { summary+=("$(printf '%-48s %8s  %-12s %s' "$1" "$2" "$3 $4" "$5")"); }
# Prints the verdict of RATIO against TARGET, which it must reach "at least"
# or stay "at most" at (KIND), and remembers it under NAME for the summary.
verdict() {
    local name=$1 r=$2 kind=$3 goal=$4 said
    if [[ $kind == "at least" ]]; then said=$(check "$r" "$goal"); else said=$(check_at_most "$r" "$goal"); fi
    echo "   $said"
    remember "$name" "$r" "$kind" "$goal" "$said"
}
# One row of the results table: CASE OURS ANCHOR RATIO TARGET ("-" for none).
# A row with a target is remembered for the summary.
row() {
    local said
    said=$(check "$4" "$5")
    printf '%-48s %14s %14s %8s %7s  %s\n' "$1" "$2" "$3" "$4" "$5" "$said"
    if [[ $5 != - ]]; then remember "$1" "$4" "at least" "$5" "$said"; fi
}

echo
echo "== Results (ratio > 1: Sondrik faster; a row with a target must reach it)"
printf '%-48s %14s %14s %8s %7s  %s\n' case sondrik anchor ratio target verdict
# The targets: the forward transformation at least 6x PROJ, the inverse 4x;
# the conversion with one 10,000-vertex polygon at least as fast as a whole
# gdal_rasterize process and 2x once GDAL's start-up is subtracted.
declare -A transform_target=([forward]=6 [inverse]=4)
for direction in forward inverse; do
    ours=$(bench_field "coordtrans4/${direction}_median" items_per_second)
    theirs=$(proj_value "${direction}_points_per_second")
    row "coordtrans4 $direction [points/s]" "$(rate "$ours")" "$(rate "$theirs")" "$(ratio "$ours" "$theirs")" \
        "${transform_target[$direction]}"
done
for set in single_10000 many_1000x64; do
    for polytyp in 1 2; do
        ours=$(bench_ms "convntvbin2polyvalid/$set/polytyp$polytyp")
        theirs=${gdal_ms[$set/$polytyp]}
        if [[ $set == single_10000 ]]; then goal=1; else goal=-; fi
        row "convert $set polytyp $polytyp [ms]" "$ours" "$theirs" "$(ratio "$theirs" "$ours")" "$goal"
    done
done
for set in single_10000 many_1000x64; do
    for polytyp in 1 2; do
        ours=$(bench_ms "convntvbin2polyvalid/$set/polytyp$polytyp")
        theirs=$(minus "${gdal_ms[$set/$polytyp]}" "$startup_ms")
        if [[ $set == single_10000 ]]; then goal=2; else goal=-; fi
        row "convert $set polytyp $polytyp, net [ms]" "$ours" "$theirs" "$(ratio "$theirs" "$ours")" "$goal"
    done
done

echo
echo "== The conversion vs its floor: the input grid read whole, a file of its size written, synced and"
echo "   renamed over its target (floor/read_write_fsync); ratio: conversion time / floor time; target: at most 1.5"
printf '%-44s %14s %14s %8s\n' case conversion floor ratio
floor_ms=$(bench_ms floor/read_write_fsync)
largest=
for polytyp in 1 2; do
    ours=$(bench_ms "convntvbin2polyvalid/single_10000/polytyp$polytyp")
    r=$(ratio "$ours" "$floor_ms")
    printf '%-44s %14s %14s %8s\n' "single_10000 polytyp $polytyp [ms]" "$ours" "$floor_ms" "$r"
    largest=$(awk -v a="$largest" -v b="$r" 'BEGIN {
        if (a == "n/a" || b == "n/a") print "n/a"; else if (a == "" || b + 0 > a + 0) print b; else print a }')
done
echo "conversion vs its floor: $largest"
verdict "conversion vs its floor" "$largest" "at most" 1.5

echo
echo "== GDI layer on a memory DC vs the same work on a QImage (ratio > 1: the layer faster; target: ratio >= 0.8)"
printf '%-44s %14s %14s %8s\n' case layer qt ratio
smallest=
for pair in "FillRect 3x3 [ms]:gdi/FillRect:qt/fillRect" "SetPixelV [ms]:gdi/SetPixelV:qt/setPixel"; do
    IFS=: read -r label layer qt <<<"$pair"
    ours=$(bench_ms "$layer" "$work/gdi.json")
    theirs=$(bench_ms "$qt" "$work/gdi.json")
    r=$(ratio "$theirs" "$ours")
    printf '%-44s %14s %14s %8s\n' "$label" "$ours" "$theirs" "$r"
    smallest=$(awk -v a="$smallest" -v b="$r" 'BEGIN {
        if (a == "n/a" || b == "n/a") print "n/a"; else if (a == "" || b + 0 < a + 0) print b; else print a }')
done
ours=$(bench_ms gdi/SetPixelsV "$work/gdi.json")
printf '%-44s %14s %14s %8s  %s\n' "SetPixelsV, the same pixels [ms]" "$ours" "$theirs" "$(ratio "$theirs" "$ours")" \
    "(no target)"
echo "GDI layer vs QPainter: $smallest"
verdict "GDI layer vs QPainter (the smaller row)" "$smallest" "at least" 0.8

echo
echo "== The insertion run through the main data window vs convntvbin2polyvalid called directly"
echo "   (ratio: window time / direct time; target: at most 1.1)"
window_ms=$(bench_ms run/window "$work/window.json")
direct_ms=$(bench_ms run/direct "$work/window.json")
read_back_ms=$(bench_ms run/direct_read_back "$work/window.json")
printf '%-44s %14s %14s %14s\n' case window direct "direct+read"
printf '%-44s %14s %14s %14s\n' "single_10000 polytyp 1 [ms]" "$window_ms" "$direct_ms" "$read_back_ms"
window_ratio=$(ratio "$window_ms" "$direct_ms")
echo "run through the window vs direct: $window_ratio"
verdict "run through the window vs direct" "$window_ratio" "at most" 1.1
echo "   The window's run also reads the output back (header texts, sub-grid headers with their"
echo "   valid-cell counts, sub-grid records) for its pane and g_boxOut; beside the direct"
echo "   conversion with the same read-back: $(ratio "$window_ms" "$read_back_ms")"
echo "   The read-back alone, without converting (run/read_back): $(bench_ms run/read_back "$work/window.json") ms."
views_ms=$(bench_ms run/window_and_views "$work/window.json")
echo "   Its last step repaints the two result views (opened by the first run): with it the run"
echo "   takes $views_ms ms, most of it the validity view testing and painting each of the"
echo "   million cells, the view's own work that \"validity view vs QPainter\" measures above."

echo
echo "Notes:"
echo " - gdal_rasterize times are whole processes; its start-up alone (gdal_rasterize --version)"
echo "   took $startup_ms ms, which the rows marked \"net\" subtract from gdal_rasterize's time."
echo " - convntvbin2polyvalid reads the input grid and writes a complete new file; gdal_rasterize"
echo "   rewrites two bands of $(basename "$target") in place."
for direction in forward inverse; do
    echo " - $direction: Sondrik vs PROJ max difference $(proj_value "${direction}_max_difference_degrees") deg" \
        "over $(proj_value "${direction}_compared_points") points;" \
        "failures: Sondrik $(proj_value "${direction}_sondrik_failures"), PROJ $(proj_value "${direction}_proj_failures")"
    awk -v d="$(proj_value "${direction}_max_difference_degrees")" \
        'BEGIN { if (d == "n/a" || d + 0 > 1e-9) print "   WARNING: above the 1e-9 degree agreement Sondrik promises" }'
done

echo
echo "== Validity view painting 240 000 cells vs the same cells tested and filled with QPainter (target: ratio <= 2)"
ours=$(bench_ms views/validity "$work/views.json")
theirs=$(bench_ms qt/validity "$work/views.json")
r=$(ratio "$ours" "$theirs")
printf '%-44s %14s %14s %8s\n' "painting [ms]" "$ours" "$theirs" "$r"
echo "validity view vs QPainter: $r"
verdict "validity view vs QPainter" "$r" "at most" 2

echo
echo "== Chart layers vs the same pixels drawn with QPainter on a QImage (ratio: layer time / plain time; target: at most 2)"
printf '%-44s %14s %14s %8s %14s\n' case layer qt ratio "window layer"
for pair in "line:line, 100 000 points [ms]:charts/line:qt/polyline:win/LineTo" \
    "scatter:scatter, 100 000 pixels [ms]:charts/scatter:qt/setPixel:win/SetPixelsV"; do
    IFS=: read -r name label layer qt floor <<<"$pair"
    ours=$(bench_ms "$layer" "$work/charts.json")
    theirs=$(bench_ms "$qt" "$work/charts.json")
    r=$(ratio "$ours" "$theirs")
    printf '%-44s %14s %14s %8s %14s\n' "$label" "$ours" "$theirs" "$r" "$(bench_ms "$floor" "$work/charts.json")"
    echo "chart $name vs QPainter: $r"
    verdict "chart $name vs QPainter" "$r" "at most" 2
done
echo "   The window layer's column: its LineTo and SetPixelsV of the same device pixels, which"
echo "   every drawing of the kit goes through; the layers' time above it is theirs and the kit's."

echo "== The kit's fractal drawing (ratios: the drawing's time / the other's)"
printf '%-44s %14s %14s %8s %7s\n' case drawing other ratio target
for pair in "1000 x 1000 memory vs plain loop [ms]:fractal/memory:fractal/plain_qimage:1.5" \
    "600 x 600 window, pumped vs not [ms]:fractal/window_pumped:fractal/window:1.3"; do
    IFS=: read -r label ours_name theirs_name goal <<<"$pair"
    ours=$(bench_ms "$ours_name" "$work/fractal.json")
    theirs=$(bench_ms "$theirs_name" "$work/fractal.json")
    r=$(ratio "$ours" "$theirs")
    said=$(check_at_most "$r" "$goal")
    printf '%-44s %14s %14s %8s %7s  %s\n' "$label" "$ours" "$theirs" "$r" "$goal" "$said"
    case $ours_name in
        fractal/memory) name="fractal vs plain loop" ;;
        *) name="fractal pumped vs not" ;;
    esac
    echo "$name: $r"
    remember "$name" "$r" "at most" "$goal" "$said"
done

echo "== The serial port over a pseudo-terminal pair vs a plain write/read loop on the same kind of pair"
echo "   (ratio: the port's throughput / the plain loop's; target: at least 0.8)"
printf '%-44s %14s %14s %8s\n' case "port [B/s]" "plain [B/s]" ratio
for pair in "WRITE 64 KiB:serial/WRITE:plain/write:serial WRITE vs plain write" \
    "READ 64 KiB:serial/READ:plain/read:serial READ vs plain read"; do
    IFS=: read -r label ours_name theirs_name summary_name <<<"$pair"
    ours=$(bench_field "${ours_name}/real_time_median" bytes_per_second "$work/serial.json")
    theirs=$(bench_field "${theirs_name}/real_time_median" bytes_per_second "$work/serial.json")
    r=$(ratio "$ours" "$theirs")
    printf '%-44s %14s %14s %8s\n' "$label" "$(rate "$ours")" "$(rate "$theirs")" "$r"
    echo "$summary_name: $r"
    verdict "$summary_name" "$r" "at least" 0.8
done
idle=$(bench_field "watch/idle/real_time_median" cpu_ms_per_s "$work/serial.json" |
    awk '{ if ($1 == "n/a") print $1; else printf "%.3f\n", $1 }')
echo "watch thread idle: $idle ms of processor time per second (the whole process's, while it waits)"

echo
echo "== Every target (ratio, what it must be, verdict)"
printf '%s\n' "${summary[@]}"
