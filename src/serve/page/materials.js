// The materials as tables: the cut, buy and hardware lists as the server
// words them in the page's language (/api/materials-tables.json), each
// captioned, the buy list's price heading naming the currency's sign when a
// region is chosen, and the saw's settings and the buy list's totals below.
"use strict";

import { t } from "./texts.js";

const CAPTIONS = { cut: "Cut list", buy: "Buy list", hardware: "Hardware" };

const PRICE_COLUMN = 3; // of the buy list: board, lumber, length, price, ...

function scrollRegion(title, content) {
  const scroll = document.createElement("div");
  scroll.className = "table-scroll";
  scroll.tabIndex = 0;
  scroll.setAttribute("role", "region");
  scroll.setAttribute("aria-label", title);
  scroll.append(content);
  return scroll;
}

function tableOf(list, currencySign) {
  const table = document.createElement("table");
  table.dataset.list = list.list;
  table.createCaption().textContent = t(CAPTIONS[list.list]);
  const head = table.createTHead().insertRow();
  list.header.forEach((name, column) => {
    const th = document.createElement("th");
    th.scope = "col";
    const priced = list.list === "buy" && column === PRICE_COLUMN && currencySign;
    th.textContent = priced ? `${name} (${currencySign})` : name;
    head.append(th);
  });
  const body = table.createTBody();
  for (const row of list.rows) {
    const line = body.insertRow();
    for (const cell of row) line.insertCell().textContent = cell;
  }
  return table;
}

// Fills `holder` with the tables of `tables` (the answer's parsed JSON).
export function showMaterials(holder, tables, currencySign) {
  holder.replaceChildren();
  for (const list of tables.lists) holder.append(scrollRegion(t(CAPTIONS[list.list]), tableOf(list, currencySign)));
  const totals = document.createElement("ul");
  totals.className = "totals";
  for (const line of [tables.saw, ...tables.totals].filter(Boolean))
    totals.append(Object.assign(document.createElement("li"), { textContent: line }));
  holder.append(totals);
}
