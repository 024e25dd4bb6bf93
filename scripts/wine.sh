# Shared by the Windows scripts: Wine prefixes and a display for Wine.

WINE_PACKAGES=(wine wine64 fonts-wine xvfb xauth x11-utils xdotool imagemagick fonts-liberation unzip)

# Prepares a Wine prefix in the folder given: no Mono or Gecko installers (they would ask to
# download); no winemenubuilder, which would copy the prefix's Start menu shortcuts and file types
# into the menus and icons of the user running the scripts; Arial drawn as Liberation Sans, its metric twin, as on a Windows machine that has
# Microsoft's fonts; and windows that Wine frames itself, as Windows does, rather than handing
# them to an X window manager, which Xvfb does not have (Wine would wait two seconds for one
# whenever a window closes). Exports WINEPREFIX.
wine_prefix() {
    export WINEDEBUG=-all WINEPREFIX="$1" WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
    mkdir -p "$WINEPREFIX"
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
}

# Sets the user's decimal and thousands separators of the prefix, as the regional settings
# dialog of Windows does.
wine_separators() {
    wine reg add 'HKCU\Control Panel\International' /v sDecimal /d "$1" /f >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\International' /v sThousand /d "$2" /f >/dev/null 2>&1
    wineserver -w
}

# Starts an X server of its own for Wine's windows and exports DISPLAY; stopped at exit.
wine_display() {
    local display=:$((90 + RANDOM % 100))
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    WINE_XVFB_PID=$!
    export DISPLAY=$display
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "Xvfb did not start on $display"
    return 1
}

# Runs the command given (one that starts the program under Wine) in the background and prints
# the X window of its visible window titled "Varnholt" (or whose title matches the pattern in
# WINE_WINDOW_TITLE) once it shows, waiting up to 30 s.
wine_start_window() {
    "$@" >/dev/null 2>&1 &
    disown
    local window="" title=${WINE_WINDOW_TITLE:-^Varnholt\$}
    for _ in $(seq 60); do
        window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.5
    done
    [ -n "$window" ] || return 1
    sleep 1
    echo "$window"
}

wine_cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "${WINE_XVFB_PID:-}" ] && kill "$WINE_XVFB_PID" 2>/dev/null || true
}
