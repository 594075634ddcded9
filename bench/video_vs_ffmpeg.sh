#!/usr/bin/env bash
# A video export against ffmpeg as whole processes on the same clip: a 10 s
# 1920 x 1080 clip at 25 fps with AAC sound (lavfi testsrc2 and sine), made
# in a private temporary folder. Ours: VideoExport runs the movie handling's
# frame loop (decoder pipe, per-frame work, x264 at crf 23, sound copied)
# with no operator and with the colour temperature operator on every frame.
# ffmpeg: the same clip through its colortemperature filter into the same
# codec and quality, sound copied. Same thread count (all cores) for both.
# The algorithms differ: ours converts every frame to 16 bits a channel and
# back and its operator bends each channel with a power curve; ffmpeg filters
# in 8 bits and blends towards a black-body colour. One run each.
#
# Usage: bench/video_vs_ffmpeg.sh [path/to/build/bench]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin="${1:-$here/../build/bench}"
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
threads=$(nproc)
frames=250

run_ours() {
    "$bin/VideoExport" "$work/clip.mp4" "$work/ours_$1" "$1" 2>&1 | grep '^frames' | tail -1
}
echo "comparison: whole process against whole process on the same clip (same codec, quality and sound copy)"
echo "ours, no operator:          $(run_ours empty)"
echo "ours, colour temperature:   $(run_ours temperature)"
start=$(date +%s.%N)
ffmpeg -v quiet -threads "$threads" -i "$work/clip.mp4" -vf colortemperature=temperature=3000 \
    -c:v libx264 -pix_fmt yuv420p -crf 23 -c:a copy -y "$work/ffmpeg.mp4"
end=$(date +%s.%N)
seconds=$(echo "$end - $start" | bc -l)
printf 'ffmpeg, colortemperature:   frames %d seconds %.2f fps %.1f\n' "$frames" "$seconds" "$(echo "$frames / $seconds" | bc -l)"
