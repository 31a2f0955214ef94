#!/usr/bin/env bash
# check-install.sh install <build folder>: installs the build into a temporary prefix and starts the
# installed program in its data-check mode, away from the source tree.
# check-install.sh deb <build folder>: builds the Debian package, checks its fields and files, and
# starts the program unpacked from it the same way.
set -euo pipefail
mode=$1
build=$(realpath "$2")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
unset KAVLOR_SOURCE_DIR
export QT_QPA_PLATFORM=offscreen HOME="$tmp/home"

fail() {
  echo "check-install: $*" >&2
  exit 1
}

# <prefix>: the installed program must report the data folder of that prefix.
starts_with_its_data() {
  local out expected
  out=$("$1/bin/kavlor" --veri-klasoru-denetle) || fail "the program in $1 did not find its data"
  expected=$(realpath "$1/share/kavlor-set/data")
  [ "$out" = "$expected" ] || fail "data folder '$out', expected '$expected'"
}

case $mode in
install)
  cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
  for f in share/applications/kavlor-set.desktop share/icons/hicolor/scalable/apps/kavlor-set.svg; do
    [ -f "$tmp/prefix/$f" ] || fail "$f not installed"
  done
  starts_with_its_data "$tmp/prefix"
  ;;
deb)
  cpack --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >/dev/null
  deb=$(ls "$tmp"/pkg/kavlor-set_*.deb)
  [ "$(dpkg-deb -f "$deb" Package)" = kavlor-set ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Version)" = 4.19.6 ] || fail "package version"
  depends=$(dpkg-deb -f "$deb" Depends)
  for p in libqt6widgets6 libfbclient2 firebird3.0-server-core libxmlsec1-openssl; do
    [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
  done
  files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
  for f in ./usr/bin/kavlor ./usr/share/kavlor-set/data/tasarim/Yonetim.xml \
    ./usr/share/kavlor-set/data/kaynak/ayarlar_ilk.tsv ./usr/share/applications/kavlor-set.desktop \
    ./usr/share/icons/hicolor/scalable/apps/kavlor-set.svg; do
    grep -qxF "$f" <<<"$files" || fail "$f not in the package"
  done
  dpkg-deb -x "$deb" "$tmp/root"
  starts_with_its_data "$tmp/root/usr"
  ;;
*) fail "unknown mode $mode" ;;
esac
