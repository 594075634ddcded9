#!/usr/bin/env bash
# A video export against ffmpeg as whole processes on the same clip: a 10 s
# 1920 x 1080 clip at 25 fps with AAC sound (lavfi testsrc2 and sine), made
# in a private temporary folder. Ours: VideoExport runs the movie handling's
# frame loop (decoder pipe, per-frame work, x264 at crf 23, sound copied)
# with no operator and with the colour temperature operator on every frame.
# ffmpeg: the same clip through its colortemperature filter into the same
# codec and quality, sound copied. Both sides run pinned to the same cores
# (CORES, default 0-7) and take their thread count from that set.
# The algorithms differ: ours converts every frame to 16 bits a channel and
# back and its operator bends each channel with a power curve; ffmpeg filters
# in 8 bits and blends towards a black-body colour. One run each.
#
# Then the export with a look through the real main window: a 10 s 1280 x 720
# clip at 25 fps with sound, exported by VideoLookExport (the video edition's
# window offscreen, the documentary look of the system presets: a gradation
# curve and a colour vibrance) against ffmpeg with a curve and a vibrance
# filter (curves=preset=increase_contrast,vibrance=intensity=0.2), both whole
# processes from the clip to the finished MP4, the same encoder settings
# (libx264, yuv420p, crf 23, the default preset, sound copied) and the same
# cores; the median of RUNS runs each (default 3), interleaved, and
# their ratio. Whole process against whole process: ours includes starting
# the program, loading the clip and the audio and metadata stages.
#
# Threads: on both sides "-threads" stands before "-i", so it sets the
# decoder's threads only (our write pipe's command is fixed that way); x264
# then chooses its own thread count from the processors it may run on, the
# same pinned set on both sides, so both encoders do equal work.
#
# The same 720p clip is also transcoded by ffmpeg without any filter (the
# same encoder settings, sound copied): the floor of any export, whole
# process against whole process.
#
# Usage: bench/video_vs_ffmpeg.sh [path/to/build/bench] [runs]
# (CORES=0-7 by default: the cores both sides are pinned to. PHOTO=picture
# makes the 720p clip from that photo, panned across it, instead of the test
# pattern. BEFORE=path/to/VideoLookExport of another build runs it too,
# interleaved with ours, for a before and after in one run.)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin="${1:-$here/../build/bench}"
runs="${2:-3}"
if ! command -v ffmpeg >/dev/null || ! command -v ffprobe >/dev/null; then
    echo "ffmpeg or ffprobe is not on PATH: skipping the video comparison."
    exit 0
fi
if [ ! -x "$bin/VideoExport" ]; then
    echo "$bin/VideoExport is missing: build the target VideoExport first." >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -v quiet -f lavfi -i testsrc2=duration=10:size=1920x1080:rate=25 -f lavfi -i sine=frequency=440:duration=10 \
    -c:v libx264 -pix_fmt yuv420p -crf 18 -c:a aac -shortest -y "$work/clip.mp4"
cores="${CORES:-0-7}"
pin=(taskset -c "$cores")
threads=$("${pin[@]}" nproc)
frames=250

run_ours() {
    "${pin[@]}" "$bin/VideoExport" "$work/clip.mp4" "$work/ours_$1" "$1" 2>&1 | grep '^frames' | tail -1
}
echo "comparison: whole process against whole process on the same clip (same codec, quality and sound copy), both pinned to cores $cores ($threads threads)"
echo "ours, no operator:          $(run_ours empty)"
echo "ours, colour temperature:   $(run_ours temperature)"
start=$(date +%s.%N)
"${pin[@]}" ffmpeg -v quiet -threads "$threads" -i "$work/clip.mp4" -vf colortemperature=temperature=3000 \
    -c:v libx264 -pix_fmt yuv420p -crf 23 -c:a copy -y "$work/ffmpeg.mp4"
end=$(date +%s.%N)
seconds=$(echo "$end - $start" | bc -l)
printf 'ffmpeg, colortemperature:   frames %d seconds %.2f fps %.1f\n' "$frames" "$seconds" "$(echo "$frames / $seconds" | bc -l)"

# The export with a look, whole process against whole process.
if [ ! -x "$bin/VideoLookExport" ]; then
    echo "$bin/VideoLookExport is missing: build the target VideoLookExport for the export with a look." >&2
    exit 1
fi
if [ -n "${PHOTO:-}" ]; then
    ffmpeg -v quiet -loop 1 -i "$PHOTO" -f lavfi -i sine=frequency=440:duration=10 \
        -filter_complex "[0:v]scale=1600:-2,crop=1280:720:'mod(t*40,300)':'mod(t*20,150)',format=yuv420p[v]" \
        -map "[v]" -map 1:a -t 10 -r 25 -c:v libx264 -crf 18 -c:a aac -shortest -y "$work/clip720.mp4"
else
    ffmpeg -v quiet -f lavfi -i testsrc2=duration=10:size=1280x720:rate=25 -f lavfi -i sine=frequency=440:duration=10 \
        -c:v libx264 -pix_fmt yuv420p -crf 18 -c:a aac -shortest -y "$work/clip720.mp4"
fi
frames720=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 \
    "$work/clip720.mp4")
ours_times=() peer_times=() load_times=() export_times=() plain_times=() before_times=()
before_load_times=() before_export_times=()
for ((i = 0; i < runs; i++)); do
    if [ -n "${BEFORE:-}" ]; then
        start=$(date +%s.%N)
        "${pin[@]}" "$BEFORE" "$work/clip720.mp4" "$work/before720.mp4" >"$work/before.out" 2>&1 || {
            echo "$BEFORE failed" >&2
            exit 1
        }
        end=$(date +%s.%N)
        before_times+=("$(echo "$end - $start" | bc -l)")
        before_load_times+=("$(awk '$1 == "load" {print $2}' "$work/before.out" | tail -1)")
        before_export_times+=("$(awk '$1 == "load" {print $4}' "$work/before.out" | tail -1)")
    fi
    start=$(date +%s.%N)
    "${pin[@]}" "$bin/VideoLookExport" "$work/clip720.mp4" "$work/ours720.mp4" >"$work/look.out" 2>"$work/look.log" || {
        echo "VideoLookExport failed:" >&2
        tail -5 "$work/look.log" >&2
        exit 1
    }
    end=$(date +%s.%N)
    ours_times+=("$(echo "$end - $start" | bc -l)")
    load_times+=("$(awk '$1 == "load" {print $2}' "$work/look.out" | tail -1)")
    export_times+=("$(awk '$1 == "load" {print $4}' "$work/look.out" | tail -1)")
    start=$(date +%s.%N)
    "${pin[@]}" ffmpeg -v quiet -threads "$threads" -i "$work/clip720.mp4" \
        -vf curves=preset=increase_contrast,vibrance=intensity=0.2 \
        -c:v libx264 -pix_fmt yuv420p -crf 23 -c:a copy -y "$work/ffmpeg720.mp4"
    end=$(date +%s.%N)
    peer_times+=("$(echo "$end - $start" | bc -l)")
    start=$(date +%s.%N)
    "${pin[@]}" ffmpeg -v quiet -threads "$threads" -i "$work/clip720.mp4" \
        -c:v libx264 -pix_fmt yuv420p -crf 23 -c:a copy -y "$work/plain720.mp4"
    end=$(date +%s.%N)
    plain_times+=("$(echo "$end - $start" | bc -l)")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ours=$(median "${ours_times[@]}")
peer=$(median "${peer_times[@]}")
written=$(ffprobe -v error -count_frames -select_streams v:0 -show_entries stream=nb_read_frames -of csv=p=0 \
    "$work/ours720.mp4")
echo "720p export with a look, whole process against whole process, both pinned to cores $cores ($threads threads), median of $runs, load $(cut -d' ' -f1-3 /proc/loadavg):"
printf '  ours (documentary look):   frames %d seconds %.2f fps %.1f\n' "$written" "$ours" "$(echo "$frames720 / $ours" | bc -l)"
printf '  ffmpeg (curves, vibrance): frames %d seconds %.2f fps %.1f\n' "$frames720" "$peer" "$(echo "$frames720 / $peer" | bc -l)"
printf '  ratio ours / ffmpeg (frames per second): %.2f\n' "$(echo "$peer / $ours" | bc -l)"
plain=$(median "${plain_times[@]}")
printf '  ffmpeg, plain transcode:   frames %d seconds %.2f fps %.1f\n' "$frames720" "$plain" "$(echo "$frames720 / $plain" | bc -l)"
printf '  ratio ours / ffmpeg plain transcode: %.2f\n' "$(echo "$plain / $ours" | bc -l)"
if [ -n "${BEFORE:-}" ]; then
    before=$(median "${before_times[@]}")
    printf '  before (%s), whole process: seconds %.2f, ratio to the plain transcode %.2f\n' "$BEFORE" "$before" \
        "$(echo "$plain / $before" | bc -l)"
    printf '  before, of that: clip load %.2f s, export %.2f s (medians)\n' "$(median "${before_load_times[@]}")" \
        "$(median "${before_export_times[@]}")"
    if cmp -s "$work/before720.mp4" "$work/ours720.mp4"; then
        echo "  before and ours wrote the same bytes"
    else
        echo "  before and ours wrote different files"
    fi
fi
# Where our whole process goes (not a comparison): loading the clip into the
# window, and the export from the menu's call to its return (frame loop,
# sound and metadata stages); the rest is starting the program.
printf '  ours, of that: clip load %.2f s, export %.2f s (medians)\n' "$(median "${load_times[@]}")" \
    "$(median "${export_times[@]}")"
# The ffmpeg command lines our export ran (its last run), beside the peer's
# above: what the frame pipes were given.
echo "  ours, the export's ffmpeg command lines:"
grep 'OpenPipe() ->' "$work/look.out" | sed 's/^/    /' || echo "    (none in the export's log)"
