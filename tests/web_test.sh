#!/usr/bin/env bash
# The web gateway end to end: a real lighttpd on 127.0.0.1 serving vorpel32
# through CGI under the two web invocation names, driven by curl.
#   tests/web_test.sh path/to/vorpel32
set -u
bin=$(readlink -f "$1")
command -v lighttpd >/dev/null || PATH=$PATH:/usr/sbin
if ! command -v lighttpd >/dev/null || ! command -v curl >/dev/null; then
  echo "lighttpd and curl are needed (scripts/setup installs them)"; exit 1
fi

work=$(mktemp -d /tmp/vorpelweb.XXXXXX)
root=$work/root
mkdir -p "$root" "$work/run"
ln -s "$bin" "$root/webfile.cgi"
ln -s "$bin" "$root/page.cgi"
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

# Start the server on a free port: try ports until one binds.
for try in $(seq 1 20); do
  port=$((20000 + (RANDOM % 20000)))
  cat > "$work/lighttpd.conf" <<CONF
server.document-root = "$root"
server.bind = "127.0.0.1"
server.port = $port
server.modules = ( "mod_cgi" )
server.errorlog = "$work/error.log"
server.pid-file = "$work/lighttpd.pid"
cgi.assign = ( ".cgi" => "" )
mimetype.assign = ( "" => "text/plain" )
CONF
  (cd "$work/run" && exec lighttpd -D -f "$work/lighttpd.conf") &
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

before=$(ls -A "$work/run" "$root" | sort)

# 1. Upload a data file through a multipart form; the records must equal the
# plain mode's for the same file.
cat > "$work/data.csv" <<'DATA'
vorpelid,year,state,mstat,page,depx,pwages,dividends,mortgage,idtl
1,2019,0,1,40,0,50000,100,0,0
2,2021,0,2,45,2,90000,0,8000,0
3,1995,0,1,30,1,25000,0,0,0
DATA
plain=$("$bin" < "$work/data.csv")
code=$(curl -s -D "$work/h1" -o "$work/b1" -F "file=@$work/data.csv" "$base/webfile.cgi" -w '%{http_code}')
check "upload: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "upload: text/plain header" "$(grep -qi '^Content-type: text/plain' "$work/h1"; echo $?)"
body=$(sed '1{/^\r\?$/d}' "$work/b1")
check "upload: the plain mode's records" "$([ "$body" = "$plain" ]; echo $?)"
[ "$body" = "$plain" ] || { echo "--- plain"; echo "$plain"; echo "--- upload"; cat "$work/b1"; }

# 2. One record as a form-encoded POST body, read by the query mode.
code=$(curl -s -D "$work/h2" -o "$work/b2" --data 'vorpelid=7&year=2019&mstat=1&pwages=50000' "$base/page.cgi" -w '%{http_code}')
check "query: status 200 (got $code)" "$([ "$code" = 200 ]; echo $?)"
check "query: text/plain header" "$(grep -qi '^Content-type: text/plain' "$work/h2"; echo $?)"
single=$(printf 'vorpelid year mstat pwages\n7 2019 1 50000\n' | "$bin" | tail -n 1)
check "query: the record" "$(grep -qxF "$single" "$work/b2"; echo $?)"
grep -qxF "$single" "$work/b2" || { echo "expected: $single"; cat "$work/b2"; }

# 3. Malformed input: each gets a clear VORPEL: message; the server stays up.
bad() {  # name url curl-args...
  local name=$1 url=$2; shift 2
  curl -s -o "$work/bad" "$@" "$base/$url"
  check "$name: VORPEL message" "$(grep -q 'VORPEL:' "$work/bad"; echo $?)"
  grep -q 'VORPEL:' "$work/bad" || { echo "--- body of $name:"; head -c 600 "$work/bad"; echo; }
  check "$name: server up" "$(curl -s -o /dev/null "$base/"; echo $?)"
}
bad "upload without boundary" webfile.cgi --data-binary @"$work/data.csv" -H 'Content-Type: text/plain'
printf 'vorpelid,year,colour\n1,2019,3\n' > "$work/unknown.csv"
bad "upload with an unknown column" webfile.cgi -F "file=@$work/unknown.csv"
bad "query with an unknown name" page.cgi --data 'vorpelid=7&year=2019&colour=1'
bad "query with a value that is not a number" page.cgi --data 'vorpelid=7&year=abc&mstat=1'
big=$(head -c 100000 /dev/zero | tr '\0' 'x')
bad "query of 100 KB" page.cgi --data "vorpelid=7&year=2019&mstat=1&pwages=${big}"

after=$(ls -A "$work/run" "$root" | sort)
check "no file created by the program" "$([ "$before" = "$after" ]; echo $?)"

echo "$passes passed, $fails failed"
[ "$fails" = 0 ]
