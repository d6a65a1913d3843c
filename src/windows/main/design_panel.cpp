// The design panel Panel2: every control at its place, size, font, colour,
// default text and tab order.  Places are absolute, relative to the panel or
// to the frame that holds the control.
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>

#include "assets/asset_paths.h"
#include "design/presets.h"
#include "windows/main/image_view.h"
#include "windows/main/main_window.h"
#include "windows/main/qt_text.h"
#include "windows/main/widget_colours.h"
#include "windows/main/window_style.h"

namespace tavolux {

namespace {

// List items of the panel's combo boxes are 16 pixels high.
class FixedHeightItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kComboItemHeight};
  }
};

// A label that sizes itself to its text, its top-left at (x, y).
QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int x, int y) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->adjustSize();
  label->move(x, y);
  return label;
}

// A label that sizes itself to its text, its right edge at x.
QLabel* MakeRightAlignedLabel(QWidget* parent, const char* name, const char* text, int right,
                              int y) {
  QLabel* label = MakeLabel(parent, name, text, 0, y);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->move(right - label->width(), y);
  return label;
}

void Underline(QLabel* label) {
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  label->adjustSize();
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(x, y, w, h);
  edit->setFont(ControlFont(kPanelFontPixels, true));
  SetTextColour(edit, kEditBlue);
  return edit;
}

QComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                     int w, int h, const QColor& colour) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(name);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  combo->addItems(items);
  combo->setMaxVisibleItems(static_cast<int>(items.size()));
  combo->setItemDelegate(new FixedHeightItemDelegate(combo));
  combo->setGeometry(x, y, w, h);
  combo->setFont(ControlFont(kPanelFontPixels, true));
  SetTextColour(combo, colour);
  return combo;
}

QStringList Numbers(int first, int last) {
  QStringList items;
  for (int n = first; n <= last; ++n) items << QString::number(n);
  return items;
}

const QStringList kSupportSizes = {"2 X 2", "2 X 3", "2 X 4", "2 X 5", "2 X 6", "custom"};
const QStringList kLegSizes = {"2 X 3", "2 X 4", "2 X 5", "2 X 6", "custom"};
const QStringList kDeckingSizes = {"2 X 2", "2 X 3", "2 X 4",  "2 X 5",  "2 X 6",
                                   "2 X 8", "2 X 10", "2 X 12", "custom"};

}  // namespace

void TForm1::BuildDesignPanel() {
  Panel2 = new QFrame(Image1);
  Panel2->setObjectName("Panel2");
  Panel2->setGeometry(1, 1, 553, 377);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel2->setLineWidth(5);
  Panel2->setFont(ControlFont(kPanelFontPixels, true));
  SetBackground(Panel2, kPanelGreen);
  SetTextColour(Panel2, kPanelText);

  BitBtn4 = new QPushButton(QStringLiteral("Design  "), Panel2);
  BitBtn4->setObjectName("BitBtn4");
  BitBtn4->setGeometry(16, 13, 153, 37);
  BitBtn4->setFont(ControlFont(kDesignButtonFontPixels, true));
  SetTextColour(BitBtn4, kDesignButtonRed);
  BitBtn4->setIcon(QIcon(QString::fromLatin1(assets::kDesignGlyph)));
  BitBtn4->setLayoutDirection(Qt::RightToLeft);  // the picture right of the caption
  BitBtn4->setCursor(Qt::PointingHandCursor);
  BitBtn4->setFocusPolicy(Qt::ClickFocus);
  BitBtn4->setAutoDefault(false);

  BitBtn1 = new QPushButton(QStringLiteral("&Close"), Panel2);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(176, 13, 81, 37);
  BitBtn1->setIcon(QIcon(QString::fromLatin1(assets::kCloseGlyph)));
  BitBtn1->setFont(ControlFont(kPanelFontPixels, true));
  SetTextColour(BitBtn1, kCloseButtonNavy);
  BitBtn1->setCursor(Qt::PointingHandCursor);
  BitBtn1->setAutoDefault(false);

  labels_[1] = MakeLabel(Panel2, "Label1", "Number of Sides:", 280, 20);
  combos_[1] = MakeCombo(Panel2, "ComboBox1", Numbers(3, 15), 410, 16, 47, 24, kEditBlue);

  // The three thickness columns at the right.
  labels_[28] = MakeLabel(Panel2, "Label28", "Table Deck", 463, 16);
  labels_[29] = MakeLabel(Panel2, "Label29", "Thickness", 465, 32);
  labels_[30] = MakeLabel(Panel2, "Label30", "in inches", 472, 48);
  edits_[18] = MakeEdit(Panel2, "Edit18", 480, 72, 49, 24);
  labels_[31] = MakeLabel(Panel2, "Label31", "", 480, 104);
  labels_[32] = MakeLabel(Panel2, "Label32", "Seat Deck", 465, 136);
  labels_[33] = MakeLabel(Panel2, "Label33", "Thickness", 465, 152);
  labels_[34] = MakeLabel(Panel2, "Label34", "in inches", 472, 168);
  edits_[19] = MakeEdit(Panel2, "Edit19", 480, 192, 49, 24);
  labels_[35] = MakeLabel(Panel2, "Label35", "", 480, 224);
  labels_[36] = MakeLabel(Panel2, "Label36", "Support", 472, 256);
  labels_[37] = MakeLabel(Panel2, "Label37", "Thickness", 465, 272);
  labels_[38] = MakeLabel(Panel2, "Label38", "in inches", 472, 288);
  edits_[20] = MakeEdit(Panel2, "Edit20", 480, 312, 49, 24);
  labels_[39] = MakeLabel(Panel2, "Label39", "", 480, 344);
  for (int n : {28, 29, 30, 32, 33, 34, 36, 37, 38}) Underline(labels_[n]);
  for (int n : {31, 35, 39}) SetTextColour(labels_[n], kEchoYellow);

  // The echo labels of the length rows and member widths.
  GroupBox1 = new QGroupBox(Panel2);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(351, 48, 106, 305);
  SetTextColour(GroupBox1, kEchoYellow);
  constexpr int kEchoY[] = {48, 72, 96, 120, 144, 184, 208, 232, 256, 280};
  for (int i = 0; i < 10; ++i) {
    const int n = 15 + i;
    labels_[n] = new QLabel(GroupBox1);
    labels_[n]->setObjectName(QStringLiteral("Label%1").arg(n));
    labels_[n]->setTextFormat(Qt::PlainText);
    labels_[n]->setGeometry(8, kEchoY[i], 56, 16);
  }

  BuildLengthFrame();

  // The lumber rows.
  const char* const kLumberCaptions[] = {"Table Supports:", "Seat Supports:", "Legs Size:",
                                         "Table Decking:", "Seat Decking:"};
  const QStringList* const kLumberItems[] = {&kSupportSizes, &kLegSizes, &kLegSizes,
                                             &kDeckingSizes, &kDeckingSizes};
  for (int i = 0; i < 5; ++i) {
    const int y = 224 + 24 * i;
    labels_[7 + i] = MakeRightAlignedLabel(Panel2, qPrintable(QStringLiteral("Label%1").arg(7 + i)),
                                           kLumberCaptions[i], 128, y + 4);
    combos_[2 + i] = MakeCombo(Panel2, qPrintable(QStringLiteral("ComboBox%1").arg(2 + i)),
                               *kLumberItems[i], 138, y, 75, 24, kLumberMaroon);
    edits_[13 + i] = MakeEdit(Panel2, qPrintable(QStringLiteral("Edit%1").arg(13 + i)), 290, y, 40, 24);
    edits_[13 + i]->hide();
  }
  labels_[25] = MakeLabel(Panel2, "Label25", "Decking", 222, 256);
  labels_[26] = MakeLabel(Panel2, "Label26", "Amount", 224, 272);
  for (int n : {25, 26}) {
    SetTextColour(labels_[n], kEchoYellow);
    Underline(labels_[n]);
  }
  combos_[7] = MakeCombo(Panel2, "ComboBox7", Numbers(1, 6), 234, 296, 40, 24, kEditBlue);
  combos_[8] = MakeCombo(Panel2, "ComboBox8", Numbers(1, 6), 234, 320, 40, 24, kEditBlue);

  // The defaults, before any handler is connected; FormCreate echoes them.
  for (const ControlText& box : DefaultPanelTexts())
    WritePanelText(box.first, QString::fromLatin1(box.second.data(), box.second.size()));

  // Boxes the Tab key passes over.
  for (int n : {13, 14, 15, 16, 17, 18, 19, 20}) edits_[n]->setFocusPolicy(Qt::ClickFocus);

  QWidget* const tabOrder[] = {combos_[1], edits_[1],   edits_[2],  edits_[3],  edits_[4],
                               edits_[5],  edits_[6],   edits_[7],  edits_[8],  edits_[9],
                               edits_[10], edits_[11],  edits_[12], RadioButton1, RadioButton2,
                               combos_[2], combos_[3],  combos_[4], combos_[5], combos_[6],
                               combos_[8], combos_[7],  BitBtn1};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i)
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TForm1::BuildLengthFrame() {
  GroupBox2 = new QGroupBox(Panel2);
  GroupBox2->setObjectName("GroupBox2");
  GroupBox2->setGeometry(16, 48, 329, 169);

  RadioButton2 = new QRadioButton(QStringLiteral("Imperial"), GroupBox2);
  RadioButton2->setObjectName("RadioButton2");
  RadioButton2->setGeometry(8, 16, 81, 17);
  RadioButton2->setChecked(true);
  RadioButton1 = new QRadioButton(QStringLiteral("Metric"), GroupBox2);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->setGeometry(88, 16, 65, 17);
  for (QRadioButton* button : {RadioButton1, RadioButton2}) {
    button->setBackgroundRole(QPalette::Window);
    button->setCursor(Qt::PointingHandCursor);
  }
  SetUnitButtons(RadioButton2, RadioButton1);

  labels_[12] = MakeLabel(GroupBox2, "Label12", "feet", 162, 16);
  labels_[13] = MakeLabel(GroupBox2, "Label13", "inches", 216, 16);
  labels_[14] = MakeLabel(GroupBox2, "Label14", "16ths", 272, 16);
  for (int n : {12, 13, 14}) {
    SetTextColour(labels_[n], kEchoYellow);
    Underline(labels_[n]);
  }

  // Rows: caption label, its y, and the edit boxes with their x; the feet
  // column (x 162) holds only the two heights.
  struct LengthRow {
    const char* label;
    const char* caption;
    int labelY, editY;
    std::array<int, 3> edits;  // edit numbers; 0 for none
    std::array<int, 3> editX;
  };
  const LengthRow rows[] = {
      {"Label2", "Table Centre Hole:", 44, 40, {1, 2, 0}, {218, 274, 0}},
      {"Label3", "Table Height:", 68, 64, {3, 4, 5}, {162, 218, 274}},
      {"Label4", "Seat Height:", 92, 88, {6, 7, 8}, {162, 218, 274}},
      {"Label5", "Seat To Table:", 116, 112, {9, 10, 0}, {218, 274, 0}},
      {"Label6", "Deck Gap Openings:", 140, 136, {11, 12, 0}, {218, 274, 0}},
  };
  for (int r = 0; r < 5; ++r) {
    const LengthRow& row = rows[r];
    labels_[2 + r] = MakeRightAlignedLabel(GroupBox2, row.label, row.caption, 152, row.labelY);
    for (int i = 0; i < 3 && row.edits[i] != 0; ++i) {
      const int n = row.edits[i];
      edits_[n] = MakeEdit(GroupBox2, qPrintable(QStringLiteral("Edit%1").arg(n)), row.editX[i],
                           row.editY, 40, 24);
    }
  }
}

void TForm1::SetPanelText(std::string_view control, const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (control.starts_with("Edit"))
    SetBoxText(findChild<QLineEdit*>(QtText(control)), value);
  else
    WritePanelText(control, value);
}

void TForm1::WritePanelText(std::string_view control, const QString& value) {
  if (control.starts_with("Edit")) {
    findChild<QLineEdit*>(QtText(control))->setText(value);
    return;
  }
  auto* combo = findChild<QComboBox*>(QtText(control));
  const int index = combo->findText(value);
  if (index >= 0) combo->setCurrentIndex(index);
  combo->setEditText(value);
}

}  // namespace tavolux
