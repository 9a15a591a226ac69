#!/bin/sh
# Runs a test inside a D-Bus session of its own with an unlocked secret service,
# so the protected credential store works on a machine without a desktop (CI
# runs as root with no display and no session bus). The keyring lives in a
# throw-away home that is removed afterwards. Without the tools the test runs
# as it is and skips what needs the store. The test's exit status is passed on.
set -eu

if ! command -v dbus-run-session >/dev/null 2>&1 ||
    ! command -v gnome-keyring-daemon >/dev/null 2>&1; then
    exec "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT INT TERM
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- sh -c '
    # An empty password line creates and unlocks the "login" keyring; without
    # it the daemon would ask for one through a window.
    printf "\n" | gnome-keyring-daemon --foreground --unlock --components=secrets \
        >/dev/null 2>&1 &
    keyring=$!

    # Wait until the daemon owns the secret service name, so that D-Bus does
    # not start a second, locked one for the test.
    tries=0
    while [ $tries -lt 100 ]; do
        if dbus-send --session --print-reply --dest=org.freedesktop.DBus \
            /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
            string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; then
            break
        fi
        tries=$((tries + 1))
        sleep 0.1
    done

    status=0
    "$@" || status=$?
    kill $keyring 2>/dev/null || true
    wait $keyring 2>/dev/null || true
    exit $status
' sh "$@"
