#!/usr/bin/env bash
# install.sh BUILD_DIR CC CXX TOOLCHAIN_FILE [EMULATOR...]: installs the build, and uses it from
# outside as an application would.
set -euo pipefail
build=$1 cc=$2 cxx=$3 toolchain=$4 emulator=("${@:5}")
consumer=$(dirname "$0")/consumer
strict=(-Wall -Wextra -Wpedantic -Werror)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix"

echo "Every header compiles alone; those that open with a C comment do so as C99 too."
for header in "$prefix"/include/*/*.h; do
  "$cxx" -std=c++17 "${strict[@]}" -I"$prefix/include" -fsyntax-only -include "$header" -x c++ /dev/null
  [[ $(head -c 2 "$header") != '/*' ]] ||
    "$cc" -std=c99 "${strict[@]}" -I"$prefix/include" -fsyntax-only -x c "$header"
done

echo "Through the CMake package."
cmake -S "$consumer" -B "$work/build" -G Ninja --toolchain "$toolchain" \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$work/build"
"${emulator[@]}" "$work/build/multiply"
"${emulator[@]}" "$work/build/catch"

echo "Through pkg-config."
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name zupra.pc)")
export PKG_CONFIG_PATH
read -ra flags < <(pkg-config --cflags --libs zupra)
"$cc" -std=c99 "${strict[@]}" "$consumer/multiply.c" "${flags[@]}" \
  -Wl,-rpath,"$(pkg-config --variable=libdir zupra)" -o "$work/multiply"
"${emulator[@]}" "$work/multiply"
