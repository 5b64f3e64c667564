#!/usr/bin/env bash
# The real program in a real X11 window: the window appears with its title,
# shows the title state's first frame, and a SIGTERM (the same quit request
# as closing the window) ends it with code 0 after "EXITING...".
set -u
program="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" HOME="$work" SDL_AUDIO_DRIVER=dummy
unset SDL_VIDEO_DRIVER

cat > "$work/inner.sh" <<'INNER'
set -u
program="$1"; work="$2"
title="Plambo Action - +JX Edition!"
"$program" >"$work/out.txt" 2>"$work/err.txt" &
pid=$!
id=""
for _ in $(seq 1 100); do
  id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | awk '{print $1}' | head -n1)
  [ -n "$id" ] && break
  sleep 0.1
done
if [ -z "$id" ]; then echo "no window titled '$title'"; kill -9 $pid; exit 1; fi
size=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
if [ "$size" != "480x420" ]; then echo "window is $size, expected 480x420"; kill -9 $pid; exit 1; fi
# Let the loop run a few frames, then look at what the window shows; a slow
# build (the sanitized one) is still loading after a second, so it is asked
# again for a while until the title's sky shows.
for _ in $(seq 1 20); do
  sleep 0.5
  import -window "$id" "$work/shot.png"
  case "$(convert "$work/shot.png" -format '%[pixel:p{10,10}]' info:)" in
    "srgb(160,180,250)"|"rgb(160,180,250)") break ;;
  esac
done
kill -TERM $pid
wait $pid
rc=$?
echo "$rc" > "$work/rc.txt"
INNER
xvfb-run -a -s "-screen 0 800x600x24" bash "$work/inner.sh" "$program" "$work" || { cat "$work"/err.txt 2>/dev/null; exit 1; }

rc=$(cat "$work/rc.txt" 2>/dev/null || echo missing)
if [ "$rc" != "0" ]; then echo "exit code $rc, expected 0"; cat "$work/err.txt"; exit 1; fi
if ! grep -q "EXITING..." "$work/out.txt"; then echo "no EXITING... line"; cat "$work/out.txt"; exit 1; fi
# The title state over the overworld sky (a corner the title leaves free).
pixel=$(convert "$work/shot.png" -format '%[pixel:p{10,10}]' info:)
case "$pixel" in
  "srgb(160,180,250)"|"rgb(160,180,250)") ;;
  *) echo "window shows $pixel at (10, 10), expected the title sky (160,180,250)"; exit 1 ;;
esac
echo "window test passed"
