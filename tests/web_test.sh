#!/usr/bin/env bash
# The web gateway end to end, by the README's recipe "The web in five
# minutes": a real lighttpd started with the shipped examples/lighttpd.conf
# in a directory laid out as the recipe lays it out (web/ with page.cgi and
# webfile.cgi linked to vorpel32, and the form), driven by the recipe's curl
# lines. The only change to the shipped configuration is a free port instead
# of 8080, made by a configuration that includes the shipped one and replaces
# that setting with ":=", a directory of the test's own for the temporary
# files of the program (TMPDIR), to see that none is left, and a directory
# web/limited/ whose webfile.cgi holds at most 1 MiB of response
# (VORPEL_MAX_RESPONSE). The server's messages (and the "STOP" lines of the
# program) go to a log file.
#   tests/web_test.sh path/to/vorpel32
set -u
bin=$(readlink -f "$1")
src=$(cd "$(dirname "$0")/.." && pwd)
command -v lighttpd >/dev/null || PATH=$PATH:/usr/sbin
if ! command -v lighttpd >/dev/null || ! command -v curl >/dev/null; then
  echo "lighttpd and curl are needed (scripts/test installs them: scripts/setup tests)"; exit 1
fi

work=$(mktemp -d /tmp/vorpelweb.XXXXXX)
run=$work/run  # where lighttpd is started, as the top of the source tree in the recipe
mkdir -p "$run/web/limited" "$work/tmp"
ln -s "$bin" "$run/web/page.cgi"
ln -s "$bin" "$run/web/webfile.cgi"
ln -s "$bin" "$run/web/limited/webfile.cgi"
cp "$src/examples/form.html" "$src/examples/upload.html" "$run/web/"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

fails=0
passes=0
check() {  # name condition-result
  if [ "$2" = 0 ]; then passes=$((passes + 1)); else fails=$((fails + 1)); echo "FAIL: $1"; fi
}

grep -q '^server.port = 8080$' "$src/examples/lighttpd.conf" || { echo "FAIL: examples/lighttpd.conf has no port 8080"; exit 1; }

# Start the server on a free port: try ports until one binds.
for try in $(seq 1 20); do
  port=$((20000 + (RANDOM % 20000)))
  cat > "$work/lighttpd.conf" <<CONF
include "$src/examples/lighttpd.conf"
server.port := $port
server.modules += ( "mod_setenv" )
setenv.add-environment = ( "TMPDIR" => "$work/tmp" )
\$HTTP["url"] =~ "^/limited/" {
  setenv.add-environment = ( "TMPDIR" => "$work/tmp", "VORPEL_MAX_RESPONSE" => "1M" )
}
CONF
  (cd "$run" && exec lighttpd -D -f "$work/lighttpd.conf" 2>>"$work/error.log") &
  pid=$!
  for _ in $(seq 1 50); do
    curl -s -o /dev/null "http://127.0.0.1:$port/" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null && curl -s -o /dev/null "http://127.0.0.1:$port/"; then break; fi
  wait "$pid" 2>/dev/null
  pid=""
done
[ -n "$pid" ] || { echo "FAIL: the server did not start"; cat "$work/error.log" 2>/dev/null; exit 1; }
base="http://127.0.0.1:$port"

before=$(ls -A "$run" "$run/web" | sort)

# The body of a response without the empty line that ends the header ("Content-type" and two empty lines).
body() { sed '1{/^\r\?$/d}' "$1"; }

# 1. The recipe's upload: the records equal the plain mode's for the same file.
plain=$("$bin" < "$src/examples/basic.csv")
code=$(cd "$src" && curl -s -D "$work/h1" -o "$work/b1" -F file=@examples/basic.csv "$base/webfile.cgi" -w '%{http_code}')
check "upload: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "upload: text/plain header" "$(grep -qi '^Content-type: text/plain' "$work/h1"; echo $?)"
check "upload: the plain mode's records" "$([ "$(body "$work/b1")" = "$plain" ]; echo $?)"
[ "$(body "$work/b1")" = "$plain" ] || { echo "--- plain"; echo "$plain"; echo "--- upload"; cat "$work/b1"; }

# A file saved as "CSV UTF-8" begins with a byte-order mark: the same records.
printf '\357\273\277' > "$work/bom.csv"
cat "$src/examples/basic.csv" >> "$work/bom.csv"
code=$(curl -s -o "$work/b1b" -F "file=@$work/bom.csv" "$base/webfile.cgi" -w '%{http_code}')
check "upload with a byte-order mark: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "upload with a byte-order mark: the plain mode's records" "$([ "$(body "$work/b1b")" = "$plain" ]; echo $?)"

# The bodies other clients send for the same file (tests/uploads/NAME.body,
# with the Content-Type of the request in NAME.type), as each writes its
# framing: Python requests (a data field before the file, no Content-Type line
# in the file's part; the same bytes as requests 2.x writes), urllib3, Go's
# mime/multipart (60 hex digits), .NET (a GUID in quotes in the request's
# Content-Type, the part's Content-Type line first, names without quotes, a
# file with CR LF line ends), OkHttp (a UUID, a Content-Length line), the forms
# of Chrome and Firefox (a field before or after the file).
for f in "$src"/tests/uploads/*.body; do
  client=$(basename "$f" .body)
  code=$(curl -s -o "$work/bc" --data-binary @"$f" -H "Content-Type: $(head -n1 "${f%.body}.type")" \
    "$base/webfile.cgi" -w '%{http_code}')
  check "upload from $client: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
  check "upload from $client: the plain mode's records" "$([ "$(body "$work/bc")" = "$plain" ]; echo $?)"
  [ "$code" = 200 ] || head -c 600 "$work/bc"
done

# The README's recipe for Python (requests), with the first python3 that has
# requests (scripts/setup installs Debian's python3-requests where none has).
py=""
for p in python3 /usr/bin/python3; do
  if "$p" -c 'import requests' 2>/dev/null; then py=$p; break; fi
done
if [ -n "$py" ]; then
  awk '/^### The web in five minutes/ { insec = 1 } /^## / { insec = 0 }
       insec && $0 == "```python" { inblock = 1; next } inblock && $0 == "```" { exit } inblock { print }' \
    "$src/README.md" | sed "s|127.0.0.1:8080|127.0.0.1:$port|" > "$work/recipe.py"
  out=$(cd "$src" && "$py" "$work/recipe.py" 2>&1)
  check "README's Python upload: status 200 and the plain mode's records" \
    "$([ "$out" = "$(printf '200\n%s' "$plain")" ]; echo $?)"
  [ "$out" = "$(printf '200\n%s' "$plain")" ] || { echo "--- README's Python upload:"; echo "$out" | head -20; }
else
  echo "python3 without requests: the README's Python upload is not run"
fi

# The upload form: served as HTML; it posts its file box to webfile.cgi as a
# multipart form.
code=$(curl -s -D "$work/hu" -o "$work/bu" "$base/upload.html" -w '%{http_code}')
check "upload form: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "upload form: text/html" "$(grep -qi '^Content-type: text/html' "$work/hu"; echo $?)"
check "upload form: posts to webfile.cgi as multipart/form-data" \
  "$(grep -q '<form method="post" action="webfile.cgi" enctype="multipart/form-data">' "$work/bu"; echo $?)"
box=$(sed -n 's/.*<input type="file"[^>]* name="\([^"]*\)".*/\1/p' "$work/bu")
check "upload form: a file box" "$([ -n "$box" ]; echo $?)"
code=$(cd "$src" && curl -s -o "$work/bu2" -F "$box=@examples/basic.csv;type=text/csv" "$base/webfile.cgi" -w '%{http_code}')
check "upload form's file: the plain mode's records" "$([ "$code" = 200 ] && [ "$(body "$work/bu2")" = "$plain" ]; echo $?)"

# 2. The recipe's query, as a form-encoded POST body and as a GET request.
record='vorpelid=1&year=2021&state=6&mstat=2&page=45&sage=43&pwages=90000&swages=35000'
single=$(printf 'vorpelid year state mstat page sage pwages swages\n1 2021 6 2 45 43 90000 35000\n' | "$bin" | tail -n 1)
code=$(curl -s -D "$work/h2" -o "$work/b2" --data "$record" "$base/page.cgi" -w '%{http_code}')
check "query POST: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "query POST: text/plain header" "$(grep -qi '^Content-type: text/plain' "$work/h2"; echo $?)"
check "query POST: the record" "$(grep -qxF "$single" "$work/b2"; echo $?)"
grep -qxF "$single" "$work/b2" || { echo "expected: $single"; cat "$work/b2"; }
code=$(curl -s -o "$work/b3" "$base/page.cgi?$record" -w '%{http_code}')
check "query GET: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "query GET: the POST's response" "$(cmp -s "$work/b2" "$work/b3"; echo $?)"
cmp -s "$work/b2" "$work/b3" || { echo "--- GET"; cat "$work/b3"; }

# A blank input box of a form is sent as an empty value: it counts as 0.
code=$(curl -s -o "$work/b4" --data "$record&dividends=&mortgage=" "$base/page.cgi" -w '%{http_code}')
check "query with empty values: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "query with empty values: the record" "$(grep -qxF "$single" "$work/b4"; echo $?)"

# A "&" that scripts leave at the end, or doubled: an empty pair, passed over.
code=$(curl -s -o "$work/b4a" "$base/page.cgi?$record&&" -w '%{http_code}')
check "query with empty pairs: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "query with empty pairs: the record" "$(grep -qxF "$single" "$work/b4a"; echo $?)"

# Blanks and line ends around the pairs of a request body: every pair is read.
spaced=$(printf 'vorpelid year state mstat pwages intrec\n1 2019 5 1 50000 9000\n' | "$bin" | tail -n 1)
printf 'vorpelid=1&year=2019&mstat=1&pwages=50000 &state=5&intrec=9000\r\n' > "$work/spaced"
code=$(curl -s -o "$work/b4b" --data-binary @"$work/spaced" "$base/page.cgi" -w '%{http_code}')
check "query with a blank and a line end: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "query with a blank and a line end: every pair read" "$(grep -qxF "$spaced" "$work/b4b"; echo $?)"
grep -qxF "$spaced" "$work/b4b" || { echo "expected: $spaced"; cat "$work/b4b"; }

# 3. The form: served as HTML; posting its fields as they stand gives a record.
code=$(curl -s -D "$work/h5" -o "$work/b5" "$base/form.html" -w '%{http_code}')
check "form: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "form: text/html" "$(grep -qi '^Content-type: text/html' "$work/h5"; echo $?)"
check "form: posts to page.cgi" "$(grep -q '<form method="post" action="page.cgi">' "$work/b5"; echo $?)"
# The fields and their first values, as a browser sends them (select: the selected option).
fields=$(awk '
  /<input/ { match($0, / name="[^"]*"/); n = substr($0, RSTART + 7, RLENGTH - 8); v = ""
             if (match($0, / value="[^"]*"/)) v = substr($0, RSTART + 8, RLENGTH - 9)
             out = out sep n "=" v; sep = "&" }
  /<select/ { match($0, / name="[^"]*"/); sel = substr($0, RSTART + 7, RLENGTH - 8); chosen = "" }
  /<option/ && sel != "" { match($0, / value="[^"]*"/); v = substr($0, RSTART + 8, RLENGTH - 9)
                           if (chosen == "" || $0 ~ / selected/) chosen = v }
  /<\/select>/ { out = out sep sel "=" chosen; sep = "&"; sel = "" }
  END { print out }' "$work/b5")
code=$(curl -s -o "$work/b6" --data "$fields" "$base/page.cgi" -w '%{http_code}')
check "form fields: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "form fields: an output record" "$(grep -q '^0\.,2021,6,' "$work/b6"; echo $?)"
[ "$code" = 200 ] || { echo "--- fields: $fields"; cat "$work/b6"; }

# 4. A request that fails: status 400, a VORPEL: message in the body, the
# server stays up.
bad() {  # name url curl-args...
  local name=$1 url=$2; shift 2
  local code
  code=$(curl -s -o "$work/bad" "$@" "$base/$url" -w '%{http_code}')
  check "$name: status 400 (got $code)" "$([ "$code" = 400 ]; echo $?)"
  check "$name: VORPEL message" "$(grep -q 'VORPEL:' "$work/bad"; echo $?)"
  grep -q 'VORPEL:' "$work/bad" || { echo "--- body of $name:"; head -c 600 "$work/bad"; echo; }
  check "$name: server up" "$(curl -s -o /dev/null "$base/"; echo $?)"
}
bad "upload without boundary" webfile.cgi --data-binary @"$src/examples/basic.csv" -H 'Content-Type: text/plain'
# A multipart body as a form would send it, but with a framing line missing
# or cut short before its closing boundary: refused, with what is missing.
multipart=(-H 'Content-Type: multipart/form-data; boundary=-----b')
printf -- '-------b\r\nContent-Type: text/csv\r\n\r\nyear,mstat\r\n2019,1\r\n-------b--\r\n' > "$work/nodisp"
bad "upload without its Content-Disposition line" webfile.cgi --data-binary @"$work/nodisp" "${multipart[@]}"
check "upload without its Content-Disposition line: the message, no record" \
  "$(grep -qF " VORPEL: the upload has no Content-Disposition line in its part at line 2" "$work/bad" &&
     ! grep -q '^vorpelid,' "$work/bad"; echo $?)"
printf -- '-------b\r\nContent-Disposition: form-data; name="file"; filename="a.csv"\r\nContent-Type: text/csv\r\n\r\nyear,mstat\r\n2019,1\r\n' > "$work/noend"
bad "upload without its closing boundary" webfile.cgi --data-binary @"$work/noend" "${multipart[@]}"
check "upload without its closing boundary: the message" \
  "$(grep -qF " VORPEL: the upload ends without its closing boundary line, after record 1" "$work/bad"; echo $?)"
# Cut inside its closing boundary line: the same, not an empty line of the file.
printf -- '-------b\r\nContent-Disposition: form-data; name="file"; filename="a.csv"\r\n\r\nyear,mstat\n2019,1\n\r\n-------b-' > "$work/cutend"
bad "upload cut inside its closing boundary" webfile.cgi --data-binary @"$work/cutend" "${multipart[@]}"
check "upload cut inside its closing boundary: the message" \
  "$(tail -n1 "$work/bad" | grep -qxF " VORPEL: the upload ends without its closing boundary line, after record 1: it may have been cut short"; echo $?)"
# A boundary other than the one the request's Content-Type names.
bad "upload with another boundary" webfile.cgi --data-binary @"$src/tests/uploads/go.body" "${multipart[@]}"
check "upload with another boundary: the message" \
  "$(grep -qF " VORPEL: the upload has no boundary line '-------b' (the boundary its Content-Type names): line 1 is '--5d2b1e4f" "$work/bad"; echo $?)"
# An empty file, a file with an empty line, a request without a body.
: > "$work/empty.csv"
bad "upload of an empty file" webfile.cgi -F "file=@$work/empty.csv"
check "upload of an empty file: the message" "$(grep -qxF " VORPEL: the uploaded file is empty" "$work/bad"; echo $?)"
printf 'vorpelid,year,mstat\n1,2019,1\n\n2,2019,1\n' > "$work/gap.csv"
bad "upload with an empty line" webfile.cgi -F "file=@$work/gap.csv"
check "upload with an empty line: the message" \
  "$(grep -qxF " VORPEL: line 3 of the uploaded file is empty: remove it (every line after the header is a record)" "$work/bad"; echo $?)"
bad "upload without a body" webfile.cgi --data-binary '' -H 'Content-Type: multipart/form-data; boundary=b'
check "upload without a body: the message" "$(grep -qxF " VORPEL: the request is empty: no file was uploaded" "$work/bad"; echo $?)"
printf 'vorpelid,year,colour\n1,2019,3\n' > "$work/unknown.csv"
bad "upload with an unknown column" webfile.cgi -F "file=@$work/unknown.csv"
bad "query with an unknown name" page.cgi --data 'vorpelid=7&year=2019&colour=1'
bad "query with a value that is not a number" page.cgi --data 'vorpelid=7&year=abc&mstat=1'
bad "GET with a value that is not a number" "page.cgi?vorpelid=7&year=abc&mstat=1"
bad "query of an invalid record" page.cgi --data 'vorpelid=7&year=2019&mstat=5'
bad "query with a name given twice" page.cgi --data 'vorpelid=7&year=2019&mstat=1&YEAR=2020'
check "query with a name given twice: the message" "$(grep -qxF " VORPEL: query string: year is given twice" "$work/bad"; echo $?)"
bad "query with a blank inside a value" page.cgi --data-binary 'vorpelid=7&year=2019&mstat=1&pwages=50 000'
check "query with a blank inside a value: the message" \
  "$(grep -qxF " VORPEL: query string: the value of pwages is not a number: '50 000'" "$work/bad"; echo $?)"
big=$(head -c 100000 /dev/zero | tr '\0' 'x')
bad "query of 100 KB" page.cgi --data "vorpelid=7&year=2019&mstat=1&pwages=${big}"
# An upload whose second record has a word for a number: the first record, then the message.
printf 'vorpelid,year,mstat,pwages\n1,2019,1,50000\n2,2019,1,fifty\n' > "$work/word.csv"
bad "upload with a word for a number" webfile.cgi -F "file=@$work/word.csv"
check "upload with a word for a number: the good record first" "$(grep -q '^1\.,2019,0,' "$work/bad"; echo $?)"
check "upload with a word for a number: the message" \
  "$(grep -qF " VORPEL: Record 2, column 4 (pwages): 'fifty' is not a number" "$work/bad"; echo $?)"

# The server's log gets one line per failed request, which names the mode
# and the kind of failure, and no text of the request.
log_before=$(wc -l < "$work/error.log")
bad "query with a pair without '='" page.cgi --data 'vorpelid=7&year=2019&secretword'
printf 'vorpelid,year,mstat\n1,2019,5\n' > "$work/secret.csv"
bad "upload of an invalid record" webfile.cgi -F "file=@$work/secret.csv"
tail -n +$((log_before + 1)) "$work/error.log" > "$work/log.new"
check "log: one line per failed request" "$([ "$(wc -l < "$work/log.new")" = 2 ]; echo $?)"
check "log: the query's mode and kind" "$(grep -qF "STOP 992 (query mode: a pair without '=')" "$work/log.new"; echo $?)"
check "log: the upload's mode and kind" \
  "$(grep -qF "STOP 1 (upload mode: invalid record, validation code 3)" "$work/log.new"; echo $?)"
check "log: no text of the request" "$(! grep -q 'secret' "$work/log.new"; echo $?)"
[ "$(wc -l < "$work/log.new")" = 2 ] || cat "$work/log.new"

# An uploaded file reads as on the command line: the command line's message
# for a short record, a line too long named by its line in the file; a line
# that begins with "--" or "eod" ends the records (status 200), and the
# response ends with the command line's warning, the line named in the file.
printf 'vorpelid,year,state,mstat\n1,2019,0,1\n2,2019\n' > "$work/short.csv"
bad "upload with a short record" webfile.cgi -F "file=@$work/short.csv"
check "upload with a short record: the command line's message" \
  "$(grep -qxF " VORPEL: line 3 of the uploaded file has 2 items, but the header names 4 columns" "$work/bad" &&
     ! grep -q 'http' "$work/bad"; echo $?)"
{ printf 'vorpelid,year,mstat\n1,2019,1\n'; head -c 1048577 /dev/zero | tr '\0' '7'; printf '\n'; } > "$work/long.csv"
bad "upload with a line too long" webfile.cgi -F "file=@$work/long.csv"
check "upload with a line too long: its line in the file" \
  "$(grep -qxF " VORPEL: line 3 of the uploaded file is longer than 1048576 characters" "$work/bad"; echo $?)"
for mark in -- '-- the rest is notes' eod; do
  printf 'vorpelid,year,mstat\n1,2019,1\n%s\n2,2019,5\n' "$mark" > "$work/mark.csv"
  want=$("$bin" < "$work/mark.csv" 2> "$work/mark.err"; sed 's/ of the input / of the uploaded file /' "$work/mark.err")
  code=$(curl -s -o "$work/bm" -F "file=@$work/mark.csv" "$base/webfile.cgi" -w '%{http_code}')
  check "upload with a line '$mark': status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
  check "upload with a line '$mark': the plain mode's records and warning" \
    "$([ "$(body "$work/bm")" = "$want" ] && grep -q ' begins with ' "$work/bm"; echo $?)"
done
# Blanks after the boundary lines (transport padding).
sed 's/^\(--[^ \r]*\)\r$/\1 \t \r/' "$src/tests/uploads/chrome_form.body" > "$work/padded.body"
grep -q "$(printf ' \t \r')\$" "$work/padded.body" || echo "padded.body: no boundary line padded"
code=$(curl -s -o "$work/bp" --data-binary @"$work/padded.body" -H "Content-Type: $(head -n1 "$src/tests/uploads/chrome_form.type")" \
  "$base/webfile.cgi" -w '%{http_code}')
check "upload with blanks after its boundary lines: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "upload with blanks after its boundary lines: the plain mode's records" "$([ "$(body "$work/bp")" = "$plain" ]; echo $?)"

# The warnings of the command line are in the response (not in the log).
log_before=$(wc -l < "$work/error.log")
printf 'vorpelid,year,pwages\n1,2019,50000\n' > "$work/nomstat.csv"
code=$(curl -s -o "$work/bw" -F "file=@$work/nomstat.csv" "$base/webfile.cgi" -w '%{http_code}')
check "upload without mstat: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "upload without mstat: the warning" "$(grep -q '^ VORPEL: warning: the header has no mstat column' "$work/bw"; echo $?)"
printf 'vorpelid,year,mstat,pwages\n1,2019,1,\n' > "$work/cell.csv"
code=$(curl -s -o "$work/bw" -F "file=@$work/cell.csv" "$base/webfile.cgi" -w '%{http_code}')
check "upload with an empty cell: the warning" \
  "$([ "$code" = 200 ] && grep -q '^ VORPEL: warning: record 1 has empty cells (the first: column 4, pwages)' "$work/bw"; echo $?)"
check "upload with an empty cell: the count ends the response" \
  "$([ "$(tail -n1 "$work/bw")" = " VORPEL: warning: empty cells: 1 line of the uploaded file, line 2" ]; echo $?)"
code=$(curl -s -o "$work/bw" --data 'vorpelid=1&year=2019&pwages=50000' "$base/page.cgi" -w '%{http_code}')
check "query without mstat: the warning" \
  "$([ "$code" = 200 ] && grep -q '^ VORPEL: warning: the query has no mstat pair' "$work/bw"; echo $?)"
check "warnings: nothing in the server's log" "$([ "$(wc -l < "$work/error.log")" = "$log_before" ]; echo $?)"
# A value as a form sends it, shown as typed; a file sent to the query's address.
bad "query with a comma in a value" page.cgi --data 'vorpelid=7&year=2019&mstat=1&pwages=90%2C000'
check "query with a comma in a value: shown decoded" \
  "$(grep -qxF " VORPEL: query string: the value of pwages is not a number: '90,000'" "$work/bad"; echo $?)"
bad "upload to the query's address" page.cgi -F file=@"$src/examples/basic.csv"
check "upload to the query's address: names webfile.cgi" "$(grep -q '^ VORPEL: .*send files to webfile.cgi' "$work/bad"; echo $?)"

# 5. A record that asks for diagnostics (a negative identifier, output level
# 9): its lines on standard output are in the response, and nothing goes to
# standard error, the server's log.
log_before=$(wc -l < "$work/error.log")
code=$(curl -s -o "$work/b7" "$base/page.cgi?vorpelid=-19&year=2019&mstat=1&pwages=5000&idtl=9" -w '%{http_code}')
check "diagnostics: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "diagnostics: the lines of standard output" "$(grep -q '^ back from nlaw ' "$work/b7"; echo $?)"
check "diagnostics: nothing in the server's log" "$([ "$(wc -l < "$work/error.log")" = "$log_before" ]; echo $?)"
# Nor does a valid query of one pair (a record of no return).
code=$(curl -s -o "$work/b8" --data 'year=2019' "$base/page.cgi" -w '%{http_code}')
check "query of one pair: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "query of one pair: nothing in the server's log" "$([ "$(wc -l < "$work/error.log")" = "$log_before" ]; echo $?)"
[ "$(wc -l < "$work/error.log")" = "$log_before" ] || tail -n 3 "$work/error.log"

# 6. A response longer than the 4 MiB held in memory: held whole all the same
# (the rest in a temporary file), so that a failure at its end still gets its
# status. 20000 records at level 2 write about 7 MB.
awk 'BEGIN { print "vorpelid,year,mstat,pwages,idtl"
             for (i = 1; i <= 20000; i++) print i ",2019,1," 20000 + i ",2" }' > "$work/large.csv"
want=$("$bin" < "$work/large.csv")
code=$(curl -s -D "$work/hl" -o "$work/bl" -F "file=@$work/large.csv" "$base/webfile.cgi" -w '%{http_code}')
check "large upload: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "large upload: the plain mode's records" "$([ "$(body "$work/bl")" = "$want" ]; echo $?)"
check "large upload: its length in the header" \
  "$(grep -qix "Content-Length: $(wc -c < "$work/bl")"$'\r' "$work/hl"; echo $?)"
# The same with a bad record (mstat 5) for the last: 400, the 19999 records
# before it, then the message.
sed '$ s/^20000,2019,1,/20000,2019,5,/' "$work/large.csv" > "$work/largebad.csv"
code=$(curl -s -o "$work/bl" -F "file=@$work/largebad.csv" "$base/webfile.cgi" -w '%{http_code}')
check "large upload with a bad last record: status 400 (got $code)" "$([ "$code" = 400 ]; echo $?)"
check "large upload with a bad last record: the 19999 records before it" \
  "$([ "$(grep -c '^[0-9]*\. *,2019,' "$work/bl")" = 19999 ] && grep -q '^19999\. *,2019,' "$work/bl"; echo $?)"
check "large upload with a bad last record: the message ends it" \
  "$([ "$(tail -n1 "$work/bl")" = " VORPEL: Vorpel32 version of      : 10/06/22" ] && grep -q 'Bad value for mstat' "$work/bl"; echo $?)"
# An upload cut short on its way, without its closing boundary: 400, the
# records read, then the message.
{ printf -- '-------b\r\nContent-Disposition: form-data; name="file"; filename="a.csv"\r\n\r\n'
  head -n 15001 "$work/large.csv"; } > "$work/largecut"
code=$(curl -s -o "$work/bl" --data-binary @"$work/largecut" "${multipart[@]}" "$base/webfile.cgi" -w '%{http_code}')
check "large upload cut short: status 400 (got $code)" "$([ "$code" = 400 ]; echo $?)"
check "large upload cut short: the records, then the message" \
  "$([ "$(grep -c '^[0-9]*\. *,2019,' "$work/bl")" = 15000 ] &&
     tail -n1 "$work/bl" | grep -qF " VORPEL: the upload ends without its closing boundary line, after record 15000"; echo $?)"
check "large uploads: no temporary file left" "$([ -z "$(ls -A "$work/tmp")" ]; echo $?)"

# The temporary file has no name from the start: a request stopped while its
# response is held (the server stops the program when its client goes)
# leaves none. The program run as the server runs it, on a body that does
# not end, until it holds a file.
{ printf -- '-------b\r\nContent-Disposition: form-data; name="file"; filename="a.csv"\r\n\r\n'
  cat "$work/large.csv"; } > "$work/largebody"
mkfifo "$work/fifo"
(cd "$run/web" && REQUEST_METHOD=POST CONTENT_TYPE='multipart/form-data; boundary=-----b' TMPDIR="$work/tmp" \
   exec ./webfile.cgi < "$work/fifo" > /dev/null 2>&1) &
cgi=$!
exec 3> "$work/fifo"
cat "$work/largebody" >&3
spilled=1
for _ in $(seq 1 100); do
  if ls -l /proc/$cgi/fd 2>/dev/null | grep -q "$work/tmp/"; then spilled=0; break; fi
  sleep 0.1
done
check "stopped request: its response was in a temporary file" "$spilled"
check "stopped request: the file has no name" "$([ -z "$(ls -A "$work/tmp")" ]; echo $?)"
kill -TERM "$cgi"; wait "$cgi" 2>/dev/null
exec 3>&-
check "stopped request: no temporary file left" "$([ -z "$(ls -A "$work/tmp")" ]; echo $?)"
# A directory for temporary files that does not exist: status 500 and a
# message, in place of a response cut short.
code=$(cd "$run/web" && { cat "$work/largebody"; printf -- '-------b--\r\n'; } |
  REQUEST_METHOD=POST CONTENT_TYPE='multipart/form-data; boundary=-----b' TMPDIR="$work/none" \
  ./webfile.cgi 2> "$work/nonelog" > "$work/bl"; echo $?)
check "no temporary file: exit status 74 (got $code)" "$([ "$code" = 74 ]; echo $?)"
check "no temporary file: status 500 and the message" \
  "$([ "$(head -n1 "$work/bl")" = "Status: 500 Internal Server Error" ] &&
     grep -q '^ VORPEL: the response is too long to hold in memory, and no temporary file can hold it' "$work/bl" &&
     [ "$(grep -c '^[0-9]*\. *,2019,' "$work/bl")" = 0 ]; echo $?)"
check "no temporary file: the log says so" \
  "$(grep -q '^VORPEL upload mode: cannot hold the response in a temporary file: No such file or directory' "$work/nonelog"; echo $?)"

# 7. The answer declares its length: a run stopped while it hands over its
# held answer (the server stops it, or the system) reaches the client as a
# transfer cut short (curl exits 18), not as a whole answer. 1150 records of a
# negative identifier write about 60 MB of diagnostics. The program is
# stopped once the position of its temporary file has gone back to the start
# (at the end of the file while the answer is written, then read from the
# start when it is handed over) and moved a few megabytes on: paused there
# (SIGSTOP), and sent the signal if it has not handed over the whole file yet
# (else the request is made again).
awk 'BEGIN { print "vorpelid,year,mstat,pwages"; for (i = 1; i <= 1150; i++) print -i ",2019,1," 20000 + i }' \
  > "$work/diag.csv"
# Only builtins in the loops where the program runs (no process started):
# it writes about 100 MB a second.
live_children() {  # of the server: those that have files (one that has ended has none)
  local c kids=()
  read -ra kids < /proc/"$pid"/task/"$pid"/children 2>/dev/null
  for c in "${kids[@]}"; do [ -e /proc/"$c"/fdinfo/0 ] && echo "$c"; done
}
stop_in_release() {  # signal: stops the program of the request under way
  local cgi="" c f fd="" pos last=0 released=0 k v
  # The server's child that runs the program (not one that is about to
  # start it, still the server).
  for _ in $(seq 1 2000); do
    for c in $(live_children); do [ "$(readlink /proc/"$c"/exe)" = "$bin" ] && cgi=$c; done
    [ -n "$cgi" ] && break
  done
  [ -n "$cgi" ] || return 1
  # Its temporary file, once the answer outgrows memory: the file opened
  # with O_TMPFILE (octal 020000000 among its flags).
  while [ -z "$fd" ]; do
    [ -e /proc/"$cgi"/fdinfo/0 ] || return 1
    for f in /proc/"$cgi"/fdinfo/*; do
      { while read -r k v; do
          [ "$k" = flags: ] && (( 8#$v & 8#020000000 )) && fd=${f##*/}
        done < "$f"; } 2>/dev/null
    done
  done
  while :; do
    pos=""
    { while read -r k v; do [ "$k" = pos: ] && { pos=$v; break; }; done < /proc/"$cgi"/fdinfo/"$fd"; } 2>/dev/null
    [ -n "$pos" ] || return 1  # the file, or the program, is gone
    [ "$pos" -lt "$last" ] && released=1
    # Some megabytes into the hand-over, the header and a part of the answer sent.
    if [ "$released" = 1 ] && [ "$pos" -gt 4194304 ]; then
      kill -STOP "$cgi"
      pos=$(sed -n 's/^pos:[[:space:]]*//p' /proc/"$cgi"/fdinfo/"$fd" 2>/dev/null)
      if [ -n "$pos" ] && [ "$pos" -lt "$(stat -L -c %s /proc/"$cgi"/fd/"$fd")" ]; then
        kill -"$1" "$cgi"; kill -CONT "$cgi"; return 0
      fi
      kill -CONT "$cgi"; return 1
    fi
    last=$pos
  done
}
for sig in TERM KILL; do
  for try in 1 2 3; do
    while [ -n "$(live_children)" ]; do sleep 0.05; done  # the requests before have ended
    curl -s -H 'Connection: close' -D "$work/hr" -o "$work/br" -F "file=@$work/diag.csv" "$base/webfile.cgi" &
    client=$!
    stop_in_release "$sig"; stopped=$?
    wait "$client"; rc=$?
    [ "$stopped" = 0 ] && break
  done
  length=$(sed -n 's/^Content-Length: \([0-9]*\)\r$/\1/Ip' "$work/hr")
  check "answer stopped by SIG$sig while handed over: stopped then" "$stopped"
  check "answer stopped by SIG$sig while handed over: curl exits 18 (got $rc)" "$([ "$rc" = 18 ]; echo $?)"
  check "answer stopped by SIG$sig while handed over: 200 with a length of about 60 MB, cut short" \
    "$(head -n1 "$work/hr" | grep -q ' 200 ' && [ "${length:-0}" -gt 55000000 ] &&
       [ "$(wc -c < "$work/br")" -lt "$length" ]; echo $?)"
done
check "answers stopped while handed over: no temporary file left" "$([ -z "$(ls -A "$work/tmp")" ]; echo $?)"

# 8. What one request may make the server hold is bounded (here 1 MiB): 200
# records of a negative identifier (a 3.5 KB upload) would write about 11 MB.
# The run stops at the bound, and the answer is an error with a message that
# names it and the variable.
head -n 201 "$work/diag.csv" > "$work/diag200.csv"
code=$(curl -s -o "$work/bm" -F "file=@$work/diag200.csv" "$base/limited/webfile.cgi" -w '%{http_code}')
check "answer past its bound: status 500 (got $code)" "$([ "$code" = 500 ]; echo $?)"
check "answer past its bound: the message alone" \
  "$([ "$(body "$work/bm")" = " VORPEL: the response is longer than 1048576 characters (1 MiB), the most this server holds for one request (VORPEL_MAX_RESPONSE sets it): send fewer records, or records that ask for less output" ]; echo $?)"
check "answer past its bound: the log says so" \
  "$(grep -q '^VORPEL upload mode: the response is longer than the limit VORPEL_MAX_RESPONSE sets, 1048576 characters (1 MiB)$' "$work/error.log"; echo $?)"
code=$(cd "$src" && curl -s -o "$work/bm" -F file=@examples/basic.csv "$base/limited/webfile.cgi" -w '%{http_code}')
check "answer within its bound: status 200 and the records (got $code)" \
  "$([ "$code" = 200 ] && [ "$(body "$work/bm")" = "$plain" ]; echo $?)"
check "answer past its bound: no temporary file left" "$([ -z "$(ls -A "$work/tmp")" ]; echo $?)"

# 9. A temporary file that cannot be written (files of at most 2 MiB, as on
# a full disk: the first 4 MiB of the answer do not fit) is closed at once,
# while the run goes on; a bad record after it still gets its status and its
# message. The program as the server runs it, on a body that does not end.
mkfifo "$work/fifo2"
(cd "$run/web" && trap '' XFSZ && ulimit -f 2048 &&
   REQUEST_METHOD=POST CONTENT_TYPE='multipart/form-data; boundary=-----b' TMPDIR="$work/tmp" \
   ./webfile.cgi < "$work/fifo2" > "$work/bf" 2> "$work/flog"; echo $? > "$work/fcode") &
exec 3> "$work/fifo2"
cat "$work/largebody" >&3
cgi=""
for _ in $(seq 1 100); do
  cgi=$(cat /proc/$!/task/*/children 2>/dev/null); cgi=${cgi%% *}
  [ -n "$cgi" ] && [ "$(cut -d' ' -f3 /proc/"$cgi"/stat 2>/dev/null)" = S ] && break
  sleep 0.05
done
check "temporary file that cannot be written: closed while the run goes on" \
  "$([ -n "$cgi" ] && kill -0 "$cgi" && ! ls -l /proc/"$cgi"/fd | grep -q "$work/tmp/"; echo $?)"
printf '20001,2019,5,1,2\n-------b--\r\n' >&3
exec 3>&-
wait $!
check "temporary file that cannot be written: the bad record's status (exit $(cat "$work/fcode"))" \
  "$([ "$(cat "$work/fcode")" = 1 ] && [ "$(head -n1 "$work/bf")" = "Status: 400 Bad Request" ]; echo $?)"
check "temporary file that cannot be written: why the records are missing, and the record's message" \
  "$(grep -q '^ VORPEL: the response is too long to hold in memory, and no temporary file can hold it (in the directory TMPDIR names, else /tmp): File too large$' "$work/bf" &&
     grep -q '^ VORPEL: Bad value for mstat: mstat 5 (line 20002 of the uploaded file, column 3)' "$work/bf" &&
     [ "$(grep -c '^[0-9]*\. *,2019,' "$work/bf")" = 0 ]; echo $?)"
# A fault once the held answer is lost (no temporary file can be made, the
# first 4 MiB of the answer written): its status and message, and no piece
# of what was written after the loss. The program waits for the rest of the
# body (state S) once it has read and computed what was sent.
mkfifo "$work/fifo3"
(cd "$run/web" && REQUEST_METHOD=POST CONTENT_TYPE='multipart/form-data; boundary=-----b' TMPDIR="$work/none" \
   exec ./webfile.cgi < "$work/fifo3" > "$work/bt" 2> /dev/null) &
cgi=$!
exec 3> "$work/fifo3"
cat "$work/largebody" >&3
for _ in $(seq 1 400); do
  [ "$(cut -d' ' -f3 /proc/"$cgi"/stat 2>/dev/null)" = S ] && break
  sleep 0.05
done
kill -FPE "$cgi"; wait "$cgi"; code=$?
exec 3>&-
check "fault after the answer was lost: exit 70, status 500, the fault's message alone (exit $code)" \
  "$([ "$code" = 70 ] && [ "$(head -n1 "$work/bt")" = "Status: 500 Internal Server Error" ] &&
     [ "$(sed '1,2d' "$work/bt" | grep -v '^$')" = " VORPEL: internal fault: arithmetic fault" ]; echo $?)"

after=$(ls -A "$run" "$run/web" | sort)
check "no file created by the program" "$([ "$before" = "$after" ]; echo $?)"

echo "$passes passed, $fails failed"
[ "$fails" = 0 ]
