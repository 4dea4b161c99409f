#!/bin/sh
# Builds the Debian package from the build folder, unpacks it into a scratch root (a real
# dpkg -i would change the machine for everyone on it), checks its files and dependencies,
# then plays a level of the unpacked game headless from an unrelated folder, with a scratch
# home, and checks from its log that it read its content from the unpacked tree only.
#   deb_install_test.sh BUILD_DIR SCRIPT
set -eu
build=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "deb test: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/pkg/*.deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libc6; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section is not games"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for f in usr/games/doubletake \
         usr/share/doubletake/catalogue.json usr/share/doubletake/fonts/OFL.txt \
         usr/share/doubletake/sounds/music.ogg usr/share/doubletake/levels/magicKingdom/1/left.webp \
         usr/share/applications/org.doubletake.DoubleTake.desktop \
         usr/share/metainfo/org.doubletake.DoubleTake.metainfo.xml \
         usr/share/icons/hicolor/16x16/apps/org.doubletake.DoubleTake.png \
         usr/share/icons/hicolor/512x512/apps/org.doubletake.DoubleTake.png \
         usr/share/man/man6/doubletake.6.gz \
         usr/share/doc/doubletake/copyright usr/share/doc/doubletake/changelog.gz; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
[ -z "$(find "$root" -path '*/check/*' -o -name .stamp)" ] || fail "the package holds build leftovers"
[ ! -e "$root/usr/bin" ] || fail "the package has a /usr/bin besides /usr/games"

mkdir "$work/elsewhere" "$work/home"
cp "$script" "$work/elsewhere/play.script"
cd "$work/elsewhere"
game="$root/usr/games/doubletake"
HOME="$work/home" XDG_DATA_HOME="" XDG_STATE_HOME="" "$game" --version | grep -q '^doubletake [0-9]' ||
  fail "--version does not answer"
HOME="$work/home" XDG_DATA_HOME="" XDG_STATE_HOME="" \
  "$game" --headless --scene magicKingdomLevel1 --script play.script 2>"$work/stderr" ||
  { cat "$work/stderr" >&2; fail "the installed game did not play the level through"; }

log="$work/home/.local/state/doubletake/doubletake.log"
[ -f "$log" ] || fail "no log in the XDG state folder"
[ -f "$work/home/.local/share/doubletake/prefs.sqlite" ] || fail "no store in the XDG data folder"
roots=$(grep '^content: ' "$log")
[ "$roots" = "content: $root/usr/share/doubletake" ] || fail "read content from elsewhere: $roots"
echo "ok: the unpacked game played a level to three stars from $roots"
