# Sourced by the window benchmark scripts. use_display: with DISPLAY unset, starts a virtual
# X server (Xvfb, 1920x1080) of the run's own and points DISPLAY at it; stop_display (call it
# from the script's exit trap) stops it again.
xvfb=""
use_display() {
    if [ -z "${DISPLAY:-}" ]; then
        display=:$((90 + $$ % 9))
        Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
        xvfb=$!
        export DISPLAY="$display"
        sleep 1
    fi
}
stop_display() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
