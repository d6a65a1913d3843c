// The download links: every file of the download API, each link with its
// /api path and the query of the design shown.
"use strict";

import { say } from "./texts.js";

const DETAIL_VIEWS = ["layout", "support", "seat", "tabletop", "gusset"];
// Every file of the download API, with what its link says (a page text
// and its values).
const DOWNLOADS = [
  ["book.pdf", "Plan book (PDF)"],
  ["print.pdf", "Printed plan sheet (PDF)"],
  ["sheet.png", "Plan sheet (PNG)"],
  ["sheet.bmp", "Plan sheet (BMP)"],
  ["sheet.svg", "Plan sheet (SVG)"],
  ["table.dxf", "Every piece at full size (DXF)"],
  ["model.obj", "3D model (OBJ)"],
  ["model.stl", "3D model (STL)"],
  ["materials.json", "Materials (JSON)"],
  ["materials.csv", "Materials (CSV)"],
  ["materials.txt", "Materials (text)"],
  ["design.tavolux", "Design file (.tavolux)"],
  ["strength.txt", "Strength and stability (text)"],
  ["strength.json", "Strength and stability (JSON)"],
  ["record", "Design record (text)"],
  ...DETAIL_VIEWS.flatMap((view) =>
    ["png", "svg", "bmp"].map((kind) => [`view/${view}.${kind}`, "%1 view (%2)", [view, kind.toUpperCase()]])),
  ...["png", "svg", "pdf"].map((kind) => [`view/3d.${kind}`, "3D view (%1)", [kind.toUpperCase()]]),
];

// Fills `list` with a link for each file, captioned in the page's language.
export function buildDownloads(list) {
  for (const [path, caption, values] of DOWNLOADS) {
    const item = document.createElement("li");
    const link = document.createElement("a");
    link.dataset.download = path;
    link.download = "";
    say(link, caption, values);
    item.append(link);
    list.append(item);
  }
}

// Points every link at the design `query` shows (`query3d` for the 3D view's
// files, which add its camera and modes).
export function showDownloadLinks(query, query3d) {
  for (const link of document.querySelectorAll("a[data-download]")) {
    const path = link.dataset.download;
    link.href = `/api/${path}?${path.startsWith("view/3d.") ? query3d : query}`;
  }
}
