// The main window's design files through the fake desktop: saving and
// opening, the window title, bad files, the unsaved-changes question, undo
// and redo, the recent designs and the last design restored at start.
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include "commands/design_file_commands.h"
#include "design/panel_units.h"
#include "files/design_file.h"
#include "window_fixture.h"

namespace tavolux::testing {
namespace {

// Compared exactly, leading spaces included. With a file open, the file name and "[*] - " go in
// front. Qt's windowTitle() returns the "[*]" marker as written, whether or not the window is
// modified, so isWindowModified() is checked separately.
const QString kBaseTitle = "  Tavolux Patio Table Designs   Tuesday,  December 22, 2026";

class DesignFileWindowTest : public WindowTest {
 public:
  void SetUp() override {
    WindowTest::SetUp();
    TestPlatform().desktopFolder = dir.path();
  }

  QString PathOf(const QString& name) const { return dir.path() + "/" + name; }
  // A file that cannot be read gives an empty array, in which indexOf() finds nothing and returns
  // -1, so the content checks fail for a missing file too.
  QByteArray Bytes(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // A design file as tavolux-plan would write it.
  QString WriteDesign(const QString& name, const std::vector<ControlText>& texts,
                      bool imperial = true) const {
    DesignFileContent content;
    // The texts go onto a default-constructed panel in the order given, so a list may name only
    // some boxes, and a later entry for a box replaces an earlier one.
    ApplyTexts(content.panel, texts);
    content.imperialUnits = imperial;
    QString message;
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_TRUE(WriteDesignFile(PathOf(name), content, message)) << message.toStdString();
    return PathOf(name);
  }
  // Queues the path that the next file dialog answers with, so it must come before the command
  // that opens the dialog. Several calls are answered in order.
  void Choose(const QString& path) { TestPlatform().fileAnswers.push_back(path); }
  // Lists the 20 edit boxes and then the 8 combo boxes as the window shows them. TextsOf() uses
  // the same order, so the two lists can be compared entry by entry.
  std::vector<std::string> PanelTexts() const {
    std::vector<std::string> texts;
    for (int n = 1; n <= 20; ++n) texts.push_back(Edit(n)->text().toStdString());
    for (int n = 1; n <= 8; ++n) texts.push_back(Combo(n)->currentText().toStdString());
    return texts;
  }
  std::vector<std::string> TextsOf(const std::vector<ControlText>& boxes) const {
    // The type needs its namespace here, because inside the class the plain name means the member
    // function PanelTexts().
    tavolux::PanelTexts panel;
    ApplyTexts(panel, boxes);
    std::vector<std::string> texts;
    for (int n = 1; n <= 20; ++n) texts.push_back(panel.Text("Edit" + std::to_string(n)));
    for (int n = 1; n <= 8; ++n) texts.push_back(panel.Text("ComboBox" + std::to_string(n)));
    return texts;
  }
  std::vector<QString> Errors() const {
    std::vector<QString> errors;
    for (const auto& m : Messages(FakePlatform::MessageKind::error)) errors.push_back(m.text);
    return errors;
  }

  // Each test gets its own folder, which is removed with its files when the fixture is destroyed.
  QTemporaryDir dir;
};

TEST_F(DesignFileWindowTest, SavedDesignOpensToTheSameDrawingUnderItsName) {
  form->Perform("N6SideHexagonAdultTable1");
  const QString path = PathOf("hexagon.tavolux");
  Choose(path);
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(TestPlatform().fileDialogs.size(), 1u);
  const FileDialogOptions& dialog = TestPlatform().fileDialogs[0].options;
  EXPECT_TRUE(TestPlatform().fileDialogs[0].save);
  EXPECT_EQ(dialog.filter, "Tavolux Designs (*.tavolux)");
  EXPECT_EQ(dialog.defaultSuffix, "tavolux");
  EXPECT_EQ(dialog.initialFolder, dir.path());
  EXPECT_EQ(dialog.suggestedName, "6 Side Hexagon Adult Table.tavolux");
  EXPECT_TRUE(dialog.confirmOverwrite);
  // The window writes what tavolux-plan writes for the same texts.
  EXPECT_EQ(Bytes(path), Bytes(WriteDesign("plan.tavolux", PresetPanelTexts(kPresetDesigns[1]))));
  EXPECT_EQ(form->windowTitle(), "hexagon.tavolux[*] - " + kBaseTitle);
  EXPECT_FALSE(form->isWindowModified());

  // A second save goes to the same file without a dialog.
  TypeInto(Edit(3), "3");
  EXPECT_TRUE(form->isWindowModified());
  form->Perform("SaveDesign1");
  EXPECT_EQ(TestPlatform().fileDialogs.size(), 1u);
  EXPECT_NE(Bytes(path).indexOf("\"Edit3\": \"3\""), -1);
  EXPECT_FALSE(form->isWindowModified());

  QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(PanelTexts(), TextsOf(DefaultPanelTexts()));
  EXPECT_EQ(form->windowTitle(), kBaseTitle);
  EXPECT_EQ(Status(), "Tavolux Patio Table Designs");
  EXPECT_TRUE(Item("N8SideOctagonAdultTable1")->isChecked());
  EXPECT_TRUE(Panel()->isVisible());

  // Opening the preset's own file draws it as the preset.
  const QString preset = WriteDesign("heptagon.tavolux", PresetPanelTexts(kPresetDesigns[2]));
  Choose(preset);
  QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(TestPlatform().fileDialogs.size(), 2u);
  EXPECT_FALSE(TestPlatform().fileDialogs[1].save);
  EXPECT_EQ(TestPlatform().fileDialogs[1].options.filter, "Tavolux Designs (*.tavolux)");
  EXPECT_EQ(PanelTexts(), TextsOf(PresetPanelTexts(kPresetDesigns[2])));
  EXPECT_TRUE(Item("N7SideHeptagonAdultTable1")->isChecked());
  EXPECT_EQ(Status(), "Heptagon Adult Table");
  EXPECT_EQ(form->State().designTitle, "7 Side Heptagon Adult Table");
  EXPECT_EQ(form->State().design.sideCount, 7);
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_EQ(form->windowTitle(), "heptagon.tavolux[*] - " + kBaseTitle);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DesignFileWindowTest, ACustomMetricDesignOpensAsTheDesignButtonDrawsIt) {
  auto texts = DefaultPanelTexts();
  texts.insert(
      texts.end(),
      {{"ComboBox1", "20"}, {"ComboBox5", "custom"}, {"Edit16", "6.125"}, {"Edit4", " 5 "}});
  form->OpenDesignAtStart(WriteDesign("custom.tavolux", texts, false));
  // The Design command's side rule, then the layout of the panel's texts.
  ASSERT_EQ(Messages(FakePlatform::MessageKind::information).size(), 1u);
  EXPECT_EQ(Combo(1)->currentText(), "15");
  EXPECT_EQ(form->State().design.sideCount, 15);
  EXPECT_DOUBLE_EQ(form->State().design.tableDeckBoardWidth, 6.125 / 12);
  EXPECT_FALSE(form->State().imperialUnits);
  EXPECT_TRUE(Find<QRadioButton>("RadioButton1")->isChecked());
  // Shown in millimetres (2 ft 5 in 8/16 and 6 1/8 in), and back in inches
  // as the file has them.
  EXPECT_EQ(Edit(3)->text(), "749.3");
  EXPECT_TRUE(Edit(4)->isHidden());
  EXPECT_EQ(Edit(16)->text(), "155.575");
  EXPECT_FALSE(Edit(16)->isHidden());
  EXPECT_TRUE(Combo(5)->isHidden());
  EXPECT_TRUE(Item("CustomDesignTable1")->isChecked());
  EXPECT_EQ(form->State().designTitle, "15 Side Patio Table");
  EXPECT_EQ(form->DesignPath(), dir.path() + "/custom.tavolux");
  QTest::mouseClick(Find<QRadioButton>("RadioButton2"), Qt::LeftButton);
  EXPECT_EQ(Edit(4)->text(), " 5 ");
  EXPECT_EQ(Edit(16)->text(), "6.125");
}

// The panel's boxes are feet, inches and sixteenths: a file written with its
// texts in millimetres (tavolux-plan --input mm) opens as the same lengths in
// inches, as the preset they are, and the wood it names is written back.
TEST_F(DesignFileWindowTest, AMillimetreFileWithAWoodOpensInInchesAndKeepsItsWood) {
  DesignFileContent content;
  ApplyTexts(content.panel, PresetPanelTexts(kPresetDesigns[1]));
  content.panel = MillimetrePanel(content.panel);
  content.textUnits = TextUnits::millimetres;
  content.species = "White oak";
  const QString path = PathOf("hexagon-mm.tavolux");
  QString message;
  ASSERT_TRUE(WriteDesignFile(path, content, message)) << message.toStdString();
  form->OpenDesignAtStart(path);
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(PanelTexts(), TextsOf(PresetPanelTexts(kPresetDesigns[1])));
  EXPECT_TRUE(Item("N6SideHexagonAdultTable1")->isChecked());
  EXPECT_EQ(form->State().designTitle, kPresetDesigns[1].title);
  form->Perform("SaveDesign1");
  EXPECT_TRUE(TestPlatform().fileDialogs.empty());
  const QByteArray saved = Bytes(path);
  EXPECT_NE(saved.indexOf("\"species\": \"White oak\""), -1) << saved.toStdString();
  EXPECT_NE(saved.indexOf("\"preset\": \"6 Side Hexagon Adult Table\""), -1);
}

// A new design's file is named for the design, not for the view last drawn.
TEST_F(DesignFileWindowTest, TheSaveDialogNamesTheDesignAfterADetailView) {
  form->Perform("N6SideHexagonAdultTable1");
  form->Perform("GussetDetail1");
  EXPECT_EQ(Status(), "Gusset Detail");
  form->Perform("SaveDesignAs1");
  ASSERT_EQ(TestPlatform().fileDialogs.size(), 1u);
  EXPECT_EQ(TestPlatform().fileDialogs[0].options.suggestedName,
            "6 Side Hexagon Adult Table.tavolux");
}

TEST_F(DesignFileWindowTest, BadFilesShowTheirMessageAndChangeNothing) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* problem;
  };
  const Case cases[] = {
      {"text.tavolux", "8 sides", "is not JSON: illegal value at line 1, column 2."},
      {"newer.tavolux", DesignFileBytes({}).replace("\"version\": 1", "\"version\": 7"),
       "was written by a newer Tavolux (format version 7; this one reads version 3)."},
      {"missing.tavolux", QByteArray(), nullptr},
  };
  TypeInto(Edit(3), "3");
  const auto before = PanelTexts();
  const int steps = form->History().count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform().messages.clear();
    const QString path = PathOf(c.name);
    if (c.problem) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    TestPlatform().saveChoices.push_back(SaveChoice::discard);
    Choose(path);
    form->Perform("OpenDesign1");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0],
              "The design file \"" + path + "\" " +
                  (c.problem ? c.problem : "cannot be read: No such file or directory."));
    EXPECT_EQ(PanelTexts(), before);
    EXPECT_EQ(form->History().count(), steps);
    EXPECT_EQ(form->windowTitle(), kBaseTitle);
    EXPECT_TRUE(form->DesignPath().isEmpty());
  }
}

// Open on a named pipe does not wait for a writer: it is refused at once.
TEST_F(DesignFileWindowTest, ANamedPipeIsRefusedAtOnce) {
  const QString path = PathOf("pipe.tavolux");
  ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  Choose(path);
  form->Perform("OpenDesign1");
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], "The design file \"" + path +
                             "\" cannot be read: it is a named pipe, not a regular file.");
  EXPECT_TRUE(form->DesignPath().isEmpty());
}

TEST_F(DesignFileWindowTest, UnsavedChangesAreAskedAboutBeforeClosingOrOpening) {
  // Nothing changed: no question.
  form->Perform("NewDesign1");
  EXPECT_TRUE(TestPlatform().saveQuestions.empty());

  TypeInto(Edit(5), "9");
  // Assigning replaces what is left in the queue, so each part of the test begins with exactly one
  // answer.
  TestPlatform().saveChoices = {SaveChoice::cancel};
  form->Perform("OpenDesign1");
  EXPECT_EQ(TestPlatform().saveQuestions.size(), 1u);
  EXPECT_TRUE(TestPlatform().fileDialogs.empty());  // cancelled before the dialog
  EXPECT_EQ(Edit(5)->text(), "9");

  TestPlatform().saveChoices = {SaveChoice::cancel};
  form->close();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(TestPlatform().saveQuestions.back(),
            "The design has changes that are not saved. Save them first?");

  // Save, but the save dialog cancelled: the window stays.
  TestPlatform().saveChoices = {SaveChoice::save};
  form->close();
  EXPECT_TRUE(form->isVisible());

  // Save into a file, then the window closes.
  const QString path = PathOf("kept.tavolux");
  TestPlatform().saveChoices = {SaveChoice::save};
  Choose(path);
  form->close();
  EXPECT_FALSE(form->isVisible());
  // The edited value is in the file, so the save finished before the window closed.
  EXPECT_NE(Bytes(path).indexOf("\"Edit5\": \"9\""), -1);
}

TEST_F(DesignFileWindowTest, UndoAndRedoStepThroughEditsPresetsAndNewDesign) {
  const auto start = PanelTexts();
  const std::string startEcho = Text(16);
  TypeInto(Edit(3), "34");  // one box's typing is one step
  TypeInto(Edit(9), "5");
  form->Perform("N5SidePentagonAdultTable1");  // a preset is one step
  const auto pentagon = PanelTexts();
  form->Perform("NewDesign1");
  // The four steps are the typing in Edit3, the typing in Edit9, the preset and New Design. The
  // "34" was two keystrokes but counts once.
  EXPECT_EQ(form->History().count(), 4);
  EXPECT_TRUE(form->MenuItemEnabled("Undo1"));
  EXPECT_FALSE(form->MenuItemEnabled("Redo1"));

  form->Perform("Undo1");
  EXPECT_EQ(PanelTexts(), pentagon);
  EXPECT_TRUE(Item("N5SidePentagonAdultTable1")->isChecked());
  // This takes back the whole preset at once: both typed values return, the side count goes from 5
  // back to 8, and the tick moves back to the custom item.
  form->Perform("Undo1");
  EXPECT_EQ(Edit(3)->text(), "34");
  EXPECT_EQ(Edit(9)->text(), "5");
  EXPECT_EQ(Combo(1)->currentText(), "8");
  EXPECT_TRUE(Item("CustomDesignTable1")->isChecked());
  form->Perform("Undo1");
  EXPECT_EQ(Edit(9)->text(), "4");
  // The keys work as the items do while the focus is outside the boxes.
  form->setFocus();
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(PanelTexts(), start);
  // The echo text beside the boxes is not part of the stored panel texts, so this checks that
  // undoing also refreshes what is derived from them.
  EXPECT_EQ(Text(16), startEcho);
  EXPECT_FALSE(form->MenuItemEnabled("Undo1"));

  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Edit(3)->text(), "34");
  // The shortcut redid the typing in Edit3. These two redo the typing in Edit9 and the preset,
  // which brings back the pentagon's panel; New Design remains undone.
  form->Perform("Redo1");
  form->Perform("Redo1");
  EXPECT_EQ(PanelTexts(), pentagon);
  // A new edit drops what could be redone.
  TypeInto(Edit(7), "6");
  EXPECT_FALSE(form->MenuItemEnabled("Redo1"));
}

TEST_F(DesignFileWindowTest, RecentDesignsListsTheLastFilesAndOpensThem) {
  const QString first = WriteDesign("first.tavolux", PresetPanelTexts(kPresetDesigns[0]));
  const QString second = WriteDesign("second.tavolux", PresetPanelTexts(kPresetDesigns[4]));
  const QString gone = WriteDesign("gone.tavolux", DefaultPanelTexts());
  for (const QString& path : {gone, first, second}) {
    Choose(path);
    form->Perform("OpenDesign1");
  }
  QFile::remove(gone);
  form->Perform("RecentDesigns1");
  QMenu* recent = Find<QMenu>("RecentDesigns1");
  QStringList captions;
  for (QAction* item : recent->actions()) captions << item->text();
  EXPECT_EQ(captions, QStringList({"&1 second.tavolux", "&2 first.tavolux", "&3 gone.tavolux"}));

  recent->actions()[1]->trigger();
  EXPECT_EQ(form->DesignPath(), first);
  EXPECT_TRUE(Item("N5SidePentagonAdultTable1")->isChecked());

  // A design that is gone is said so and leaves the list.
  form->Perform("RecentDesigns1");
  Find<QMenu>("RecentDesigns1")->actions()[2]->trigger();
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(form->DesignPath(), first);
  form->Perform("RecentDesigns1");
  EXPECT_EQ(Find<QMenu>("RecentDesigns1")->actions().size(), 2);
  // The open dialog starts where it last was.
  TestPlatform().fileAnswers = {std::nullopt};
  form->Perform("OpenDesign1");
  EXPECT_EQ(TestPlatform().fileDialogs.back().options.initialFolder, dir.path());
  // All of it is kept in the platform's settings, under the keys the user's
  // configuration file has always had.
  const RecordedSettings& kept = TestPlatform().settings;
  EXPECT_EQ(kept.Value("designs/recent", {}).toStringList(), QStringList({first, second}));
  EXPECT_EQ(kept.Value("designs/openFolder", {}).toString(), dir.path());
}

TEST_F(DesignFileWindowTest, LastDesignIsRestoredAtStartOnlyWhenAskedFor) {
  EXPECT_FALSE(Item("RestoreLastDesign1")->isChecked());
  TypeInto(Edit(3), "3");
  form->close();
  auto again = std::make_unique<MainWindow>(TestPlatform());
  EXPECT_EQ(again->findChild<QLineEdit*>("Edit3")->text(), "2");

  again->findChild<QAction*>("RestoreLastDesign1")->trigger();
  again->findChild<QLineEdit*>("Edit7")->setText("9");
  again->findChild<QRadioButton*>("RadioButton1")->click();
  again->close();
  EXPECT_TRUE(TestPlatform().settings.Value("start/restoreLastDesign", false).toBool());
  EXPECT_FALSE(TestPlatform().settings.Value("start/lastDesign", {}).toByteArray().isEmpty());
  auto restored = std::make_unique<MainWindow>(TestPlatform());
  EXPECT_TRUE(restored->findChild<QAction*>("RestoreLastDesign1")->isChecked());
  // Kept in the millimetres shown: 1 ft 9 in 8/16.
  EXPECT_EQ(restored->findChild<QLineEdit*>("Edit6")->text(), "546.1");
  EXPECT_FALSE(restored->State().imperialUnits);
  EXPECT_TRUE(restored->findChild<QRadioButton*>("RadioButton1")->isChecked());
  EXPECT_EQ(restored->windowTitle(), kBaseTitle);
  EXPECT_TRUE(restored->History().isClean());
}

}  // namespace
}  // namespace tavolux::testing
