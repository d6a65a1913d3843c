// The 3D view turned by dragging it or by the arrow keys; Home and a double
// click turn it back to its first view.
"use strict";

const DEGREES_PER_PIXEL = 0.5; // how far a drag turns the 3D view
const DEGREES_PER_KEY = 5; // how far an arrow key turns it

// Calls `turn(azimuth, elevation)` for every turn of `img` from `camera`'s
// angles; `first()` is the camera to turn back to.
export function wireTurning(img, camera, first, turn) {
  let dragFrom = null;
  img.addEventListener("pointerdown", (event) => {
    dragFrom = { x: event.clientX, y: event.clientY };
    img.setPointerCapture(event.pointerId);
    event.preventDefault();
  });
  img.addEventListener("pointermove", (event) => {
    if (!dragFrom) return;
    const dx = event.clientX - dragFrom.x, dy = event.clientY - dragFrom.y;
    if (Math.abs(dx) + Math.abs(dy) < 4) return;
    dragFrom = { x: event.clientX, y: event.clientY };
    // Dragging right carries the table's front to the right; dragging
    // down tips its top toward the viewer.
    turn(camera.azimuth - dx * DEGREES_PER_PIXEL, camera.elevation + dy * DEGREES_PER_PIXEL);
  });
  const drop = () => { dragFrom = null; };
  img.addEventListener("pointerup", drop);
  img.addEventListener("pointercancel", drop);
  img.addEventListener("dblclick", () => turn(first().azimuth, first().elevation));
  img.addEventListener("keydown", (event) => {
    const { azimuth, elevation } = camera;
    const moves = {
      ArrowLeft: [azimuth + DEGREES_PER_KEY, elevation],
      ArrowRight: [azimuth - DEGREES_PER_KEY, elevation],
      ArrowUp: [azimuth, elevation - DEGREES_PER_KEY],
      ArrowDown: [azimuth, elevation + DEGREES_PER_KEY],
      Home: [first().azimuth, first().elevation],
    };
    if (!(event.key in moves)) return;
    event.preventDefault();
    turn(...moves[event.key]);
  });
}
