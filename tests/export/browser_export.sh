#!/usr/bin/env bash
# The web export in a real browser: vostrimal-tool exports the sample boards (and a board
# with hostile captions), headless chromium opens the home page, and the checks read the page
# as the browser built it: every caption shown, each link leading to an exported page, each
# sound an MP3 that libsndfile reads, every picture decoded, no board text run as script.
set -euo pipefail
: "${VOSTRIMAL_BIN:?set by ctest}"
: "${VOSTRIMAL_SAMPLES:?set by ctest}"
here=$(cd "$(dirname "$0")" && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "chromium is not installed (scripts/install-deps.sh)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/Casa"
cp "$VOSTRIMAL_SAMPLES"/*.pla "$VOSTRIMAL_SAMPLES"/*.png "$tmp/Casa/"
# A board whose captions try to run script, and whose link tries to leave the folder.
sed -e 's|^Caption="Jo"|Caption="<img src=x onerror=window.__pwned=1>"|' \
    -e 's|^Caption="Vull"|Caption="\\"><script>window.__pwned=1</script>"|' \
    -e '0,/^Link=\r*$/s|^Link=\r*$|Link=../../../etc/inici.pla\r|' \
    "$tmp/Casa/inici.pla" >"$tmp/Casa/hostil.pla"
"$VOSTRIMAL_BIN/vostrimal-tool" export web "$tmp/Casa" >"$tmp/export.log"
web="$tmp/Casa/Casa to WEB"
cp "$here/browser_check.html" "$web/check.html"

run_browser() {
  timeout 120 "$browser" --headless --no-sandbox --disable-gpu --disable-background-networking \
    --no-first-run --user-data-dir="$tmp/profile" --allow-file-access-from-files \
    --virtual-time-budget=5000 "$@" 2>>"$tmp/browser.log"
}
shots=${E2E_SHOTS:-$PWD/e2e-screenshots}
mkdir -p "$shots"
run_browser --window-size=1024,900 --screenshot="$shots/web_export_browser.png" "file://$web/inici.htm" >/dev/null
[ -s "$shots/web_export_browser.png" ] || { echo "no screenshot" >&2; cat "$tmp/browser.log" >&2; exit 1; }

failures=0
check_page() {
  local page=$1 board=$2 dom
  dom=$(run_browser --dump-dom "file://$web/check.html#$page")
  # The report sits in the <pre>: undo the few entities --dump-dom writes.
  printf '%s' "$dom" | python3 -c '
import html, re, sys
m = re.search(r"<pre id=\"out\">(.*?)</pre>", sys.stdin.read(), re.S)
print(html.unescape(m.group(1)) if m else "no report")' >"$tmp/$page.report"
  python3 - "$tmp/$page.report" "$web" "$board" "$VOSTRIMAL_BIN" <<'PY' || failures=$((failures + 1))
import json, os, subprocess, sys
report, web, board, bindir = sys.argv[1:5]
lines = open(report, encoding="utf-8").read().splitlines()
page = os.path.basename(board)
errors = []
if not lines or not lines[0].startswith("title"):
    sys.exit(f"{page}: the browser wrote no report: {lines[:3]}")
info = dict(l.split("\t", 1) for l in lines if not l.startswith("cell"))
if info.get("alert") != "no" or info.get("scripts") != "0":
    errors.append(f"board text ran as script: {info}")
cells = [l.split("\t")[1:] for l in lines if l.startswith("cell")]
dump = json.loads(subprocess.run([os.path.join(bindir, "vostrimal-tool"), "dump", board],
                                 capture_output=True, check=True).stdout)
expected = [c["caption"].replace("\r", "|") for c in dump["cells"]]
if len(cells) != len(expected):
    errors.append(f"{len(cells)} cells shown, the board has {len(expected)}")
sounds = []
for (caption, visible, href, sound, img), want in zip(cells, expected):
    if caption != want.strip():
        errors.append(f"caption {caption!r} shown for {want!r}")
    if visible != "visible":
        errors.append(f"cell {want!r} is not visible")
    if img != "ok":
        errors.append(f"cell {want!r}: picture not decoded")
    if href:
        if "/" in href or ":" in href or not os.path.isfile(os.path.join(web, href)):
            errors.append(f"cell {want!r} links to {href!r}, which is not an exported page")
    if sound:
        if not sound.endswith(".mp3") or not os.path.isfile(os.path.join(web, sound)):
            errors.append(f"cell {want!r} plays {sound!r}, which is not there")
        sounds.append(os.path.join(web, sound))
if not sounds:
    errors.append("no cell plays a sound")
elif subprocess.run([os.path.join(bindir, "sound_check")] + sounds, capture_output=True).returncode:
    errors.append("libsndfile cannot read every sound")
for e in errors:
    print(f"{page}: {e}", file=sys.stderr)
print(f"{page}: {len(cells)} cells, {len(sounds)} sounds, {sum(1 for c in cells if c[2])} links")
sys.exit(1 if errors else 0)
PY
}
for board in inici menjar beure sentiments hostil; do
  check_page "$board.htm" "$tmp/Casa/$board.pla"
done
[ "$failures" -eq 0 ] || { echo "$failures pages failed" >&2; exit 1; }
echo "screenshot: $shots/web_export_browser.png"
