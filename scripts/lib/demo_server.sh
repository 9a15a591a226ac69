# Starts and stops the demo server (build/kelo-demo-server) for scripts that
# need a server with the sample shop. Source this file, then:
#
#   demo_server_start [server options...]   # e.g. --demo --data FILE --token-lifetime 60
#   ... use $DEMO_SERVER_URL (http://127.0.0.1:PORT) ...
#   demo_server_stop
#
# The server takes a free port and prints its address as its first line; the
# start waits for that line. DEMO_SERVER_BINARY names another build of it.

demo_server_start() {
    local binary=${DEMO_SERVER_BINARY:-build/kelo-demo-server}
    local first_line
    first_line=$(mktemp)
    "$binary" --port 0 "$@" >"$first_line" &
    DEMO_SERVER_PID=$!
    DEMO_SERVER_URL=
    local tries=0
    while [ -z "$DEMO_SERVER_URL" ]; do
        if ! kill -0 "$DEMO_SERVER_PID" 2>/dev/null; then
            rm -f "$first_line"
            echo "The demo server did not start." >&2
            return 1
        fi
        tries=$((tries + 1))
        if [ $tries -gt 200 ]; then
            rm -f "$first_line"
            demo_server_stop
            echo "The demo server did not say its address within 20 seconds." >&2
            return 1
        fi
        sleep 0.1
        read -r DEMO_SERVER_URL <"$first_line" || true
    done
    rm -f "$first_line"
    export DEMO_SERVER_URL DEMO_SERVER_PID
}

demo_server_stop() {
    if [ -n "${DEMO_SERVER_PID:-}" ]; then
        kill "$DEMO_SERVER_PID" 2>/dev/null || true
        wait "$DEMO_SERVER_PID" 2>/dev/null || true
        DEMO_SERVER_PID=
    fi
}
