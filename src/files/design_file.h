#pragma once
// A design as a file (.tavolux): the 28 panel texts exactly as typed, the
// unit display and a free-text note, as UTF-8 JSON.  Only texts are kept; the
// design is always recomputed from them.
//
// Writing is deterministic: the same texts, units and note give the same
// bytes, whichever program writes them.  The file also names the preset whose
// texts these are, if any, for a reader's benefit; it is derived from the
// texts, never chosen by the writer.
//
// Reading is strict and trusts nothing: a file that is not JSON, has another
// format name or a newer version, lacks a field or has one too many, holds a
// text over kDesignTextMaxCharacters or is larger than kDesignFileMaxBytes is
// refused with a message naming the file and what is wrong, and nothing is
// returned.  docs/design-file.md describes the format.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "measures/output_texts.h"
#include "design/panel_texts.h"
#include "design/panel_units.h"
#include "design/presets.h"

namespace tavolux {

inline constexpr const char* kDesignFileFormat = "tavolux-design";
// The newest format read and written: version 2 adds the field "texts", the
// units of the panel's length texts, written only for texts in millimetres
// (a file in inches is written as version 1, as before); version 3 adds the
// field "species", the wood the table is built of, written only for another
// wood than the default (with "texts" always).  An older file opens with the
// default wood.
inline constexpr int kDesignFileVersion = 3;
inline constexpr const char* kDesignFileSuffix = "tavolux";
inline constexpr qint64 kDesignFileMaxBytes = 1024 * 1024;
inline constexpr qsizetype kDesignTextMaxCharacters = 1000;

struct DesignFileContent {
  PanelTexts panel;  // all 28 boxes: the 23 a design reads and the 5 lumber boxes
  bool imperialUnits = true;
  TextUnits textUnits = TextUnits::inches;  // the units the panel's length texts are in
  std::string note;                         // free text, UTF-8
  // The wood as the species table names it ("Western redcedar"); empty for
  // the default wood.
  std::string species;
  // Set by reading: the preset whose 28 texts the panel holds (in inches,
  // whichever units the texts are in), or nullptr.
  const PresetDesign* preset = nullptr;
  // Set by reading: what the file said that its texts did not bear out, and
  // what was made of it ("names the preset ... : it is opened as a custom
  // design"), for a note; empty for a file that agrees with itself.
  std::string notice;
};

// The preset whose 28 box texts are exactly the panel's, or nullptr.
[[nodiscard]] const PresetDesign* PresetOfPanel(const PanelTexts& panel);

// What keeps the content from being written so that it reads back the same:
// a text that is not UTF-8 or is longer than kDesignTextMaxCharacters
// ("the text of \"Edit7\" is longer than 1,000 characters"); empty when
// nothing does.
[[nodiscard]] QString UnwritableText(const DesignFileContent& content,
                                     const OutputTexts& texts = EnglishTexts());

// The file's bytes for a design; `content.preset` is ignored (it is derived),
// and a lumber box that names another size than its width's is written
// naming the width's size, so that no file contradicts itself.
// Check UnwritableText first: a text it names would not read back the same.
[[nodiscard]] QByteArray DesignFileBytes(const DesignFileContent& content);

// Reads the bytes of a design file.  On a refusal returns nothing and puts
// what is wrong in `problem` ("is not JSON: ...", "has no field \"note\"").
[[nodiscard]] std::optional<DesignFileContent> ParseDesignFile(
    const QByteArray& bytes, QString& problem, const OutputTexts& texts = EnglishTexts());

// Reads the design file at `path`, a regular file (a named pipe, a device or
// a folder is refused at once, as files/regular_file.h refuses it).  On a
// refusal returns nothing and puts a message naming the file and what is
// wrong in `message` (no full stop).
[[nodiscard]] std::optional<DesignFileContent> ReadDesignFile(
    const QString& path, QString& message, const OutputTexts& texts = EnglishTexts());

// The design file `path` whose bytes were read elsewhere (a server's request
// body), refused as ReadDesignFile refuses it, naming it by `path`.
[[nodiscard]] std::optional<DesignFileContent> ReadDesignFileBytes(
    const QString& path, const QByteArray& bytes, QString& message,
    const OutputTexts& texts = EnglishTexts());

// Writes the design file at `path` through the atomic writer, after
// UnwritableText; false with a message naming the file and the reason in
// `message`.
[[nodiscard]] bool WriteDesignFile(const QString& path, const DesignFileContent& content,
                                   QString& message, const OutputTexts& texts = EnglishTexts());

// Every message above is written in the language of `texts` (context
// "DesignFile"; English by default).

}  // namespace tavolux
