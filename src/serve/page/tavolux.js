// The Tavolux page: the design panel, its drawings, its materials and its
// downloads, all drawn by the server.  The page keeps only what the user
// chose (a preset, the texts typed over it, the units, the 3D camera) and
// asks the server for everything else: the panel's texts, echoes and
// refusals (/api/panel.json), the drawings and files (/api/...).
"use strict";

(() => {
  const DEGREES_PER_PIXEL = 0.5; // how far a drag turns the 3D view
  const DEGREES_PER_KEY = 5; // how far an arrow key turns it
  const REDRAW_DELAY_MS = 200; // typing pauses this long before a redraw

  const DETAIL_VIEWS = ["layout", "support", "seat", "tabletop", "gusset"];
  // Every file of the download API, with what its link says.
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
      ["png", "svg", "bmp"].map((kind) => [`view/${view}.${kind}`, `${view} view (${kind.toUpperCase()})`])),
    ...["png", "svg", "pdf"].map((kind) => [`view/3d.${kind}`, `3D view (${kind.toUpperCase()})`]),
  ];

  const state = {
    preset: "8 Side Octagon Adult Table", // the texts start from it ("" the defaults)
    sets: new Map(), // CONTROL -> TEXT typed over the preset, in the order typed
    lumber: new Map(), // lumber list -> size picked (the lists are not design texts)
    metric: false,
    camera: { azimuth: 30, elevation: 25, lowest: -89, highest: 89 },
    defaultCamera: null,
    exploded: false,
    labels: false,
    generation: 0, // of the latest redraw; answers to older ones are dropped
    shownEcho: new Map(), // echo element -> the last length it showed
  };

  const $ = (selector, root = document) => root.querySelector(selector);
  const control = (name) => $(`[data-control="${name}"]`);

  function designQuery() {
    const query = new URLSearchParams();
    if (state.preset) query.append("preset", state.preset);
    for (const [name, text] of state.sets) query.append("set", `${name}=${text}`);
    if (state.metric) query.append("metric", "1");
    return query;
  }

  function viewQuery(view) {
    const query = designQuery();
    if (view === "3d") {
      query.append("camera", `${round(state.camera.azimuth)},${round(state.camera.elevation)}`);
      if (state.exploded) query.append("exploded", "1");
      if (state.labels) query.append("labels", "1");
    }
    return query;
  }

  const round = (degrees) => Math.round(degrees * 10) / 10;

  function viewPath(view) {
    return `/api/view/${view}.svg?${viewQuery(view)}`;
  }

  function setStatus(text, refused) {
    const status = $("#status");
    status.textContent = text;
    status.classList.toggle("refused", Boolean(refused));
  }

  // --- The panel, built once from the server's description of its rows.

  function textBox(name, caption) {
    const label = document.createElement("label");
    const input = document.createElement("input");
    input.type = "text";
    input.id = name;
    input.dataset.control = name;
    input.inputMode = "decimal";
    input.autocomplete = "off";
    input.setAttribute("aria-describedby", `problem-${name}`);
    input.addEventListener("input", () => typed(name, input.value));
    if (caption) label.append(caption);
    label.append(input);
    return label;
  }

  function problemLine(names) {
    return names.map((name) => {
      const line = document.createElement("span");
      line.className = "problem";
      line.id = `problem-${name}`;
      line.setAttribute("role", "alert");
      return line;
    });
  }

  function countRow(holder, name, caption, items) {
    const label = document.createElement("label");
    label.htmlFor = name;
    label.textContent = caption;
    const box = textBox(name, "").querySelector("input");
    box.inputMode = "numeric";
    box.setAttribute("list", `items-${name}`);
    const list = document.createElement("datalist");
    list.id = `items-${name}`;
    for (const item of items) list.append(new Option(item, item));
    holder.append(label, box, list, ...problemLine([name]));
  }

  function buildPanel(panel) {
    const counts = new Map(panel.counts.map((c) => [c.control, c.items]));
    const sides = $("#side-count");
    countRow(sides, "ComboBox1", "Number of Sides:", counts.get("ComboBox1"));
    const decking = $("#decking");
    for (const [name, caption] of [["ComboBox7", "Table:"], ["ComboBox8", "Seat:"]]) {
      const row = document.createElement("div");
      row.className = "count-row";
      countRow(row, name, caption, counts.get(name));
      decking.append(row);
    }
    const rows = $("#rows");
    for (const row of panel.rows) {
      const line = document.createElement("div");
      line.className = "row";
      const caption = document.createElement("span");
      caption.className = "caption";
      caption.id = `caption-${row.boxes[0]}`;
      caption.textContent = row.title;
      const boxes = document.createElement("div");
      boxes.className = "boxes";
      boxes.setAttribute("role", "group");
      boxes.setAttribute("aria-labelledby", caption.id);
      const units = row.kind === "length" ? ["feet", "inches", "16ths"].slice(3 - row.boxes.length)
                                          : ["inches"];
      if (row.list) {
        const list = document.createElement("select");
        list.id = row.list;
        list.dataset.control = row.list;
        list.setAttribute("aria-label", `${row.title} lumber`);
        for (const size of row.sizes) list.append(new Option(size.size, size.size));
        list.addEventListener("change", () => pickedLumber(row, list.value));
        boxes.append(list);
      }
      row.boxes.forEach((name, i) => {
        const box = textBox(name, row.list ? "width, inches" : units[i]);
        box.classList.toggle("width", Boolean(row.list));
        boxes.append(box);
      });
      const echo = document.createElement("output");
      echo.className = "echo";
      echo.dataset.echo = row.boxes[0];
      echo.setAttribute("aria-label", `${row.title} as the plans write it`);
      boxes.append(echo);
      line.append(caption, boxes, ...problemLine(row.boxes));
      rows.append(line);
    }
  }

  // The panel's texts, echoes and refusals as the server sends them; the
  // box being typed in keeps its text.
  function showPanel(panel) {
    $("#design-title").textContent = panel.title;
    for (const [name, text] of Object.entries(panel.texts)) {
      const box = document.getElementById(name);
      if (!box || box.tagName !== "INPUT" || box === document.activeElement) continue;
      if (box.value !== text) box.value = text;
    }
    for (const row of panel.rows) {
      if (row.list) {
        const list = document.getElementById(row.list);
        const picked = state.lumber.get(row.list) ?? panel.texts[row.list];
        if (picked) list.value = picked;
        const custom = list.value === "custom";
        document.getElementById(row.boxes[0]).closest("label").hidden = !custom;
      }
      const echo = $(`[data-echo="${row.boxes[0]}"]`);
      if (row.echo !== null) echo.value = row.echo; // a refused row keeps its last length
    }
    for (const box of document.querySelectorAll("#panel input[type=text]")) {
      const problem = panel.problems[box.id];
      box.setAttribute("aria-invalid", problem ? "true" : "false");
      document.getElementById(`problem-${box.id}`).textContent = problem ?? "";
    }
    $("#preset").value = state.sets.size === 0 ? state.preset : "";
    const unit = $(`input[name=metric][value="${panel.metric ? 1 : 0}"]`);
    unit.checked = true;
  }

  // --- What the user does.

  let redrawTimer = 0;
  function redrawSoon() {
    clearTimeout(redrawTimer);
    redrawTimer = setTimeout(redraw, REDRAW_DELAY_MS);
  }

  function typed(name, text) {
    state.sets.set(name, text);
    redrawSoon();
  }

  function pickedLumber(row, size) {
    state.lumber.set(row.list, size);
    const item = row.sizes.find((s) => s.size === size);
    if (item && item.width !== undefined) {
      document.getElementById(row.boxes[0]).value = item.width;
      state.sets.set(row.boxes[0], item.width);
    }
    redraw();
  }

  function pickedPreset(title) {
    if (title) {
      state.preset = title;
      state.sets.clear();
      state.lumber.clear();
    }
    redraw();
  }

  // --- Drawing: the panel first, then, when it is accepted, everything else.

  async function fetchText(path) {
    const response = await fetch(path);
    return { ok: response.ok, text: await response.text() };
  }

  async function redraw() {
    clearTimeout(redrawTimer);
    const generation = ++state.generation;
    const query = designQuery();
    const panel = await fetchText(`/api/panel.json?${query}`);
    if (generation !== state.generation) return;
    if (!panel.ok) {
      setStatus(panel.text.trim(), true);
      return;
    }
    const description = JSON.parse(panel.text);
    showPanel(description);
    const refused = Object.keys(description.problems);
    if (refused.length > 0) {
      const box = document.getElementById(refused[0]);
      const caption = box.closest(".row")?.querySelector(".caption")?.textContent ??
                      box.closest(".count-row, fieldset")?.querySelector("label, legend")?.textContent ?? "";
      setStatus(`${caption.replace(/:$/, "")}: ${description.problems[refused[0]]}`, true);
      markViewsStale(true);
      return;
    }
    // The design check speaks through the record, which draws nothing.
    const record = await fetchText(`/api/record?${query}`);
    if (generation !== state.generation) return;
    if (!record.ok) {
      setStatus(record.text.trim(), true);
      markViewsStale(true);
      return;
    }
    setStatus("", false);
    showViews();
    showDownloads(query);
    await showMaterials(query, generation);
    if (generation === state.generation) document.body.dataset.drawn = String(generation);
  }

  function markViewsStale(stale) {
    for (const img of document.querySelectorAll("img[data-view]")) img.classList.toggle("stale", stale);
  }

  function showViews() {
    markViewsStale(false);
    for (const img of document.querySelectorAll("img[data-view]")) showView(img);
  }

  function showView(img) {
    const path = viewPath(img.dataset.view);
    if (img.dataset.src === path) return;
    img.dataset.src = path;
    img.src = path;
  }

  function showDownloads(query) {
    for (const link of document.querySelectorAll("a[data-download]")) {
      const path = link.dataset.download;
      const view3d = path.startsWith("view/3d.");
      link.href = `/api/${path}?${view3d ? viewQuery("3d") : query}`;
    }
  }

  function buildDownloads() {
    const list = $("#download-list");
    for (const [path, caption] of DOWNLOADS) {
      const item = document.createElement("li");
      const link = document.createElement("a");
      link.dataset.download = path;
      link.download = "";
      link.textContent = caption;
      item.append(link);
      list.append(item);
    }
  }

  // The materials CSV: sections parted by a blank line, each a title, a
  // heading row and its rows.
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

  async function showMaterials(query, generation) {
    const answer = await fetchText(`/api/materials.csv?${query}`);
    if (generation !== state.generation) return;
    const holder = $("#materials-tables");
    holder.replaceChildren();
    if (!answer.ok) {
      holder.textContent = answer.text.trim();
      return;
    }
    let section = [];
    const sections = [];
    for (const row of parseCsv(answer.text)) {
      if (row.length === 1 && row[0] === "") {
        if (section.length) sections.push(section);
        section = [];
      } else section.push(row);
    }
    if (section.length) sections.push(section);
    for (const [[title], heading, ...rows] of sections) {
      const table = document.createElement("table");
      table.createCaption().textContent = title;
      const head = table.createTHead().insertRow();
      for (const name of heading ?? []) {
        const th = document.createElement("th");
        th.scope = "col";
        th.textContent = name;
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
      scroll.setAttribute("aria-label", title);
      scroll.append(table);
      holder.append(scroll);
    }
  }

  // --- The 3D view: drag or arrow keys turn it.

  function turn(azimuth, elevation) {
    const camera = state.camera;
    camera.azimuth = ((azimuth % 360) + 360) % 360;
    camera.elevation = Math.min(camera.highest, Math.max(camera.lowest, elevation));
    showView($('img[data-view="3d"]'));
    showDownloads(designQuery());
  }

  function wireModelView() {
    const img = $('img[data-view="3d"]');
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
      turn(state.camera.azimuth - dx * DEGREES_PER_PIXEL, state.camera.elevation + dy * DEGREES_PER_PIXEL);
    });
    const drop = () => { dragFrom = null; };
    img.addEventListener("pointerup", drop);
    img.addEventListener("pointercancel", drop);
    img.addEventListener("dblclick", () => turn(state.defaultCamera.azimuth, state.defaultCamera.elevation));
    img.addEventListener("keydown", (event) => {
      const { azimuth, elevation } = state.camera;
      const moves = {
        ArrowLeft: [azimuth + DEGREES_PER_KEY, elevation],
        ArrowRight: [azimuth - DEGREES_PER_KEY, elevation],
        ArrowUp: [azimuth, elevation - DEGREES_PER_KEY],
        ArrowDown: [azimuth, elevation + DEGREES_PER_KEY],
        Home: [state.defaultCamera.azimuth, state.defaultCamera.elevation],
      };
      if (!(event.key in moves)) return;
      event.preventDefault();
      turn(...moves[event.key]);
    });
    for (const name of ["exploded", "labels"]) {
      control(name).addEventListener("change", (event) => {
        state[name] = event.target.checked;
        showView(img);
        showDownloads(designQuery());
      });
    }
  }

  // --- Start.

  async function start() {
    buildDownloads();
    const presets = JSON.parse((await fetchText("/api/presets")).text);
    const chooser = $("#preset");
    for (const title of presets) chooser.append(new Option(title, title));
    chooser.value = state.preset;
    chooser.addEventListener("change", () => pickedPreset(chooser.value));
    for (const unit of document.querySelectorAll("input[name=metric]")) {
      unit.addEventListener("change", () => {
        state.metric = unit.value === "1" && unit.checked;
        redraw();
      });
    }
    const first = JSON.parse((await fetchText(`/api/panel.json?${designQuery()}`)).text);
    state.defaultCamera = { azimuth: first.camera.azimuth, elevation: first.camera.elevation };
    Object.assign(state.camera, first.camera);
    buildPanel(first);
    wireModelView();
    $("#panel").addEventListener("submit", (event) => {
      event.preventDefault();
      redraw();
    });
    await redraw();
  }

  start().catch((failure) => setStatus(`The page could not start: ${failure.message}`, true));
})();
