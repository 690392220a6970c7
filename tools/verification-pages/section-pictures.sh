#!/bin/sh
# section-pictures.sh [BUILD]: draws the section of every case of the verification manual as
# the model parameters report shows it, into docs/verification/images/CASE.png (the first model
# of each case, vmNN-*.json). BUILD is the build folder holding kelvo-cli (default: build).
# Needs poppler-utils (pdftoppm) and ImageMagick (convert).
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
cli=$(cd "${1:-$root/build}" && pwd)/kelvo-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for page in "$root"/docs/verification/vm*.md; do
    name=$(basename "$page" .md)
    number=${name%%-*}
    model=$(ls "$root"/tests/data/verification/"$number"-*.json | head -n 1)
    "$cli" report "$model" --kind parameters --pdf "$work/report.pdf"
    pdftoppm -png -r 100 -f 1 -l 1 "$work/report.pdf" "$work/page"
    # The section drawing of the first page, without the dimension key beside it.
    convert "$work"/page-1.png -crop 545x430+40+270 +repage -strip -colors 32 \
        "$root/docs/verification/images/$name.png"
done
