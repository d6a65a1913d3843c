// The three report forms, the JSON read back by Qt's JSON reader.
#include "materials/materials_report.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "random_designs.h"

using namespace tavolux;
using namespace tavolux::testing;

namespace {

Materials OctagonMaterials(std::chrono::milliseconds budget = std::chrono::milliseconds(5000)) {
  MaterialsOptions options;
  options.saw.budget = budget;
  return MakeMaterials(ComputedFromTexts(PresetPanelTexts(kOctagonAdultPreset)).design, options);
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(MaterialsReport, JsonHoldsTheListsAsTheModuleHasThem) {
  const Materials m = OctagonMaterials();
  QJsonParseError error;
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString(MaterialsJson(m)), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  const QJsonObject root = doc.object();
  EXPECT_EQ(root["kerf"].toDouble(), 0.125);
  EXPECT_EQ(root["trim"].toDouble(), 0);

  const QJsonArray pieces = root["pieces"].toArray();
  ASSERT_EQ(pieces.size(), static_cast<qsizetype>(m.cutList.pieces.size()));
  const QJsonObject t1 = pieces[0].toObject();
  EXPECT_EQ(t1["id"].toString(), "T1");
  EXPECT_EQ(t1["lumber"].toString(), "2 X 8");
  EXPECT_EQ(t1["count"].toInt(), 8);
  EXPECT_NEAR(t1["long"].toDouble(), 19.4688, 1e-9);
  EXPECT_EQ(t1["outline"].toArray().size(), 4);

  const QJsonArray boards = root["boards"].toArray();
  ASSERT_EQ(boards.size(), m.buyList.totals.boards);
  int cuts = 0;
  for (const QJsonValue& b : boards) {
    const QJsonObject board = b.toObject();
    for (const QJsonValue& c : board["cuts"].toArray()) {
      ++cuts;
      for (const QJsonValue& p : c.toObject()["outline"].toArray()) {
        EXPECT_GE(p.toArray()[0].toDouble(), -1e-6);
        EXPECT_LE(p.toArray()[0].toDouble(), board["length"].toDouble() + 1e-6);
        EXPECT_LE(p.toArray()[1].toDouble(), board["width"].toDouble() + 1e-6);
      }
    }
  }
  int wanted = 0;
  for (const CutPiece& p : m.cutList.pieces)
    if (!p.plywood) wanted += p.count;
  EXPECT_EQ(cuts, wanted);

  const QJsonArray hardware = root["hardware"].toArray();
  ASSERT_EQ(hardware.size(), static_cast<qsizetype>(m.hardware.items.size()));
  EXPECT_EQ(hardware[0].toObject()["size"].toString(), " 1/2\" x 4\"");

  const QJsonObject totals = root["totals"].toObject();
  EXPECT_EQ(totals["boards"].toInt(), m.buyList.totals.boards);
  EXPECT_NEAR(totals["price"].toDouble(), m.buyList.totals.price, 1e-6);
  EXPECT_NEAR(totals["lowerBound"].toDouble(), m.buyList.totals.lowerBound, 1e-6);
  EXPECT_TRUE(totals["optimal"].toBool());
  EXPECT_GT(totals["boardFeet"].toDouble(), 0);
  EXPECT_GT(totals["weight"].toDouble(), 0);
}

TEST(MaterialsReport, OptimalOnlyWhenProved) {
  const Materials proved = OctagonMaterials();
  const std::string text = MaterialsText(proved, true);
  EXPECT_NE(text.find(", optimal\n"), std::string::npos) << text;

  const Materials rushed = OctagonMaterials(std::chrono::milliseconds(0));
  ASSERT_FALSE(rushed.buyList.totals.optimal);
  const std::string rushedText = MaterialsText(rushed, true);
  EXPECT_EQ(rushedText.find("optimal"), std::string::npos) << rushedText;
  EXPECT_NE(rushedText.find(", gap " + PriceText(rushed.buyList.totals.price -
                                                 rushed.buyList.totals.lowerBound)),
            std::string::npos);
  EXPECT_NE(MaterialsJson(rushed).find("\"optimal\":false"), std::string::npos);
}

TEST(MaterialsReport, TextAndCsvListEveryRow) {
  const Materials m = OctagonMaterials();
  const std::string text = MaterialsText(m, true);
  EXPECT_NE(text.find("  T1  Table deck board 1 (2 X 8), 8 of: long 1'- 7  1/2\", short "
                      "1'- 1  7/16\", ends 22.5 deg in / 22.5 deg in\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(Count(text, " board at "), m.buyList.totals.boards);
  EXPECT_EQ(Count(text, "  * "), 4);

  const std::string csv = MaterialsCsv(m, true);
  const int rows = Count(csv, "\n");
  // Three titles, three column rows and two blank lines around the rows.
  const int expected = 3 + 3 + 2 + static_cast<int>(m.cutList.pieces.size()) +
                       m.buyList.totals.boards + 1 + static_cast<int>(m.hardware.items.size());
  EXPECT_EQ(rows, expected);
  // Inch marks are doubled inside quoted fields.
  EXPECT_NE(csv.find("Carriage bolt,\" 1/2\"\" x 4\"\"\",32,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("T1,Table deck board 1,2 X 8,8,\"1'- 7  1/2\"\"\""), std::string::npos);

  const std::string metric = MaterialsText(m, false);
  EXPECT_NE(metric.find("long 495 mm "), std::string::npos) << metric;
}
