#!/bin/sh
# Builds the C libraries the web build links (SDL2, SDL2_mixer, SDL2_ttf, FreeType, zlib, libpng,
# libogg, libvorbis) for WebAssembly with emscripten, from Debian's own source
# packages of the versions the desktop build uses, and prints the folder they are in (include/,
# lib/, lib/cmake/) on its last line.
#
# The folder is a cache outside the clone:
#   ${XDG_CACHE_HOME:-$HOME/.cache}/menulis-web/KEY
# where KEY names the emscripten and SDL versions and a checksum of the eight source versions and
# of this script; a second run with the same versions only finds it. The engine decodes PNG with
# libpng and Vorbis with vorbisfile, as on the desktop; FreeType uses this zlib.
#
# The sources come through `apt-get source` with a private source list, list folder and cache
# (apt's -o options); the machine's apt configuration is never changed.
#
# Usage: tools/web-deps.sh [-j JOBS]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
if [ "${1:-}" = "-j" ] && [ -n "${2:-}" ]; then jobs=$2; fi

# Debian's emscripten runs its tools with the node on PATH, which may not be Debian's and then
# cannot find Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs

for tool in emcc emcmake dpkg-source; do
  command -v "$tool" >/dev/null || { echo "web-deps: $tool is missing (tools/deps.sh installs it)" >&2; exit 1; }
done

# The source packages, named by the desktop build's -dev packages: the web build then runs the
# same library versions as the desktop one.
sources="libsdl2:libsdl2-dev libsdl2-mixer:libsdl2-mixer-dev
libsdl2-ttf:libsdl2-ttf-dev freetype:libfreetype-dev zlib:zlib1g-dev libpng1.6:libpng-dev
libogg:libogg-dev libvorbis:libvorbis-dev"
pins=""
key=""
for entry in $sources; do
  source=${entry%%:*}
  binary=${entry#*:}
  version=$(dpkg-query -W -f='${source:Version}' "$binary" 2>/dev/null || true)
  [ -n "$version" ] || { echo "web-deps: $binary is not installed (tools/deps.sh installs it)" >&2; exit 1; }
  pins="$pins $source=$version"
  key="$key-$source-$version"
done
emcc_version=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
[ -n "$emcc_version" ] || { echo "web-deps: cannot read the emscripten version" >&2; exit 1; }
# A short folder name: the emscripten and SDL versions to read, a checksum of the whole list
# and of this script (a changed recipe builds anew instead of finding the old result).
sdl_version=$(dpkg-query -W -f='${source:Upstream-Version}' libsdl2-dev | sed 's/+.*//')
key="emcc$emcc_version-sdl$sdl_version-$( (echo "$key"; cat "$0") | cksum | cut -d' ' -f1)"

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/menulis-web
prefix=$cache_root/$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
# One build at a time; a second caller waits for it and then finds the result.
exec 9>"$cache_root/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "$cache_root/build.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
started=$(date +%s)

# --- the sources -------------------------------------------------------------------------------
# A private apt: deb-src entries derived from the machine's Debian entries, its own lists and
# archive cache. Nothing under /etc/apt or /var/lib/apt is written.
apt_dir=$work/apt
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
: >"$apt_dir/sources.list"
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  # deb822 stanzas: keep those with a Debian URI, as deb-src.
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
    "$file" >"$apt_dir/parts/$(basename "$file")"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] || continue
  sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' "$file" >>"$apt_dir/sources.list"
done
apt_options="-o Dir::Etc::SourceList=$apt_dir/sources.list -o Dir::Etc::SourceParts=$apt_dir/parts
-o Dir::State::Lists=$apt_dir/lists -o Dir::Cache=$apt_dir/cache -o APT::Sandbox::User=root"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "web-deps: fetching the sources:$pins" >&2
# shellcheck disable=SC2086
$sudo apt-get $apt_options -qq update >&2
src=$work/src
mkdir -p "$src"
fetch() {  # fetch PACKAGE[=VERSION]: the source package into $src
  # shellcheck disable=SC2086
  (cd "$src" && $sudo apt-get $apt_options -qq source --download-only "$1" >/dev/null 2>&1)
}
for pin in $pins; do
  package=${pin%%=*}
  # A version the mirror no longer serves (a superseded security upload) falls back to the
  # newest one it has, then to each older version its index lists, newest first: the index can
  # name a security upload whose files the mirror does not have yet.
  fetch "$pin" || fetch "$package" || {
    # shellcheck disable=SC2086
    for version in $(apt-cache $apt_options showsrc "$package" 2>/dev/null |
                     sed -n 's/^Version: //p' | sort -r -V); do
      fetch "$package=$version" && break
    done
  }
  ls "$src"/"$package"_*.dsc >/dev/null 2>&1 || {
    echo "web-deps: no source of $package could be fetched" >&2
    exit 1
  }
done
for dsc in "$src"/*.dsc; do
  # apt checked every file against the signed index; the keyring of the uploaders' own
  # signatures is not needed for that.
  (cd "$src" && dpkg-source --no-check -x "$dsc" >/dev/null)
done
source_dir() { find "$src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1; }

# --- the build ---------------------------------------------------------------------------------
# Installed straight into the cache folder (the libraries' CMake files name their own path); the
# mark that it is complete comes last.
stage=$prefix
rm -rf "$stage"
mkdir -p "$stage"
# find_package and pkg-config look only in the wasm prefix, never at the host's libraries.
export PKG_CONFIG_LIBDIR=$stage/lib/pkgconfig
export PKG_CONFIG_PATH=
common="-DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX=$stage
-DCMAKE_PREFIX_PATH=$stage -DCMAKE_FIND_ROOT_PATH=$stage -DCMAKE_INSTALL_LIBDIR=lib"

build() {  # build NAME SOURCE_DIR CMAKE_ARGS...
  name=$1
  dir=$2
  shift 2
  echo "web-deps: building $name" >&2
  # shellcheck disable=SC2086
  nice emcmake cmake -S "$dir" -B "$work/build-$name" -Wno-dev $common "$@" >"$work/$name.log" 2>&1 &&
    nice cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 || {
      tail -n 40 "$work/$name.log" >&2
      echo "web-deps: building $name failed (the log above)" >&2
      exit 1
    }
}

# SDL2's configure runs some 300 compiler checks, each a full emcc run; their results for this
# SDL and emscripten are kept beside this script and given to CMake as a cache file. A version
# without such a file runs the checks (and the file for it can be made from its CMakeCache.txt).
sdl_dir=$(source_dir libsdl2)
sdl_checks=$here/web-deps/sdl2-$sdl_version-emcc-$emcc_version.cmake
sdl_cache=""
if [ -f "$sdl_checks" ]; then sdl_cache="-C $sdl_checks"; fi
# shellcheck disable=SC2086
build SDL2 "$sdl_dir" $sdl_cache -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF

# zlib's own configure script: the CMake file of the dfsg tarball wants a Windows resource file
# that the tarball leaves out.
zlib_dir=$(source_dir zlib)
echo "web-deps: building zlib" >&2
(cd "$zlib_dir" && CFLAGS=-Os nice emconfigure ./configure --static --prefix="$stage" >"$work/zlib.log" 2>&1 &&
  nice emmake make -j "$jobs" install >>"$work/zlib.log" 2>&1) || {
  tail -n 40 "$work/zlib.log" >&2
  echo "web-deps: building zlib failed (the log above)" >&2
  exit 1
}

# libpng: the engine reads and writes its PNG files with it.
build libpng "$(source_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$stage" \
  -DZLIB_LIBRARY="$stage/lib/libz.a" -DZLIB_INCLUDE_DIR="$stage/include"

# libogg and libvorbis: the engine decodes its effects with vorbisfile. CMake cannot read the
# type sizes out of emcc's output, so they are given (wasm32: 2, 4, 8 bytes; long is 4).
sizes=""
for entry in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 UINT64:8 U_INT64:8 \
             SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  sizes="$sizes -DHAVE_${entry%%:*}_SIZE=TRUE -D${entry%%:*}_SIZE=${entry#*:}"
done
# shellcheck disable=SC2086
build ogg "$(source_dir libogg)" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF $sizes
build vorbis "$(source_dir libvorbis)" -DBUILD_TESTING=OFF -DOGG_ROOT="$stage"

# With the zlib above: its own copy inside FreeType would clash with it at link time.
build freetype "$(source_dir freetype)" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

build SDL2_mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB \
  -DSDL2MIXER_WAVE=ON

build SDL2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF

# SDL2_mixer and SDL2_ttf write pkg-config files only for shared builds; the engine's CMake
# finds its libraries through pkg-config.
for lib in SDL2_mixer SDL2_ttf; do
  case $lib in SDL2_ttf) requires="sdl2 freetype2" ;; *) requires="sdl2" ;; esac
  cat >"$stage/lib/pkgconfig/$lib.pc" <<EOF
prefix=$stage
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $lib
Description: $lib for WebAssembly
Version: 2
Requires: $requires
Libs: -L\${libdir} -l$lib
Cflags: -I\${includedir}/SDL2
EOF
done

# What was built from what, for whoever looks into the cache.
{
  echo "emcc $emcc_version"
  for dsc in "$src"/*.dsc; do basename "$dsc" .dsc; done
  echo "built in $(( $(date +%s) - started )) s with $jobs jobs"
} >"$stage/VERSIONS"
touch "$stage/.complete"
echo "web-deps: done in $(( $(date +%s) - started )) s" >&2
echo "$prefix"
