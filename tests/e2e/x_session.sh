# Sourced by the end-to-end scripts: a private home and a virtual X display
# for one run, helpers that wait for windows, focus and files with deadlines
# (never fixed sleeps), and a cleanup that always ends every process the run
# started.
#
#   x_session_begin NAME   private temporary folder $X_SESSION_DIR holding the
#                          home (with its Desktop folder) and the XDG folders;
#                          desktop environment and session bus unset.
#   x_session_display      starts Xvfb on a free display and exports DISPLAY;
#                          exits with $X_SESSION_SKIP (77), saying why, when no
#                          virtual display can be started.
#   x_session_track PID    the process is ended at exit.
#   wait_for SECONDS WHAT COMMAND...
#                          runs COMMAND every 0.1 s until it succeeds; fails
#                          the run, naming WHAT, when the deadline passes.
#   fail MESSAGE           a failed check: a screenshot is kept, the run ends.
#   visible_window REGEX   prints the id of the visible window whose whole
#                          title matches REGEX; fails (status 1) if none.
#   has_focus WINDOW       true when WINDOW holds the keyboard focus.
#   focus WINDOW           gives WINDOW the keyboard focus, as a window
#                          manager would after a dialog closes (Xvfb has none).
#   popup_shown            true while a menu (override-redirect window) shows.
#   is_gone WINDOW         true when WINDOW is no longer visible.
#   press_until_gone WINDOW KEY
#                          presses KEY until WINDOW closes: a completion list
#                          that pops up under a typed file name takes the
#                          first Enter for itself.
# On failure the screen is kept as $X_SESSION_FAILURE_SHOT and the file
# $X_SESSION_FAILURE_LOG is shown (each if set); while $X_SESSION_WATCH names
# a process, wait_for fails at once when that process has ended.

X_SESSION_SKIP=77
X_SESSION_PIDS=()
X_SESSION_DIR=""

x_session_end() {
  local pid i
  for ((i = ${#X_SESSION_PIDS[@]} - 1; i >= 0; --i)); do
    pid=${X_SESSION_PIDS[i]}
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  [[ -n "$X_SESSION_DIR" && -d "$X_SESSION_DIR" ]] && rm -rf "$X_SESSION_DIR"
  return 0
}

x_session_begin() {
  X_SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  trap x_session_end EXIT
  trap 'echo "FAIL: stopped by SIGTERM (time limit)" >&2; exit 143' TERM
  trap 'exit 130' INT
  export HOME="$X_SESSION_DIR/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
  export XDG_DATA_HOME="$HOME/.local/share" XDG_RUNTIME_DIR="$X_SESSION_DIR/runtime"
  mkdir -p "$HOME/Desktop" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID KDE_FULL_SESSION
  unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE DBUS_SESSION_BUS_ADDRESS XAUTHORITY SESSION_MANAGER
  export LC_ALL=C.UTF-8 LANG=C.UTF-8
}

x_session_track() { X_SESSION_PIDS+=("$1"); }

x_session_skip() {
  echo "SKIP: no virtual X display: $1" >&2
  exit "$X_SESSION_SKIP"
}

x_session_display() {
  command -v Xvfb >/dev/null || x_session_skip "Xvfb is not installed (scripts/setup installs it)"
  local number_file="$X_SESSION_DIR/display" log="$X_SESSION_DIR/xvfb.log"
  # The file exists before the server starts: the background job opens it
  # only once it runs, which may be after the first look below.
  : >"$number_file"
  # -noreset: by default the server resets when its last client leaves, and a
  # client that connects during the reset (the program, just after the look
  # below has closed its connection) is refused.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" >"$log" 2>&1 &
  local server=$!
  x_session_track "$server"
  local number=""
  for _ in $(seq 200); do
    number=$(tr -dc '0-9' <"$number_file")
    [[ -n "$number" ]] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  [[ -n "$number" ]] || x_session_skip "Xvfb did not start: $(tail -n 3 "$log" | tr '\n' ' ')"
  export DISPLAY=":$number"
  command -v xdpyinfo >/dev/null && ! xdpyinfo >/dev/null 2>&1 &&
    x_session_skip "Xvfb on $DISPLAY accepts no connection"
  return 0
}

fail() {
  echo "FAIL: $*" >&2
  if [[ -n "${X_SESSION_FAILURE_SHOT:-}" && -n "${DISPLAY:-}" ]]; then
    import -window root "$X_SESSION_FAILURE_SHOT" 2>/dev/null &&
      echo "the screen at the failure: $X_SESSION_FAILURE_SHOT" >&2
  fi
  if [[ -n "${X_SESSION_FAILURE_LOG:-}" && -s "$X_SESSION_FAILURE_LOG" ]]; then
    echo "--- $X_SESSION_FAILURE_LOG" >&2
    tail -n 40 "$X_SESSION_FAILURE_LOG" >&2
  fi
  exit 1
}

wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    if [[ -n "${X_SESSION_WATCH:-}" ]] && ! kill -0 "$X_SESSION_WATCH" 2>/dev/null; then
      fail "the program ended while waiting for $what"
    fi
    ((SECONDS < deadline)) || fail "waited ${seconds} s for $what"
    sleep 0.1
  done
}

visible_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ ^$1$ ]] && { echo "$id"; return 0; }
  done
  return 1
}

has_focus() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }

focus() {
  xdotool windowfocus "$1" 2>/dev/null
  wait_for 20 "the keyboard focus on window $1" has_focus "$1"
}

popup_shown() {
  local id
  for id in $(xdotool search --onlyvisible --class . 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}

is_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

press_until_gone() {
  local window=$1 key=$2 attempt deadline
  for attempt in 1 2 3 4 5; do
    ((attempt == 1)) || echo "  $key again: window $window is still open" >&2
    xdotool key "$key"
    deadline=$((SECONDS + 5))
    while ((SECONDS < deadline)); do
      is_gone "$window" && return 0
      sleep 0.1
    done
  done
  fail "window $window did not close after $key was pressed 5 times"
}
