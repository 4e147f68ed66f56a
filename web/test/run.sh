#!/usr/bin/env bash
# Runs the browser test against a built site: web/test/run.sh SITE_DIR [OUT_DIR]
# puppeteer-core is installed once beside the site, in its build tree (web-test/).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
site="$(cd "$1" && pwd)"
out="${2:-$(dirname "$site")/screenshots}"
deps="$(dirname "$site")/web-test"
mkdir -p "$out" "$deps"
if ! cmp -s "$here/package.json" "$deps/package.json" || [ ! -d "$deps/node_modules/puppeteer-core" ]; then
  cp "$here/package.json" "$deps/package.json"
  (cd "$deps" && npm install --no-audit --no-fund --loglevel=error)
fi
LINKHOME_WEB_TEST_DEPS="$deps" node "$here/browser_test.mjs" "$site" "$out"
