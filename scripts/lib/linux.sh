# shellcheck shell=bash
# The Linux build, and a screen to test on. Sourced after common.sh.

need_engine_toolchain() {
    need_compiler
    need_packages libgtest-dev libgmock-dev libbenchmark-dev
}

# Everything that the presets linux-x64, asan and tsan need to configure.
need_linux_toolchain() {
    need_engine_toolchain
    need_packages juce-modules-source libxcursor-dev libasound2-dev libsndfile1-dev libxtst-dev
    need_fonts
}

need_display() {
    # Without a window manager, an editor dies with BadAtom.
    need_packages xvfb openbox x11-utils fonts-liberation2
}

# Runs a command on a screen of its own, wide enough for the editor at 200 %, away from the user's mouse and windows.
with_display() (
    local work number
    work=$(mktemp -d)

    # The window manager may go with the server, before it is its turn to be killed.
    trap 'jobs -p | xargs -r kill 2>/dev/null || true; wait; rm -rf "$work"' EXIT

    mkfifo "$work/number"
    Xvfb -displayfd 3 -screen 0 2800x1400x24 -nolisten tcp -noreset 3>"$work/number" &>"$work/xvfb.txt" &
    read -r number <"$work/number" || fail "Xvfb did not start:"$'\n'"$(cat "$work/xvfb.txt")"

    export DISPLAY=:$number
    HOME=$work openbox &>"$work/openbox.txt" &

    local deadline=$((SECONDS + 30))

    until xprop -root _NET_SUPPORTING_WM_CHECK | grep 'window id' >/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "the window manager did not start:"$'\n'"$(cat "$work/openbox.txt")"
        sleep 0.1
    done

    "$@"
)
