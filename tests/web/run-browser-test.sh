#!/usr/bin/env bash
# The browser test of the web-page surprise: writes the pages and plays them
# in Debian's Chromium.
#   run-browser-test.sh PAGE_MAKER WORK_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
maker="$1"
work="$2"
rm -rf "$work/pages"
mkdir -p "$work"
"$maker" "$work/pages" >/dev/null
# Debian's own Python, which holds Selenium.
/usr/bin/python3 "$here/browser_test.py" "$work/pages"
