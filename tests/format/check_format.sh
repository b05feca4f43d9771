#!/usr/bin/env bash
# check_format.sh CLANG_FORMAT SOURCE_DIR: fails when clang-format would change a tracked or new
# C++ file of SOURCE_DIR (build folders left out).
set -euo pipefail
clang_format=$1
cd "$2"
mapfile -t files < <(find app bench data fuzz platform play solver tests tools \
                       \( -name '*.cpp' -o -name '*.h' \) -not -path '*/build*' | sort)
"$clang_format" --dry-run --Werror "${files[@]}"
