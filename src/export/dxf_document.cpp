/*
 * Collects layers and shapes in memory and turns them into DXF group codes and values when Text()
 * is called. The Add methods clean names and text on the way in, so Text() writes them as stored.
 * Text() fills one DxfWriter with everything but the header, reads $HANDSEED from its handle
 * counter, and puts the header in front at the end. The handles of the BLOCK_RECORD entries tie
 * the parts together, since blocks and entities name them as their owners.
 */
#include "export/dxf_document.h"

#include <cstdio>

namespace tavolux {

namespace {

// $INSUNITS values.
constexpr int kInsUnitsInches = 1;
constexpr int kInsUnitsMillimetres = 4;

// Fixed notation with up to ten decimals and at least one: 2.5 gives "2.5" and 3 gives "3.0".
// Testing for zero first also keeps a negative zero from being written with its sign.
std::string NumberText(double v) {
  if (v == 0) return "0.0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10f", v);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  // The point stops the loop above, so the zeros of a whole number survive: 100 is cut to "100."
  // and becomes "100.0" here.
  if (text.back() == '.') text.push_back('0');
  return text;
}

// Used both for layers and for the entities that name them, so the two sides change alike and
// still match: "Wall 1" is "Wall_1" in both. It works byte by byte, so a two-byte UTF-8 letter
// becomes two underscores.
std::string LayerName(const std::string& name) {
  std::string clean = name.empty() ? std::string("0") : name;
  for (char& c : clean) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_';
    if (!ok) c = '_';
  }
  return clean;
}

// A text value on one line: control characters become blanks, the degree
// sign is the "%%d" code every DXF reader draws as one, and other characters
// beyond ASCII are written as AutoCAD's \U+XXXX escapes.
std::string TextValue(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      // A line break left in the value would end it early, and the reader would take the rest for
      // a group code.
      out.push_back(c < 0x20 || c == 0x7f ? ' ' : static_cast<char>(c));
      ++i;
      continue;
    }
    // The lead byte tells how many bytes follow. A stray continuation byte (0x80 to 0xBF) gives 0
    // and is refused below.
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    unsigned code = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0fu : c & 0x1fu;
    size_t end = i + 1 + extra;
    // The end is tested before the loop reads ahead, so a sequence cut off by the end of the text
    // is never read past it.
    bool valid = extra > 0 && end <= utf8.size();
    for (size_t k = i + 1; valid && k < end; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[k]);
      valid = (next & 0xc0u) == 0x80u;
      // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC, which is
      // written as \U+20AC.
      code = (code << 6) | (next & 0x3fu);
    }
    if (!valid) {
      out.push_back('?');
      // Only one byte is skipped, so decoding resumes at the very next one and a broken sequence
      // cannot swallow good text behind it.
      ++i;
      continue;
    }
    constexpr unsigned kDegreeSign = 0xb0;
    if (code == kDegreeSign) {
      out += "%%d";
    } else {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "\\U+%04X", code);
      out += buffer;
    }
    i = end;
  }
  return out;
}

// Group codes and values, one per line, with handles handed out in order.
class DxfWriter {
 public:
  // The other overloads end here, so this is the one place that sets the line layout. `value` must
  // not contain a line break.
  void Group(int code, const std::string& value) {
    text_ += std::to_string(code);
    text_ += "\r\n";
    text_ += value;
    text_ += "\r\n";
  }
  void Group(int code, int value) { Group(code, std::to_string(value)); }
  void Number(int code, double value) { Group(code, NumberText(value)); }
  // Handles are upper-case hexadecimal and are not reused within one writer: the first is "20",
  // the eleventh "2A".
  std::string NewHandle() {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", nextHandle_++);
    return buffer;
  }
  unsigned NextHandle() const { return nextHandle_; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  unsigned nextHandle_ = 0x20;
};

// A symbol table with its records; `records` writes each record.
template <typename Records>
void Table(DxfWriter& w, const std::string& name, int count, Records records) {
  // The table takes its handle before its records run, so that they can name it as their owner.
  // `count` is written as given, so it has to be kept in step with what `records` writes.
  std::string handle = w.NewHandle();
  w.Group(0, "TABLE");
  w.Group(2, name);
  w.Group(5, handle);
  w.Group(330, "0");
  w.Group(100, "AcDbSymbolTable");
  w.Group(70, count);
  records(handle);
  w.Group(0, "ENDTAB");
}

// Starts a table record and returns its handle.
std::string RecordStart(DxfWriter& w, const std::string& type, const std::string& owner,
                        const std::string& subclass) {
  // Only the BLOCK_RECORD table keeps the returned handle; the other tables call this just for
  // what it writes.
  std::string handle = w.NewHandle();
  w.Group(0, type);
  w.Group(5, handle);
  w.Group(330, owner);
  w.Group(100, "AcDbSymbolTableRecord");
  w.Group(100, subclass);
  return handle;
}

void LineType(DxfWriter& w, const std::string& owner, const std::string& name) {
  RecordStart(w, "LTYPE", owner, "AcDbLinetypeTableRecord");
  w.Group(2, name);
  w.Group(70, 0);
  w.Group(3, name == "Continuous" ? "Solid line" : "");
  w.Group(72, 65);
  // No dash elements (73) and a pattern length of 0 (40) describe an unbroken line.
  w.Group(73, 0);
  w.Number(40, 0);
}

}  // namespace

void DxfDocument::AddLayer(const std::string& name, int colour) {
  // Text() writes layer "0" by itself and puts these after it, in the order they were added.
  layers_.push_back({LayerName(name), colour});
}

void DxfDocument::AddPolyline(const std::string& layer, const std::vector<DxfPoint>& points,
                              bool closed) {
  // The layer name is not looked up, so adding the layer is up to the caller. The 0 is the size,
  // which a polyline does not use.
  Entity e{Entity::Kind::polyline, LayerName(layer), points, closed, 0, {}};
  entities_.push_back(std::move(e));
}

void DxfDocument::AddCircle(const std::string& layer, DxfPoint centre, double radius) {
  // The centre is kept as the only point, and Text() relies on it being there when it reads
  // points[0].
  entities_.push_back({Entity::Kind::circle, LayerName(layer), {centre}, false, radius, {}});
}

void DxfDocument::AddText(const std::string& layer, DxfPoint position, double height,
                          const std::string& text) {
  entities_.push_back(
      {Entity::Kind::text, LayerName(layer), {position}, false, height, TextValue(text)});
}

std::string DxfDocument::Text() const {
  const bool inches = units_ == DxfUnits::inches;

  // Tables, blocks, entities and objects are written first, into their own
  // text, so that the header can name the next free handle ($HANDSEED).
  DxfWriter body;
  // The sections have a set order: the header, which is put in front at the end, then classes,
  // tables, blocks, entities and objects.
  body.Group(0, "SECTION");
  body.Group(2, "CLASSES");
  body.Group(0, "ENDSEC");

  body.Group(0, "SECTION");
  body.Group(2, "TABLES");
  Table(body, "VPORT", 1, [&](const std::string& owner) {
    RecordStart(body, "VPORT", owner, "AcDbViewportTableRecord");
    body.Group(2, "*ACTIVE");
    body.Group(70, 0);
    body.Number(10, 0);
    body.Number(20, 0);
    body.Number(11, 1);
    body.Number(21, 1);
    body.Number(12, 0);
    body.Number(22, 0);
    body.Number(13, 0);
    body.Number(23, 0);
    body.Number(14, 1);
    body.Number(24, 1);
    body.Number(15, 0);
    body.Number(25, 0);
    body.Number(16, 0);
    body.Number(26, 0);
    body.Number(36, 1);
    body.Number(17, 0);
    body.Number(27, 0);
    body.Number(37, 0);
    // A view 100 units high with a width-to-height ratio of 1.5 opens the drawing on 150 by 100
    // units around the origin.
    body.Number(40, 100);
    body.Number(41, 1.5);
    body.Number(42, 50);
    body.Number(43, 0);
    body.Number(44, 0);
    body.Number(50, 0);
    body.Number(51, 0);
    body.Group(71, 0);
    body.Group(72, 100);
    body.Group(73, 1);
    body.Group(74, 3);
    body.Group(75, 0);
    body.Group(76, 0);
    body.Group(77, 0);
    body.Group(78, 0);
  });
  Table(body, "LTYPE", 3, [&](const std::string& owner) {
    LineType(body, owner, "ByBlock");
    LineType(body, owner, "ByLayer");
    LineType(body, owner, "Continuous");
  });
  // The extra one is layer "0", written first below.
  Table(body, "LAYER", static_cast<int>(layers_.size()) + 1, [&](const std::string& owner) {
    auto layer = [&](const std::string& name, int colour) {
      RecordStart(body, "LAYER", owner, "AcDbLayerTableRecord");
      body.Group(2, name);
      body.Group(70, 0);
      body.Group(62, colour);
      body.Group(6, "Continuous");
      body.Group(370, -3);
      body.Group(390, "0");
    };
    // This layer has to exist whatever was added, because LayerName sends empty names to it and
    // the blocks are placed on it.
    layer("0", 7);
    for (const Layer& l : layers_) layer(l.name, l.colour);
  });
  Table(body, "STYLE", 1, [&](const std::string& owner) {
    RecordStart(body, "STYLE", owner, "AcDbTextStyleTableRecord");
    body.Group(2, "Standard");
    body.Group(70, 0);
    // A style height of 0 leaves the height open, so each TEXT entity brings its own.
    body.Number(40, 0);
    body.Number(41, 1);
    body.Number(50, 0);
    body.Group(71, 0);
    body.Number(42, 2.5);
    body.Group(3, "txt");
    body.Group(4, "");
  });
  // Tables without records are still written, with a count of 0, and take a handle like the
  // others.
  Table(body, "VIEW", 0, [](const std::string&) {});
  Table(body, "UCS", 0, [](const std::string&) {});
  Table(body, "APPID", 1, [&](const std::string& owner) {
    RecordStart(body, "APPID", owner, "AcDbRegAppTableRecord");
    body.Group(2, "ACAD");
    body.Group(70, 0);
  });
  Table(body, "DIMSTYLE", 0, [&](const std::string&) { body.Group(100, "AcDbDimStyleTable"); });
  // These outlive the table because blocks and entities need them later. Table runs its callback
  // before it returns, so both are filled by then.
  std::string modelSpace, paperSpace;
  Table(body, "BLOCK_RECORD", 2, [&](const std::string& owner) {
    modelSpace = RecordStart(body, "BLOCK_RECORD", owner, "AcDbBlockTableRecord");
    body.Group(2, "*Model_Space");
    body.Group(340, "0");
    paperSpace = RecordStart(body, "BLOCK_RECORD", owner, "AcDbBlockTableRecord");
    body.Group(2, "*Paper_Space");
    body.Group(340, "0");
  });
  body.Group(0, "ENDSEC");

  body.Group(0, "SECTION");
  body.Group(2, "BLOCKS");
  // Writes a BLOCK and ENDBLK pair, each with its own handle but the same owner. Nothing stands
  // between them: the shapes go into the ENTITIES section and reach model space through their
  // owner handle. Group 67 marks both halves as paper space.
  auto block = [&](const std::string& owner, const std::string& name, bool paper) {
    body.Group(0, "BLOCK");
    body.Group(5, body.NewHandle());
    body.Group(330, owner);
    body.Group(100, "AcDbEntity");
    if (paper) body.Group(67, 1);
    body.Group(8, "0");
    body.Group(100, "AcDbBlockBegin");
    body.Group(2, name);
    body.Group(70, 0);
    body.Number(10, 0);
    body.Number(20, 0);
    body.Number(30, 0);
    body.Group(3, name);
    body.Group(1, "");
    body.Group(0, "ENDBLK");
    body.Group(5, body.NewHandle());
    body.Group(330, owner);
    body.Group(100, "AcDbEntity");
    if (paper) body.Group(67, 1);
    body.Group(8, "0");
    body.Group(100, "AcDbBlockEnd");
  };
  block(modelSpace, "*Model_Space", false);
  block(paperSpace, "*Paper_Space", true);
  body.Group(0, "ENDSEC");

  body.Group(0, "SECTION");
  body.Group(2, "ENTITIES");
  for (const Entity& e : entities_) {
    // Writes the groups that all three kinds share; the groups of the kind itself must follow the
    // "AcDbEntity" part.
    auto start = [&](const char* type) {
      body.Group(0, type);
      body.Group(5, body.NewHandle());
      body.Group(330, modelSpace);
      body.Group(100, "AcDbEntity");
      body.Group(8, e.layer);
    };
    switch (e.kind) {
      case Entity::Kind::polyline:
        start("LWPOLYLINE");
        body.Group(100, "AcDbPolyline");
        body.Group(90, static_cast<int>(e.points.size()));
        // With the closed flag the reader joins the last point to the first, so the first need not
        // be repeated.
        body.Group(70, e.closed ? 1 : 0);
        for (const DxfPoint& p : e.points) {
          body.Number(10, p.x);
          body.Number(20, p.y);
        }
        break;
      case Entity::Kind::circle:
        start("CIRCLE");
        body.Group(100, "AcDbCircle");
        body.Number(10, e.points[0].x);
        body.Number(20, e.points[0].y);
        body.Number(30, 0);
        body.Number(40, e.size);
        break;
      case Entity::Kind::text:
        start("TEXT");
        body.Group(100, "AcDbText");
        body.Number(10, e.points[0].x);
        body.Number(20, e.points[0].y);
        body.Number(30, 0);
        body.Number(40, e.size);
        body.Group(1, e.text);
        // A TEXT entity has two parts with this same marker. The second is for vertical alignment
        // and stays empty here.
        body.Group(100, "AcDbText");
        break;
    }
  }
  body.Group(0, "ENDSEC");

  body.Group(0, "SECTION");
  body.Group(2, "OBJECTS");
  // Both handles are drawn before either dictionary is written, because the root names the group
  // dictionary ahead of it.
  std::string root = body.NewHandle();
  std::string groups = body.NewHandle();
  body.Group(0, "DICTIONARY");
  body.Group(5, root);
  body.Group(330, "0");
  body.Group(100, "AcDbDictionary");
  body.Group(281, 1);
  body.Group(3, "ACAD_GROUP");
  body.Group(350, groups);
  body.Group(0, "DICTIONARY");
  body.Group(5, groups);
  body.Group(330, root);
  body.Group(100, "AcDbDictionary");
  body.Group(281, 1);
  body.Group(0, "ENDSEC");
  body.Group(0, "EOF");

  // Only the text of this second writer is used; it hands out no handles.
  DxfWriter header;
  header.Group(0, "SECTION");
  header.Group(2, "HEADER");
  header.Group(9, "$ACADVER");
  header.Group(1, "AC1015");
  header.Group(9, "$DWGCODEPAGE");
  header.Group(3, "ANSI_1252");
  char seed[16];
  // Must come after the last NewHandle call, since the seed has to lie above every handle in the
  // file. A drawing without added layers or shapes uses 24 handles, 20 to 37, and gets the seed
  // 38.
  std::snprintf(seed, sizeof seed, "%X", body.NextHandle());
  header.Group(9, "$HANDSEED");
  header.Group(5, seed);
  header.Group(9, "$INSUNITS");
  header.Group(70, inches ? kInsUnitsInches : kInsUnitsMillimetres);
  header.Group(9, "$MEASUREMENT");
  // 0 is imperial and 1 metric, in step with the unit above.
  header.Group(70, inches ? 0 : 1);
  header.Group(0, "ENDSEC");
  return header.Text() + body.Text();
}

}  // namespace tavolux
