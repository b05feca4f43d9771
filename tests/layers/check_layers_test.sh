#!/usr/bin/env bash
# The layer check on a small tree of its own: the tree as it should be passes, and each wrong-way
# include of the table below, added to it alone, fails with a line that names the file, the line
# and the include.
# Usage: check_layers_test.sh CHECK_LAYERS_SCRIPT
set -euo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A stand-in for the Qt Widgets header folder: class headers and their lower-case forms.
mkdir -p "$scratch/widgets"
touch "$scratch/widgets/"{QWidget,QLabel,QtWidgets,qlabel.h}

# A tree whose layers hold: every file includes what its layer may.
clean=$scratch/clean
add() { # FILE LINE...: appends the lines to FILE of the tree $tree
  local file=$tree/$1
  shift
  mkdir -p "$(dirname "$file")"
  printf '%s\n' "$@" >>"$file"
}
tree=$clean
add platform/core/bitmap.h '#pragma once' '#include <QImage>' '#include <vector>'
add platform/core/bitmap.cpp '#include "bitmap.h"' '#include "platform/core/clock.h"'
add platform/core/clock.h '#pragma once'
add platform/listbox.h '#include <QListWidget>' '#include <QWidget>' '#include "platform/core/bitmap.h"'
add platform/listbox.cpp '#include "listbox.h"' '#include "core/bitmap.h"'
add data/catalogue.h '#include "platform/core/bitmap.h"' '#include <QString>' '#include <zlib.h>'
add play/board.h '#include "data/catalogue.h"' '#include "platform/core/clock.h"' '#include <QPoint>'
add play/board.cpp '#include "board.h"' '#include "solver/solver.h"' '  #  include <algorithm>'
add solver/solver.h '#include <vector>' '#include "board.h"' '#include "solver/board.h"'
add solver/board.h '#pragma once' '// #include <QString> is mentioned in a comment only'
add app/pentomino.h '#include "play/board.h"' '#include "platform/listbox.h"' '#include <QLabel>' \
    '#include "solver/solver.h"' '#include <QtWidgets/QPushButton>'
add tools/solver/figure_source.h '#include "solver/solver.h"' '#include "data/catalogue.h"'
add tools/solver/main.cpp '#include "tools/solver/figure_source.h"' '#include "app/pentomino.h"'
add tests/solver/cli_test.cpp '#include "tools/solver/figure_source.h"' '#include "app/pentomino.h"'
add bench/solver/solver_bench.cpp '#include "tools/solver/figure_source.h"'
add fuzz/figure_fuzzer.cpp '#include "tools/solver/figure_source.h"'

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! output=$(bash "$check" "$clean" "$scratch/widgets" 2>&1); then
  fail "the clean tree is refused:"$'\n'"$output"
fi

# FILE | INCLUDE LINE: one wrong-way include per row.
cases=(
  'platform/core/bitmap.cpp|#include "platform/listbox.h"'
  'platform/core/bitmap.cpp|#include "data/catalogue.h"'
  'platform/core/bitmap.h|#include <QWidget>'
  'platform/core/bitmap.h|#include "../listbox.h"'
  'platform/listbox.cpp|#include "play/board.h"'
  'platform/listbox.h|#include "data/catalogue.h"'
  'platform/listbox.h|#include "app/pentomino.h"'
  'platform/listbox.h|#include "tools/solver/figure_source.h"'
  'data/catalogue.h|#include "play/board.h"'
  'data/catalogue.h|#include "solver/solver.h"'
  'data/catalogue.h|#include <QLabel>'
  'data/catalogue.h|#include <qlabel.h>'
  'data/catalogue.h|#include "platform/listbox.h"'
  'play/board.cpp|#include "app/pentomino.h"'
  'play/board.cpp|#include "../app/pentomino.h"'
  'play/board.cpp|#include <QWidget>'
  'play/board.cpp|#include <QtWidgets/QLabel>'
  'play/board.cpp|#include <QtWidgets>'
  'play/board.h|#include "platform/listbox.h"'
  'play/board.h|#include "tools/solver/figure_source.h"'
  'play/board.h|#include "tests/support/case_name.h"'
  'solver/solver.h|#include <QString>'
  'solver/solver.h|#include <QtCore/QString>'
  'solver/solver.h|#include <qstring.h>'
  'solver/solver.h|#include "platform/core/bitmap.h"'
  'solver/board.h|#include "data/catalogue.h"'
  'solver/board.h|#include "play/board.h"'
  'app/pentomino.h|#include "tools/solver/figure_source.h"'
  'app/main.cpp|#include <tools/solver/figure_source.h>'
)
for row in "${cases[@]}"; do
  file=${row%%|*}
  include=${row#*|}
  tree=$scratch/case
  rm -rf "$tree"
  cp -r "$clean" "$tree"
  add "$file" "$include"
  line=$(wc -l <"$tree/$file")
  status=0
  output=$(bash "$check" "$tree" "$scratch/widgets" 2>&1) || status=$?
  if [[ $status -ne 1 ]]; then
    fail "$file with $include: exit $status, not 1"
  elif [[ $output != *"$file:$line: $include ("* ]]; then
    fail "$file with $include: the message names neither file, line nor include:"$'\n'"$output"
  fi
done

if [[ $failures -gt 0 ]]; then
  echo "$failures of $((${#cases[@]} + 1)) cases failed"
  exit 1
fi
echo "clean tree passes; ${#cases[@]} wrong-way includes refused"
