#!/usr/bin/env bash
# Fails on any #include of the game's sources that crosses a layer the wrong way. The link graph
# alone does not keep the layers apart: every library exports the whole tree as its include
# folder, so a wrong-way include compiles.
#
#   platform/core  Qt Core and Gui only: nothing of platform/, the game or the tools
#   platform/      the widgets: no game (data/, play/, solver/, app/) and no tools/
#   data/          no play/, app/, solver/, tools/; no widgets (QtWidgets, platform/ outside core)
#   play/          no app/, tools/; no widgets (QtWidgets, platform/ outside core)
#   solver/        plain C++: no Qt, platform/, data/, play/, app/, tools/
#   app/           no tools/
# No layer includes tests/, bench/ or fuzz/; those and tools/ may include any layer.
#
# Usage: check_layers.sh ROOT QTWIDGETS_HEADERS
#   ROOT               the source tree
#   QTWIDGETS_HEADERS  the folder of the Qt Widgets headers (QLabel, qlabel.h, ...), which tells
#                      a widgets header from the other Qt headers that are named the same way
# Prints one line per wrong include (file:line: the include, and the rule) and exits 1 if there
# is any, 0 if there is none, 2 on bad arguments.
set -euo pipefail

if [[ $# -ne 2 || ! -d $1 || ! -d $2 ]]; then
  echo "usage: $0 ROOT QTWIDGETS_HEADERS (two existing folders)" >&2
  exit 2
fi
root=$(cd "$1" && pwd)
widgets=$(cd "$2" && pwd)

# The layer of a path inside the tree, or "other", in REPLY (no subshells: this runs for every
# include of the tree).
layer_of() {
  case $1 in
    platform/core/*) REPLY=core ;;
    platform/*) REPLY=platform ;;
    data/* | play/* | solver/* | app/* | tools/*) REPLY=${1%%/*} ;;
    tests/* | bench/* | fuzz/*) REPLY=harness ;;
    *) REPLY=other ;;
  esac
}

# What each layer must not include, as layers of included files; "qt" is any Qt header,
# "widgets" a Qt Widgets header.
declare -A forbidden=(
  [core]="platform data play solver app tools harness widgets"
  [platform]="data play solver app tools harness"
  [data]="platform play solver app tools harness widgets"
  [play]="platform app tools harness widgets"
  [solver]="core platform data play app tools harness qt widgets"
  [app]="tools harness"
)

declare -A why=(
  [core]="platform/core knows nothing above it"
  [platform]="platform/ knows no game and no tools"
  [data]="data/ knows no play/, app/, solver/, tools/ and no widgets"
  [play]="play/ knows no app/, tools/ and no widgets"
  [solver]="solver/ is plain C++"
  [app]="the game includes no tools/"
)

# The layer of an included name, seen from the file `from` (relative to the root), in REPLY.
included_layer() {
  local name=$1 quoted=$2 from=$3
  if [[ $quoted == '"' && -f $root/${from%/*}/$name ]]; then
    local beside=${from%/*}/$name
    [[ $beside == *..* ]] && beside=$(realpath -m --relative-to="$root" "$root/$beside")
    layer_of "$beside"
    return
  fi
  layer_of "$name"
  [[ $REPLY == other ]] || return 0
  if [[ $name == QtWidgets/* || ( $name != */* && -f $widgets/$name ) ]]; then
    REPLY=widgets
  elif [[ $name =~ ^Qt[A-Za-z]*/ || $name =~ ^Q[A-Za-z0-9]+$ || $name =~ ^q[a-z0-9_]+\.h$ ]]; then
    REPLY=qt
  fi
}

include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
wrong=0
checked=0
while IFS= read -r -d '' file; do
  rel=${file#"$root"/}
  layer_of "$rel"
  layer=$REPLY
  [[ -n ${forbidden[$layer]:-} ]] || continue
  checked=$((checked + 1))
  number=0
  while IFS= read -r line || [[ -n $line ]]; do
    number=$((number + 1))
    [[ $line =~ $include_pattern ]] || continue
    quote=${BASH_REMATCH[1]} name=${BASH_REMATCH[2]}
    included_layer "$name" "$quote" "$rel"
    target=$REPLY
    for banned in ${forbidden[$layer]}; do
      if [[ $target == "$banned" ]]; then
        closing='"'
        [[ $quote == '<' ]] && closing='>'
        echo "$rel:$number: #include $quote$name$closing (${why[$layer]})"
        wrong=$((wrong + 1))
      fi
    done
  done <"$file"
done < <(find "$root/platform" "$root/data" "$root/play" "$root/solver" "$root/app" \
           -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inc' \) \
           -print0 2>/dev/null | sort -z)

if [[ $checked -eq 0 ]]; then
  echo "no sources of the game under $root" >&2
  exit 2
fi
if [[ $wrong -gt 0 ]]; then
  echo "$wrong include(s) cross a layer the wrong way, in $checked files checked"
  exit 1
fi
echo "$checked files, every include within its layer"
