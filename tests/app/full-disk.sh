#!/bin/sh
# The player wins the first level on a full disk (a 3 MB tmpfs, mounted in
# a user namespace of its own): the run says saving failed, and after space
# comes back neither the player file nor the preferences hold half the win.
# Exit 77 (skipped) where no such tmpfs can be mounted.
#   full-disk.sh <sandpath> <work folder>
game=$1
dir=$2
rm -rf "$dir" && mkdir -p "$dir" || exit 1
unshare -rm true 2>/dev/null || { echo "no user namespace to mount a small tmpfs in"; exit 77; }
exec unshare -rm sh -s "$game" "$dir" <<'INNER'
game=$1
dir=$2
mount -t tmpfs -o size=3m tmpfs "$dir" || { echo "cannot mount a tmpfs"; exit 77; }
"$game" --headless --data-dir "$dir/data" --frames 60 >/dev/null 2>&1 || exit 1
dd if=/dev/zero of="$dir/fill" bs=4096 2>/dev/null
out=$("$game" --headless --data-dir "$dir/data" --frames 3000 --dig 20,50 --dig 20,50 --dig '20,43 38,43' 2>&1)
echo "$out" | grep -q "Saving failed: level 1046" || { echo "$out"; echo "FAIL: the failed write was not reported"; exit 1; }
echo "$out" | grep -q "Your progress could not be saved" || { echo "$out"; echo "FAIL: the player was not told"; exit 1; }
rm "$dir/fill"
"$game" --headless --data-dir "$dir/data" --frames 60 >/dev/null 2>&1 || exit 1
solved=$(sqlite3 "$dir/data/PlayerDB.db" "SELECT solved FROM LevelStats WHERE level_id = 1046")
[ "$solved" = 0 ] || { echo "FAIL: level 1046 solved=$solved"; exit 1; }
if grep -q '"score"' "$dir/data/preferences.json"; then echo "FAIL: the score was saved without the solve"; exit 1; fi
echo "the win was refused whole and the player was told"
INNER
