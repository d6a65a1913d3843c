// The materials as tables: the cut, buy and hardware lists of the server's
// materials CSV (sections parted by a blank line, each a title, a heading
// row and its rows), captioned and headed in the page's language.
"use strict";

import { format, t } from "./texts.js";

function parseCsv(text) {
  const rows = [];
  let row = [], field = "", quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; ++i; }
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ",") { row.push(field); field = ""; }
    else if (c === "\n") { row.push(field); rows.push(row); row = []; field = ""; }
    else if (c !== "\r") field += c;
  }
  if (field !== "" || row.length > 0) { row.push(field); rows.push(row); }
  return rows;
}

function sectionsOf(csv) {
  let section = [];
  const sections = [];
  for (const row of parseCsv(csv)) {
    if (row.length === 1 && row[0] === "") {
      if (section.length) sections.push(section);
      section = [];
    } else section.push(row);
  }
  if (section.length) sections.push(section);
  return sections;
}

// A column's heading; the price's names the currency's sign when it is
// given (a region chosen).
function heading(name, currencySign) {
  return name === "price" && currencySign ? format("price (%1)", [currencySign]) : t(name);
}

// Fills `holder` with a table for each list of the CSV.
export function showMaterials(holder, csv, currencySign) {
  holder.replaceChildren();
  for (const [[title], names, ...rows] of sectionsOf(csv)) {
    const table = document.createElement("table");
    table.createCaption().textContent = t(title);
    const head = table.createTHead().insertRow();
    for (const name of names ?? []) {
      const th = document.createElement("th");
      th.scope = "col";
      th.textContent = heading(name, currencySign);
      head.append(th);
    }
    const body = table.createTBody();
    for (const row of rows) {
      const line = body.insertRow();
      for (const cell of row) line.insertCell().textContent = cell;
    }
    const scroll = document.createElement("div");
    scroll.className = "table-scroll";
    scroll.tabIndex = 0;
    scroll.setAttribute("role", "region");
    scroll.setAttribute("aria-label", t(title));
    scroll.append(table);
    holder.append(scroll);
  }
}
