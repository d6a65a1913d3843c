// The page's texts in the language chosen: every label, heading, hint,
// alternative text and accessible name the page shows is its English
// wording, a key of the server's table (/api/texts), which answers it in
// the language asked for (or the browser's, by its Accept-Language, until
// the user chooses one; the choice is remembered in localStorage).
"use strict";

const CHOSEN_LANGUAGE = "tavolux-language"; // the localStorage key of the choice

const language = {
  code: "en",
  languages: [], // [{code, name}] every language, named in itself
  regions: [], // [{id, name, currency, metric}] the shipped catalogues
  texts: new Map(), // English -> the language's text
};

// Elements whose text or attribute is a page text: element -> [{attribute
// (null for the text), key, values}], set again whenever the language changes.
const spoken = new Map();

// The page text `key` in the chosen language (the key itself when the table
// lacks it: a value such as a number, or a text from the server).
export function t(key) {
  return language.texts.get(key) ?? key;
}

// The page text `key` with its %1, %2, ... replaced by `values`, each a
// page text too.
export function format(key, values = []) {
  return t(key).replace(/%(\d)/g, (mark, n) => t(String(values[Number(n) - 1] ?? "")));
}

function show(element, { attribute, key, values }) {
  const text = format(key, values);
  if (attribute) element.setAttribute(attribute, text);
  else element.textContent = text;
}

// Gives an element's text (or its `attribute`) the page text `key` with
// `values`, now and whenever the language changes.
export function say(element, key, values = [], attribute = null) {
  const said = (spoken.get(element) ?? []).filter((s) => s.attribute !== attribute);
  const saying = { attribute, key, values };
  said.push(saying);
  spoken.set(element, said);
  show(element, saying);
}

// The page's own HTML marks its texts: data-i18n for an element's text,
// data-i18n-alt and data-i18n-aria-label for those attributes; the English
// written there is the key.
function markPageTexts() {
  for (const element of document.querySelectorAll("[data-i18n]")) say(element, element.textContent.trim());
  for (const attribute of ["alt", "aria-label"])
    for (const element of document.querySelectorAll(`[data-i18n-${attribute}]`))
      say(element, element.getAttribute(attribute), [], attribute);
}

export const languageCode = () => language.code;
export const regions = () => language.regions;

// The currency's sign as the language writes it ("€" for EUR).
export function currencySign(currency) {
  try {
    return new Intl.NumberFormat(language.code, { style: "currency", currency })
      .formatToParts(0).find((part) => part.type === "currency").value;
  } catch {
    return currency;
  }
}

async function fetchTexts(code) {
  const query = code ? `?language=${encodeURIComponent(code)}` : "";
  const response = await fetch(`/api/texts${query}`);
  if (!response.ok) throw new Error(await response.text());
  const answer = await response.json();
  language.code = answer.language;
  language.languages = answer.languages;
  language.regions = answer.regions;
  language.texts = new Map(Object.entries(answer.texts));
  document.documentElement.lang = answer.language;
  for (const [element, said] of spoken) for (const saying of said) show(element, saying);
}

// Loads the texts of the language last chosen (or the browser's), marks the
// page's own and fills the language chooser; `changed` is called after the
// user chooses another language, `failed` with the failure when its texts
// could not be had.
export async function startTexts(chooser, changed, failed) {
  let stored = null;
  try {
    stored = localStorage.getItem(CHOSEN_LANGUAGE);
  } catch {
    // A browser that keeps no storage for the page: the browser's language.
  }
  await fetchTexts(stored);
  markPageTexts();
  for (const { code, name } of language.languages) {
    const item = new Option(name, code);
    item.lang = code;
    chooser.append(item);
  }
  chooser.value = language.code;
  chooser.addEventListener("change", () => {
    try {
      localStorage.setItem(CHOSEN_LANGUAGE, chooser.value);
    } catch {
      // Not remembered; the page still speaks it.
    }
    fetchTexts(chooser.value).then(changed, failed);
  });
}
