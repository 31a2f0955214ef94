#!/usr/bin/env bash
# check-install.sh install <build folder>: installs the build into a temporary prefix and starts the
# installed program in its data-check mode, away from the source tree.
# check-install.sh deb <build folder>: builds the Debian package, checks its fields and files, and
# starts the program unpacked from it the same way; every shared library the program resolves must
# come from a package its Depends pull in, and lintian must find no error in the package.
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
  out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$1/bin/kavlor" --veri-klasoru-denetle) ||
    fail "the program in $1 did not find its data"
  expected=$(realpath "$1/share/kavlor-set/data")
  [ "$out" = "$expected" ] || fail "data folder '$out', expected '$expected'"
}

# Package names of a Depends field, alternatives included, versions dropped.
depends_names() {
  tr ',|' '\n\n' <<<"$1" | sed 's/(.*)//; s/:.*//; s/[[:space:]]//g' | grep -v '^$' | sort -u
}

# <prefix>: the chart, print and web modules where the installed program's RUNPATH leads, with every
# library and symbol they need (ldd -r binds them all as the program's first chart or print does).
has_its_modules() {
  local runpath module name
  runpath=$(readelf -d "$1/bin/kavlor" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [ -n "$runpath" ] || fail "the program has no RUNPATH to its modules"
  for name in libkavlor-grafik.so libkavlor-yazici.so libkavlor-web.so; do
    module="${runpath//\$ORIGIN/$1/bin}/$name"
    [ -f "$module" ] || fail "the module $name is not at $module"
    ! ldd -r "$module" 2>&1 | grep -E 'not found|undefined symbol' || fail "the module $name cannot be loaded"
  done
}

# <Depends field>: the installed packages that field pulls in, through their own dependencies.
depends_closure() {
  local -A seen=()
  local queue=() p deps
  mapfile -t queue < <(depends_names "$1")
  while [ ${#queue[@]} -gt 0 ]; do
    p=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "${seen[$p]:-}" ] && continue
    seen[$p]=1
    deps=$(dpkg-query -W -f='${Depends}, ${Pre-Depends}' "$p" 2>/dev/null) || continue
    mapfile -t -O ${#queue[@]} queue < <(depends_names "$deps")
  done
  printf '%s\n' "${!seen[@]}"
}

# <path>: the package that installed that file (the path as ldd gives it, or with /usr merged).
package_of() {
  local f=$1 alt
  case $f in
  /usr/lib/*) alt=${f#/usr} ;;
  /lib/*) alt=/usr$f ;;
  *) alt=$f ;;
  esac
  { dpkg -S "$f" 2>/dev/null || dpkg -S "$alt" 2>/dev/null || dpkg -S "$(realpath "$f")" 2>/dev/null; } |
    head -1 | cut -d: -f1
}

# <program> <Depends field>: fails naming each library whose package the field does not pull in.
libraries_covered() {
  local program=$1 closure lib pkg missing=()
  closure=$(depends_closure "$2")
  ldd "$program" | grep -q 'not found' && fail "$(ldd "$program" | grep 'not found')"
  while read -r lib; do
    pkg=$(package_of "$lib")
    [ -n "$pkg" ] || { missing+=("$lib (no package)"); continue; }
    grep -qxF "$pkg" <<<"$closure" || missing+=("$lib ($pkg)")
  done < <(ldd "$program" | awk '$2 == "=>" && $3 ~ /^\// {print $3}')
  [ ${#missing[@]} -eq 0 ] || { echo "check-install: not in the package's dependencies: ${missing[*]}" >&2; return 1; }
}

case $mode in
install)
  cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
  for f in share/applications/kavlor-set.desktop share/icons/hicolor/scalable/apps/kavlor-set.svg; do
    [ -f "$tmp/prefix/$f" ] || fail "$f not installed"
  done
  starts_with_its_data "$tmp/prefix"
  has_its_modules "$tmp/prefix"
  ;;
deb)
  cpack --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >/dev/null
  deb=$(ls "$tmp"/pkg/kavlor-set_*.deb)
  [ "$(dpkg-deb -f "$deb" Package)" = kavlor-set ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Version)" = 4.19.6 ] || fail "package version"
  depends=$(dpkg-deb -f "$deb" Depends)
  for p in libqt6widgets6 libqt6charts6 libqt6openglwidgets6 libqt6printsupport6 libqt6webenginewidgets6 \
    libfbclient2 firebird3.0-server-core; do
    [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p: $depends"
  done
  files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
  for f in ./usr/bin/kavlor ./usr/lib/kavlor-set/libkavlor-grafik.so ./usr/lib/kavlor-set/libkavlor-yazici.so \
    ./usr/lib/kavlor-set/libkavlor-web.so ./usr/share/kavlor-set/data/tasarim/Yonetim.xml \
    ./usr/share/kavlor-set/data/kaynak/ayarlar_ilk.tsv ./usr/share/applications/kavlor-set.desktop \
    ./usr/share/icons/hicolor/scalable/apps/kavlor-set.svg; do
    grep -qxF "$f" <<<"$files" || fail "$f not in the package"
  done
  dpkg-deb -x "$deb" "$tmp/root"
  starts_with_its_data "$tmp/root/usr"
  has_its_modules "$tmp/root/usr"
  module=$tmp/root/usr/lib/kavlor-set/libkavlor-grafik.so
  for program in "$tmp/root/usr/bin/kavlor" "$module" "$tmp/root/usr/lib/kavlor-set/libkavlor-yazici.so" \
    "$tmp/root/usr/lib/kavlor-set/libkavlor-web.so"; do
    libraries_covered "$program" "$depends" || fail "the package misses dependencies of $program"
  done
  # The libraries loaded at their first use, which ldd does not show.
  closure=$(depends_closure "$depends")
  for lib in libcurl.so.4 libzint.so.2.11 libqrencode.so.4 libxlsxwriter.so.4 libzip.so.4 libxmlsec1.so.1 \
    libxmlsec1-openssl.so.1 libxslt.so.1 libp11.so.3 libQt6Pdf.so.6 libQt6Network.so.6 libcrypto.so.3 libQt6Charts.so.6 \
    libQt6OpenGL.so.6 libQt6OpenGLWidgets.so.6 libQt6PrintSupport.so.6 libQt6WebEngineWidgets.so.6 \
    libQt6WebEngineCore.so.6; do
    path=$(ldconfig -p | awk -v l="$lib" '$1 == l && !p {print $NF; p = 1}')
    pkg=$(package_of "$path")
    [ -n "$pkg" ] && grep -qxF "$pkg" <<<"$closure" || fail "Depends does not pull in $lib (${pkg:-no package})"
  done
  # The check itself: a Depends without the package of a linked library must fail it.
  without_charts=$(sed 's/libqt6charts6[^,]*,\? *//g' <<<"$depends")
  if libraries_covered "$module" "$without_charts" 2>/dev/null; then
    fail "the dependency check passed with libqt6charts6 left out"
  fi
  lintian --fail-on error "$deb" ||
    fail "lintian found errors in the package"
  ;;
*) fail "unknown mode $mode" ;;
esac
