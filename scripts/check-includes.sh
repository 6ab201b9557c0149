#!/bin/sh
# Fails, showing where, when a source of the programs, the library, the
# harness or the examples includes a project header its layer may not use.
# A rule names a folder and what it may include besides its own folder:
# folders, or single headers. A rule for files of a folder comes first and
# holds them to what it names and to each other. Includes without a folder
# are the file's own folder's. A line "only HEADER WHO..." keeps a header of
# a lower layer to the files or folders named. Tests and benchmarks may
# include anything.
# With --self-test, checks that planted wrong includes fail.
set -e
cd "$(dirname "$0")/.."

rules() {
  cat <<'EOF'
selector/browse/page.*        selector/list screen
selector/browse/run_state.*   selector/script selector/settings forms screen
screen/charset
screen/memory                 screen
screen/terminal               screen screen/charset
screen                        screen/charset screen/terminal/terminal_device.h
forms                         screen
selector/settings             forms screen screen/charset
selector/list                 selector/settings screen/charset
selector/script               selector/list selector/settings screen/charset
selector/browse               selector/list selector/script selector/settings forms screen
selector                      selector/browse selector/list selector/script selector/settings forms screen
setup                         selector/settings forms screen
harness                       screen/charset
examples                      forms screen
only screen/platform.h        screen/video.cpp screen/console_*.cpp screen/platform_hardware.cpp screen/memory
only screen/device.h          screen/platform.h screen/memory screen/terminal
EOF
}

# Lines "file<TAB>header" for every quoted include of the checked folders,
# from standard input (a list of files).
includes() {
  while read -r file; do
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" |
      while read -r header; do printf '%s\t%s\n' "$file" "$header"; done
  done
}

# Reads the rules, then the include lines; prints each include no rule allows.
judge() {
  awk -F'\t' '
    NR == FNR {
      n = split($0, word, /[ \t]+/)
      if (n == 0 || word[1] == "") next
      if (word[1] == "only") {
        for (i = 3; i <= n; ++i) only[word[2]] = only[word[2]] " " word[i]
        next
      }
      pattern[++rules] = word[1]
      allowed[rules] = " "
      for (i = 2; i <= n; ++i) allowed[rules] = allowed[rules] word[i] " "
      next
    }
    function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
    function matches(p, file,    re) {
      if (p ~ /\*/) { re = p; gsub(/\./, "\\.", re); gsub(/\*/, "[^/]*", re); return file ~ ("^" re "$") }
      return folder(file) == p
    }
    function kept_from(file, header,    n, who, i) {
      if (!(header in only)) return 0
      n = split(only[header], who, " ")
      for (i = 1; i <= n; ++i) if (who[i] == file || matches(who[i], file)) return 0
      return 1
    }
    {
      file = $1; header = $2; own = folder(file)
      if (header !~ /\//) next
      if (kept_from(file, header)) { print file ": may not include \"" header "\" (kept to a lower layer)"; bad = 1; next }
      for (r = 1; r <= rules && !matches(pattern[r], file); ++r) {}
      if (r > rules) { print file ": no rule for its folder"; bad = 1; next }
      if (pattern[r] ~ /\*/ ? matches(pattern[r], header) : folder(header) == own) next
      if (index(allowed[r], " " folder(header) " ") || index(allowed[r], " " header " ")) next
      print file ": may not include \"" header "\""
      bad = 1
    }
    END { exit bad }
  ' "$1" -
}

checked_files() {
  git ls-files '*.cpp' '*.h' | grep -v -e '^tests/' -e '^bench/' -e '^docs/'
}

rule_file=$(mktemp)
trap 'rm -f "$rule_file"' EXIT
rules >"$rule_file"
if [ "$1" = "--self-test" ]; then
  checked_files | includes | judge "$rule_file" >/dev/null || { echo "check-includes: the tree fails" >&2; exit 1; }
  for plant in 'selector/list/line_list.cpp	screen/screen.h' \
    'selector/browse/page.cpp	selector/browse/run_state.h' \
    'screen/video.cpp	forms/forms.h' 'selector/script/script_writer.cpp	selector/command_line.h' \
    'screen/window_table.cpp	screen/platform.h'; do
    if printf '%s\n' "$plant" | judge "$rule_file" >/dev/null; then
      echo "check-includes: a planted include passed: $plant" >&2
      exit 1
    fi
  done
  echo "check-includes: self-test passed"
  exit 0
fi
checked_files | includes | judge "$rule_file"
