#!/usr/bin/env bash
# The whole program walked through by real key presses and mouse clicks on a
# virtual X display: start tavolux, press Design, open every Details view,
# Draw Plans, Save through the save dialog, Print to a PDF file through the
# print dialog, Convert Bitmap to GIF on the saved bitmap, File > Save As
# Bitmap under its suggested name, open and close the About box, File > Save
# Design, Exit; then start tavolux again with the saved design file, which
# opens drawn, Draw Plans, Exit.  Every picture on the screen and every file
# written is read back with tools that are not ours (ImageMagick, poppler) and
# compared with what tavolux-plan draws (or writes) for the same design
# without a window.
#
# usage: full_walk_test.sh TAVOLUX TAVOLUX_PLAN
# Exit status 0 when every check passes, 77 (skipped) when no virtual display
# can be started, 1 on a failed check; the whole run is limited to
# FULL_WALK_LIMIT seconds (default 240).
set -euo pipefail

if [[ -z "${FULL_WALK_LIMITED:-}" ]]; then
  export FULL_WALK_LIMITED=1
  exec timeout --kill-after=10 "${FULL_WALK_LIMIT:-240}" bash "$0" "$@"
fi

[[ $# -eq 2 ]] || { echo "usage: $0 TAVOLUX TAVOLUX_PLAN" >&2; exit 2; }
readonly tavolux=$1 plan=$2
readonly started=$SECONDS

source "$(dirname "$0")/x_session.sh"
x_session_begin tavolux-full-walk
x_session_display
for tool in xdotool xwininfo import identify compare convert pdfinfo pdftotext pdftoppm sha256sum; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/setup installs it"
done
X_SESSION_FAILURE_SHOT="$PWD/full_walk_failure.png"
X_SESSION_FAILURE_LOG="$X_SESSION_DIR/tavolux.log"

readonly desktop="$HOME/Desktop" reference="$X_SESSION_DIR/reference" shots="$X_SESSION_DIR/shots"
mkdir -p "$reference" "$shots"
readonly preset="Octagon Adult Table"  # the design the first Design press draws
readonly sheet_width=681 sheet_height=941 sheet_top=41 status_bar=19

step() { echo "[$((SECONDS - started)) s] $*"; }

# The date in the window titles, as the program writes it.
today() { date +'%A,  %B %-d, %Y'; }

# Runs tavolux-plan without a display on the design the walk makes.
draw_reference() {
  QT_QPA_PLATFORM=offscreen "$plan" --preset "$preset" --client "${client_width}x${client_height}" \
    --view layout "$reference/layout-design.png" --view layout "$reference/layout.png" \
    --view support "$reference/support.png" --view seat "$reference/seat.png" \
    --view tabletop "$reference/tabletop.png" --view gusset "$reference/gusset.png" "$@" \
    >>"$X_SESSION_DIR/reference.log" 2>&1 || fail "tavolux-plan could not draw the reference: $(cat "$X_SESSION_DIR/reference.log")"
}

# Pixels differing between two pictures (ImageMagick's absolute error count).
differing_pixels() {
  local count
  count=$(compare -metric AE "$1" "$2" null: 2>&1) || true
  echo "$count"
}

# True when the crop WxH+X+Y of WINDOW shows exactly the picture REFERENCE;
# the last count of differing pixels is kept in $last_difference.
last_difference=""
window_shows() {
  local window=$1 crop=$2 expected=$3 shot="$shots/window.png"
  import -window "$window" -crop "$crop" +repage "$shot" 2>/dev/null || return 1
  last_difference=$(differing_pixels "$expected" "$shot")
  [[ "$last_difference" == 0 ]]
}

expect_window_shows() {
  local what=$1
  shift
  local deadline=$((SECONDS + 30))
  until window_shows "$@"; do
    kill -0 "$program" 2>/dev/null || fail "the program ended while waiting for $what"
    ((SECONDS < deadline)) || {
      cp "$shots/window.png" "$PWD/full_walk_window.png" 2>/dev/null || true
      fail "$what: $last_difference pixels differ from the reference (screen in $PWD/full_walk_window.png)"
    }
    sleep 0.2
  done
}

# Opens a menu of WINDOW by its Alt key and presses KEYS in it.
menu() {
  local window=$1 opener=$2
  shift 2
  focus "$window"
  xdotool key "$opener"
  wait_for 20 "the menu of $opener" popup_shown
  xdotool key --delay 40 "$@"
  wait_for 20 "the menu of $opener to close" eval '! popup_shown'
}

# Waits for a dialog titled TITLE and gives it the keyboard focus; the id is
# left in $dialog.
await_dialog() {
  wait_for 30 "a window titled \"$1\"" visible_window "$1" >/dev/null
  dialog=$(visible_window "$1")
  focus "$dialog"
}

click() {  # WINDOW X Y, then the pointer is parked off every window
  xdotool mousemove --window "$1" "$2" "$3" click 1 mousemove 1279 1023
}

picture_is() {  # FILE FORMAT WIDTH HEIGHT, FORMAT a pattern of identify's %m
  [[ "$(identify -format '%m %w %h' "$1" 2>/dev/null)" == $2" $3 $4" ]]
}

pdf_ready() { pdfinfo "$1" 2>/dev/null | grep -q '^Pages: *1$'; }

# Starts tavolux with ARGS on the display (as `program`) and waits for its
# window, whose title matches TITLE.  A start that ends at once because it
# could not connect to the display (now and then, under load, a fresh Xvfb
# refuses a client) is started again, twice at most; any other end fails.
start_tavolux() {  # TITLE ARGS...
  local title=$1 attempt
  shift
  for attempt in 1 2 3; do
    QT_QPA_PLATFORM=xcb "$tavolux" "$@" >"$X_SESSION_DIR/tavolux.log" 2>&1 &
    program=$!
    x_session_track "$program"
    local deadline=$((SECONDS + 60))
    until visible_window "$title" >/dev/null; do
      if ! kill -0 "$program" 2>/dev/null; then
        if ((attempt < 3)) && grep -q 'could not connect to display' "$X_SESSION_DIR/tavolux.log"; then
          echo "the program could not connect to $DISPLAY; started again" >&2
          continue 2
        fi
        fail "the program ended while waiting for its window"
      fi
      ((SECONDS < deadline)) || fail "waited 60 s for the window"
      sleep 0.1
    done
    X_SESSION_WATCH=$program
    return 0
  done
  fail "the program could not connect to $DISPLAY three times"
}

# --- start -------------------------------------------------------------------
step "tavolux on $DISPLAY"
date_before=$(today)
start_tavolux '  Tavolux Patio Table Designs   .+'
main=$(visible_window '  Tavolux Patio Table Designs   .+')
title=$(xdotool getwindowname "$main")
[[ "$title" == "  Tavolux Patio Table Designs   $date_before" ||
   "$title" == "  Tavolux Patio Table Designs   $(today)" ]] || fail "main window title \"$title\""
eval "$(xdotool getwindowgeometry --shell "$main")"
readonly client_width=$WIDTH window_height=$HEIGHT

# --- Design ------------------------------------------------------------------
step "Design (Enter presses the default button)"
focus "$main"
xdotool key Return
# The layout's blue frame lies 9 rows below the top of the image, which
# starts under the menu bar.
frame_row() {
  frame_top=$(import -window "$main" -crop "1x100+$((client_width / 2))+0" +repage -depth 8 txt:- 2>/dev/null |
    awk -F'[,:]' '/#0000FF/ { print $2; exit }')
  [[ -n "$frame_top" ]]
}
wait_for 30 "the layout's blue frame" frame_row
readonly image_top=$((frame_top - 9))
readonly client_height=$((window_height - image_top))
((image_top > 0 && image_top < 60)) || fail "menu bar of $image_top pixels"
readonly view_crop="${client_width}x$((client_height - status_bar))+0+$image_top"
draw_reference --sheet "$reference/sheet.bmp"
expect_window_shows "the layout view after Design" "$main" "$view_crop" "$reference/layout-design.png"

# --- Details views -------------------------------------------------------------
# The Details menu opens on its first item, "Design Form".
down=()
for view in layout support seat tabletop gusset; do
  down+=(Down)
  step "Details > $view"
  menu "$main" alt+d "${down[@]}" Return
  expect_window_shows "Details > $view" "$main" "$view_crop" "$reference/$view.png"
done

# --- Draw Plans ----------------------------------------------------------------
step "Details > Draw Plans (the last item)"
menu "$main" alt+d Up Return
plans_title="  Tavolux Patio Table Designs  $(today)"
wait_for 30 "the Plans window" visible_window "$plans_title" >/dev/null
plans=$(visible_window "$plans_title")
convert "$reference/sheet.bmp" -crop "${sheet_width}x500+0+0" +repage "$reference/sheet-top.png"
expect_window_shows "the plan sheet in the Plans window" "$plans" "${sheet_width}x500+0+$sheet_top" \
  "$reference/sheet-top.png"

# --- Save ----------------------------------------------------------------------
step "Plans window: Save, a name typed into the save dialog"
readonly bitmap="$desktop/octagon-plan.bmp"
click "$plans" 53 20
await_dialog "Save As"
xdotool key ctrl+a
xdotool type --delay 20 "octagon-plan"
press_until_gone "$dialog" Return
wait_for 30 "the saved bitmap $bitmap" picture_is "$bitmap" 'BMP?(3)' "$sheet_width" "$sheet_height"
difference=$(differing_pixels "$reference/sheet.bmp" "$bitmap")
[[ "$difference" == 0 ]] || fail "saved bitmap: $difference pixels differ from the plan sheet"
bitmap_sum=$(sha256sum <"$bitmap")

# --- Print -----------------------------------------------------------------------
step "Plans window: Print to a PDF file through the print dialog"
readonly pdf="$desktop/octagon-plan.pdf"
click "$plans" 133 20
await_dialog "Print"
# Name: the last printer is "Print to File (PDF)"; then the output file field.
xdotool key --delay 40 alt+n End alt+f ctrl+a
xdotool type --delay 10 "$pdf"
press_until_gone "$dialog" Return
wait_for 30 "the printed file $pdf" pdf_ready "$pdf"
case "$(pdfinfo "$pdf" | sed -n 's/^Page size:.*(\(.*\))$/\1/p')" in
  A4) paper=A4 ;;
  letter) paper=Letter ;;
  *) fail "printed page of an unexpected size: $(pdfinfo "$pdf" | grep '^Page size')" ;;
esac
draw_reference --page-size "$paper" --print "$reference/print.pdf"
pdftotext -raw "$pdf" "$shots/print.txt"
pdftotext -raw "$reference/print.pdf" "$reference/print.txt"
grep -q "Octagon Adult Table" "$shots/print.txt" || fail "the printed page names no design"
diff -u "$reference/print.txt" "$shots/print.txt" >&2 || fail "the printed page's texts differ"
pdftoppm -r 50 -aa no -aaVector no -png -singlefile "$pdf" "$shots/print"
colours=$(convert "$shots/print.png" -format %c histogram:info:-)
# Blue members, rose seat rings, green legs.
for colour in '#0000FF' '#C11E4F' '#327832'; do
  grep -qi "$colour" <<<"$colours" || fail "the printed page shows no $colour"
done

# --- Go Back ---------------------------------------------------------------------
step "Plans window: Go Back"
click "$plans" 701 20
wait_for 20 "the Plans window to close" is_gone "$plans"

# --- Convert Bitmap to GIF -------------------------------------------------------
step "File > Convert Bitmap to GIF on the saved bitmap"
readonly gif="$desktop/octagon-plan.gif"
# From the File menu's top, Up wraps to Exit; above it Print (enabled by the
# Design press), Print Setup, then Convert Bitmap to GIF, which has no key.
menu "$main" alt+f Up Up Up Up Return
await_dialog "Open"
xdotool type --delay 20 "$(basename "$bitmap")"
press_until_gone "$dialog" Return
await_dialog "Save As"
press_until_gone "$dialog" Return  # the suggested name: the bitmap's, ending .gif
wait_for 30 "the GIF file $gif" picture_is "$gif" GIF "$sheet_width" "$sheet_height"
difference=$(differing_pixels "$bitmap" "$gif")
[[ "$difference" == 0 ]] || fail "GIF: $difference pixels differ from the bitmap"
[[ "$(sha256sum <"$bitmap")" == "$bitmap_sum" ]] || fail "the conversion changed the bitmap"

# --- Save As Bitmap ------------------------------------------------------------
step "File > Save As Bitmap under the suggested name"
readonly suggested="$desktop/$preset.bmp"  # the design's identity, in the desktop folder
menu "$main" alt+f a
await_dialog "Save As"
press_until_gone "$dialog" Return
wait_for 30 "the bitmap $suggested" picture_is "$suggested" 'BMP?(3)' "$sheet_width" "$sheet_height"
difference=$(differing_pixels "$reference/sheet.bmp" "$suggested")
[[ "$difference" == 0 ]] || fail "Save As Bitmap: $difference pixels differ from the plan sheet"

# --- About -------------------------------------------------------------------------
step "Help > About, closed by its OK button (Enter)"
menu "$main" alt+h a
await_dialog "About"
press_until_gone "$dialog" Return

# --- Save Design -----------------------------------------------------------------
step "File > Save Design (Ctrl+S), a name typed into the save dialog"
readonly design="$desktop/octagon.tavolux"
focus "$main"
xdotool key ctrl+s
await_dialog "Save Design As"
xdotool key ctrl+a
xdotool type --delay 20 "octagon"
press_until_gone "$dialog" Return
wait_for 30 "the design file $design" test -s "$design"
QT_QPA_PLATFORM=offscreen "$plan" --preset "$preset" --save-design "$reference/octagon.tavolux" ||
  fail "tavolux-plan could not save the reference design"
cmp -s "$reference/octagon.tavolux" "$design" ||
  fail "the saved design differs from tavolux-plan's for the same texts: $(diff "$reference/octagon.tavolux" "$design")"
wait_for 20 "the title naming the design file" visible_window \
  "octagon\.tavolux -   Tavolux Patio Table Designs   .+" >/dev/null

# --- Exit ------------------------------------------------------------------------
# Saved: Exit asks nothing.
exit_program() {
  X_SESSION_WATCH=""
  menu "$main" alt+f x
  wait_for 30 "the program to end" eval '! kill -0 "$program" 2>/dev/null'
  status=0
  wait "$program" || status=$?
  ((status == 0)) || fail "the program ended with status $status"
}
step "File > Exit"
exit_program

# --- tavolux FILE.tavolux ------------------------------------------------------------
step "tavolux $design: the design opens drawn"
opened_title="octagon\.tavolux -   Tavolux Patio Table Designs   .+"
start_tavolux "$opened_title" "$design"
main=$(visible_window "$opened_title")
# The opened design is drawn as its preset's command draws it; the plans
# then follow that first layout, as tavolux-plan draws them.
QT_QPA_PLATFORM=offscreen "$plan" --design "$design" --client "${client_width}x${client_height}" \
  --view layout "$reference/opened-layout.png" --sheet "$reference/opened-sheet.bmp" \
  >>"$X_SESSION_DIR/reference.log" 2>&1 || fail "tavolux-plan could not draw the opened design"
convert "$reference/opened-sheet.bmp" -crop "${sheet_width}x500+0+0" +repage \
  "$reference/opened-sheet-top.png"
expect_window_shows "the opened design's layout" "$main" "$view_crop" "$reference/opened-layout.png"
step "Details > Draw Plans on the opened design"
menu "$main" alt+d Up Return
wait_for 30 "the Plans window" visible_window "$plans_title" >/dev/null
plans=$(visible_window "$plans_title")
expect_window_shows "the opened design's plan sheet" "$plans" "${sheet_width}x500+0+$sheet_top" \
  "$reference/opened-sheet-top.png"
click "$plans" 701 20
wait_for 20 "the Plans window to close" is_gone "$plans"
step "File > Exit"
exit_program

step "PASS: the whole walk in $((SECONDS - started)) s"
