#!/usr/bin/env bash
# Times whole processes on the same 6000 x 4000 16-bit PPM (written by
# ColourOpsBench --write-ppm), all at the machine's thread count:
#   erosion:    ColourOpsBench --run Erode      vs  ImageMagick -morphology Erode Square:1
#   dithering:  ColourOpsBench --run DitherFS   vs  ImageMagick -dither FloydSteinberg -posterize 32
#   grain:      ColourOpsBench --run FractalGrain vs ffmpeg -vf noise=alls=20:allf=t
# Every process reads the file, works and writes a PPM. Prints the seconds of
# each (best of N runs) and the ratio peer / ours (above 1: ours is faster).
# A missing peer tool skips its rows with a message.
#
# Usage: bench/colourops_vs_peers.sh [path/to/ColourOpsBench] [runs]
set -euo pipefail

source "$(dirname "$0")/peers.sh"
runs=${2:-3}
peer_program ColourOpsBench "${1:-}"
peer_python
magick=$(command -v magick || command -v convert || true)
ffmpeg=$(command -v ffmpeg || true)
threads=$(nproc)

peer_workdir colourops home
peer_comparison process "every process reads the same 16-bit PPM, works and writes a PPM"
"$bench" --write-ppm "$work/in.ppm"

"$python" - "$runs" "$threads" "$work" "$bench" "$magick" "$ffmpeg" <<'PY'
import os, subprocess, sys, time
runs, threads, work, bench, magick, ffmpeg = sys.argv[1:]
runs = int(runs)
src = os.path.join(work, "in.ppm")

def best(cmd, env=None):
    times = []
    for _ in range(runs):
        t = time.perf_counter()
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        times.append(time.perf_counter() - t)
    return min(times)

env = dict(os.environ, MAGICK_THREAD_LIMIT=threads, OMP_NUM_THREADS=threads)
rows = [
    ("erosion 3x3", [bench, "--run", "Erode", src, os.path.join(work, "a.ppm")],
     "ImageMagick -morphology Erode Square:1",
     [magick, src, "-limit", "thread", threads, "-morphology", "Erode", "Square:1", os.path.join(work, "b.ppm")] if magick else None),
    ("Floyd-Steinberg, 32 levels", [bench, "--run", "DitherFS", src, os.path.join(work, "c.ppm")],
     "ImageMagick -dither FloydSteinberg -posterize 32",
     [magick, src, "-limit", "thread", threads, "-dither", "FloydSteinberg", "-posterize", "32", os.path.join(work, "d.ppm")] if magick else None),
    ("grain", [bench, "--run", "FractalGrain", src, os.path.join(work, "e.ppm")],
     "ffmpeg noise=alls=20:allf=t",
     [ffmpeg, "-hide_banner", "-nostdin", "-y", "-threads", threads, "-filter_threads", threads, "-i", src,
      "-vf", "noise=alls=20:allf=t", "-frames:v", "1", os.path.join(work, "f.ppm")] if ffmpeg else None),
]
print("threads: %s, best of %d runs, whole processes (read, work, write)" % (threads, runs))
for what, ours_cmd, peer_name, peer_cmd in rows:
    ours = best(ours_cmd)
    if peer_cmd is None:
        print("%-28s ours %7.2f s   %s: tool not found, skipped" % (what, ours, peer_name))
        continue
    peer = best(peer_cmd, env)
    print("%-28s ours %7.2f s   %s %7.2f s   ratio %5.2f" % (what, ours, peer_name, peer, peer / ours))
PY
