// A panel box's problem line: the message beside the box that its text is
// refused with, announced as it appears.
"use strict";

// The problem lines of the boxes `names`, each "problem-NAME".
export function problemLine(names) {
  return names.map((name) => {
    const line = document.createElement("span");
    line.className = "problem";
    line.id = `problem-${name}`;
    line.setAttribute("role", "alert");
    return line;
  });
}

// Marks a box refused with `problem` (its message), or accepted.
export function markRefused(box, problem) {
  box.setAttribute("aria-invalid", problem ? "true" : "false");
  document.getElementById(`problem-${box.id}`).textContent = problem ?? "";
}
