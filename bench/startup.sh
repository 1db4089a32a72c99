#!/usr/bin/env bash
# Start-up figure: from process start until the editor's first frame is on screen, with the
# 46 x 65 table full of text on the command line, side by side with `cuadrivista --version`.
# Runs under a virtual X server; needs hyperfine. Usage: bench/startup.sh [BUILD_DIR]
set -euo pipefail
build="$(realpath "${1:-build}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/make-text-table" "$work/h16-text.qvtb"
export CUADRIVISTA_CONFIG_DIR="$work"
xvfb-run -a -s "-screen 0 1280x1100x24" hyperfine -N --warmup 3 --runs 30 \
  "$build/cuadrivista --version" \
  "env CUADRIVISTA_QUIT_AFTER_FIRST_FRAME=1 $build/cuadrivista $work/h16-text.qvtb"
