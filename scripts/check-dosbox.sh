#!/bin/sh
# Holds the DOSBox configuration of docs/calling-a-board.md against Debian's
# DOSBox: started without a display or sound on the guide's settings and its
# mount line, with an autoexec that notes the drive, writes out the
# configuration DOSBox took and exits. Fails unless DOSBox ends by itself
# within a minute, the mounted folder is drive C: and every setting is kept
# as the guide wrote it (DOSBox ignores an unknown one without a word, and
# puts a refused value back to its default).
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh dosbox
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check-dosbox: $1" >&2
  cat "$work/dosbox.log" >&2
  exit 1
}
sh scripts/doc-block.sh docs/calling-a-board.md dosbox.conf >"$work/guide.conf"
settings=$(sed '/^\[autoexec\]/,$d' "$work/guide.conf")
[ -n "$settings" ] || { echo "check-dosbox: no configuration in docs/calling-a-board.md" >&2; exit 1; }
mkdir -p "$work/home/dos"
{
  echo "$settings"
  echo '[autoexec]'
  sed -n '/^\[autoexec\]/,$p' "$work/guide.conf" | grep -i '^mount '
  echo 'echo mounted > c:\mounted.txt'
  echo "config -writeconf $work/taken.conf"
  echo exit
} >"$work/check.conf"
touch "$work/dosbox.log"
HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout 60 dosbox -conf "$work/check.conf" >"$work/dosbox.log" 2>&1 ||
  fail "DOSBox did not start and exit on the guide's configuration"
[ -f "$work/home/dos/MOUNTED.TXT" ] || fail "the guide's mount line gave no drive C:"
echo "$settings" | grep '=' | while IFS= read -r line; do
  grep -qxF "$line" "$work/taken.conf" || fail "DOSBox did not keep: $line"
done
echo "check-dosbox: DOSBox $(dosbox -version 2>/dev/null | sed -n 's/^DOSBox version \([^,]*\).*/\1/p') takes the guide's configuration"
