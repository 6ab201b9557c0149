#!/bin/sh
# Prints the fenced block that follows the line "<!-- NAME -->" in a
# Markdown file, so a check can hold what a document shows against what
# runs. Usage: doc-block.sh FILE NAME
awk -v marker="<!-- $2 -->" '
  $0 == marker { found = 1; next }
  found == 1 && /^```/ { found = 2; next }
  found == 2 && /^```/ { exit }
  found == 2 { print }' "$1"
