#!/bin/sh
# Rewrites the pinned results: regenerates the models of tests/data/pinned/models, then analyses
# them and both bundled examples with the built kelvo-cli and writes each full result to
# tests/data/pinned/results. A commit that changes a pinned result says which and why.
#
# Usage: tools/pinned/pin-results.sh [BUILD_DIR]   (default: build)
set -eu
cd "$(dirname "$0")/../.."
cli="${1:-build}/kelvo-cli"
pinned=tests/data/pinned
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

python3 tools/pinned/generate_models.py examples "$pinned/models"
mkdir -p "$pinned/results"
rm -f "$pinned/results"/*.json
for model in examples/*.json "$pinned"/models/*.json; do
  name=$(basename "$model")
  "$cli" analyze "$model" --json "$pinned/results/$name" --threads 1 --output-folder "$scratch" \
    > "$scratch/out.txt" || { cat "$scratch/out.txt"; echo "pin-results: $model failed" >&2; exit 1; }
done
echo "pinned $(ls "$pinned/results" | wc -l) results in $pinned/results"
