#!/usr/bin/env bash
# The browser test of the web-page surprise: installs the locked Playwright
# driver (npm ci, once per lock file), writes the pages, and plays them in
# Debian's Chromium.
#   run-browser-test.sh PAGE_MAKER WORK_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
maker="$1"
work="$2"
mkdir -p "$work/driver"
if ! cmp -s "$here/package-lock.json" "$work/driver/package-lock.json" ||
    [[ ! -d "$work/driver/node_modules/playwright-core" ]]; then
    cp "$here/package.json" "$here/package-lock.json" "$work/driver/"
    (cd "$work/driver" && npm ci --no-audit --no-fund --loglevel=error)
fi
# Next to its node_modules, so that the import resolves.
cp "$here/browser-test.mjs" "$work/driver/"
rm -rf "$work/pages"
"$maker" "$work/pages" >/dev/null
node "$work/driver/browser-test.mjs" "$work/pages"
