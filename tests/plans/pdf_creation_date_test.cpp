// The PDF documents' creation date: the day given, or none, put into what
// Qt's PDF writer wrote, every cross-reference offset still pointing at its
// object, and read back by poppler.
#include "plans/pdf_creation_date.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "pdf_reading.h"

namespace tavolux {
namespace {

// A two-page document in two fonts, as Qt's writer makes it.
QByteArray QtPdf() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("Octagon (8) plan book"));
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 12));
    painter.drawText(100, 100, QStringLiteral("Table deck board 1"));
    writer.newPage();
    painter.setFont(QFont(QStringLiteral("Liberation Serif"), 12));
    painter.drawText(100, 100, QStringLiteral("Seat support"));
  }
  return bytes;
}

// The objects whose cross-reference entries do not point at "N 0 obj", and
// whether startxref points at the table.
struct XrefCheck {
  bool tableFound = false;
  int entries = 0;
  std::vector<int> misplaced;
};

XrefCheck CheckXref(const QByteArray& pdf) {
  XrefCheck check;
  const QRegularExpressionMatch start =
      QRegularExpression(QStringLiteral("startxref\\n(\\d+) \\n%%EOF\\n$"))
          .match(QString::fromLatin1(pdf));
  if (!start.hasMatch()) return check;
  const qsizetype table = start.captured(1).toLongLong();
  if (!pdf.mid(table).startsWith("xref\n0 ")) return check;
  check.tableFound = true;
  const QList<QByteArray> lines = pdf.mid(table).split('\n');
  const int count = lines[1].split(' ')[1].toInt();
  for (int n = 1; n < count; ++n) {
    const QByteArray& entry = lines[1 + 1 + n];
    ++check.entries;
    if (!pdf.mid(entry.left(10).toLongLong()).startsWith(QByteArray::number(n) + " 0 obj"))
      check.misplaced.push_back(n);
  }
  return check;
}

qsizetype CreationDates(const QByteArray& pdf) { return pdf.count("/CreationDate"); }

TEST(PdfCreationDate, PutsTheDayAndKeepsEveryOffset) {
  const QByteArray written = QtPdf();
  ASSERT_EQ(CreationDates(written), 1);
  ASSERT_TRUE(CheckXref(written).tableFound);

  QByteArray dated = written;
  SetPdfCreationDate(dated, {2026, 1, 2});
  EXPECT_EQ(CreationDates(dated), 1);
  EXPECT_TRUE(dated.contains("/CreationDate (D:20260102)\n"));
  const XrefCheck check = CheckXref(dated);
  EXPECT_TRUE(check.tableFound);
  EXPECT_GT(check.entries, 10);
  EXPECT_TRUE(check.misplaced.empty()) << check.misplaced.size() << " entries misplaced";

  // Dated again, the document is the one dated so at once.
  QByteArray redated = dated;
  SetPdfCreationDate(redated, {1999, 12, 31});
  QByteArray direct = written;
  SetPdfCreationDate(direct, {1999, 12, 31});
  EXPECT_EQ(redated, direct);
  SetPdfCreationDate(redated, {2026, 1, 2});
  EXPECT_EQ(redated, dated);

  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("dated.pdf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(dated);
  file.close();
  if (testing::PopplerInstalled()) {
    const QString info = testing::ToolOutput(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("CreationDate: +Fri Jan +2 00:00:00 2026"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2")));
    EXPECT_TRUE(testing::PdfText(path).contains(QStringLiteral("Seat support")));
  }
}

TEST(PdfCreationDate, NoDateTakesTheEntryOut) {
  QByteArray undated = QtPdf();
  SetPdfCreationDate(undated, CalendarDate{});
  EXPECT_EQ(CreationDates(undated), 0);
  const XrefCheck check = CheckXref(undated);
  EXPECT_TRUE(check.tableFound);
  EXPECT_TRUE(check.misplaced.empty());
  EXPECT_TRUE(undated.contains("/Producer"));
}

TEST(PdfCreationDate, LeavesAnotherLayoutAsItIs) {
  const QByteArray written = QtPdf();
  const qsizetype trailer = written.indexOf("trailer");
  for (const QByteArray& other :
       {QByteArray("not a PDF"), written.left(trailer),
        QByteArray(written).replace("/Info", "/Inf0"),
        QByteArray(written).replace("/CreationDate (D:", "/CreationDate <44")}) {
    QByteArray kept = other;
    SetPdfCreationDate(kept, {2026, 1, 2});
    EXPECT_EQ(kept, other);
  }
}

}  // namespace
}  // namespace tavolux
