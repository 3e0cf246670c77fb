#!/bin/sh
# Gathers every text a person reads in the builder, the editor, the dialogs
# and zorvane-cli into translations/zorvane_*.ts. Run it after changing a
# text; then translate what it marks unfinished (Qt Linguist or an editor).
# The engines and the web page carry their own few texts and are not read.
set -eu
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
OUT=${1:-translations}
exec "$LUPDATE" -silent -I src -locations none -no-obsolete -no-ui-lines \
    src/app src/cli src/core src/delivery src/dialogs src/editor src/library \
    src/platform src/sounds src/surprise src/widgets src/web/WebPage.cpp \
    -ts "$OUT/zorvane_de.ts" "$OUT/zorvane_fr.ts" "$OUT/zorvane_es.ts" "$OUT/zorvane_pt_BR.ts"
