// The menu bar MainMenu1: every item with its object name, caption, initial
// state and handler, each handler connected through the handler guard.  Ticks
// are set by the handlers themselves; items carry no shortcut keys.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include "assets/asset_paths.h"
#include "windows/main/menu_bar_style.h"

#include "windows/main/help_notes.h"
#include "windows/main/main_window.h"
#include "windows/main/qt_text.h"
#include "platform/handler_guard.h"

namespace tavolux {

namespace {

template <typename Owner>
QAction* AddItem(Owner* owner, std::string_view name, std::string_view caption) {
  QAction* item = owner->addAction(QtText(caption));
  item->setObjectName(QtText(name));
  return item;
}

QAction* AddSeparator(QMenu* menu, const char* name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  return separator;
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

}  // namespace

void TForm1::BuildMainMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");

  File1 = AddMenu(bar, "File1", "&File");
  DrawPlans1 = AddItem(File1, "DrawPlans1", "Draw Plans");
  N5 = AddSeparator(File1, "N5");
  SaveAsBitmap1 = AddItem(File1, "SaveAsBitmap1", "Save &As Bitmap");
  ConvertBitmaptoGIF1 = AddItem(File1, "ConvertBitmaptoGIF1", "Convert Bitmap to GIF");
  AddSeparator(File1, "N10");
  PrintSetup1 = AddItem(File1, "PrintSetup1", "Print &Setup");
  Print2 = AddItem(File1, "Print2", "&Print");
  AddSeparator(File1, "N8");
  Exit1 = AddItem(File1, "Exit1", "E&xit");

  Design1 = AddItem(bar, "Design1", "Design Form");
  DrawPlans3 = AddItem(bar, "DrawPlans3", "Draw Plans");

  PreSettings1 = AddMenu(bar, "PreSettings1", "Pre-&Settings");
  for (std::size_t i = 0; i < kPresetDesigns.size(); ++i) {
    if (i > 0 && kPresetDesigns[i].adult != kPresetDesigns[i - 1].adult)
      AddSeparator(PreSettings1, "N2");  // the children's tables below the adults'

    presetItems_[i] = AddItem(PreSettings1, kPresetDesigns[i].menuItem, kPresetDesigns[i].caption);
  }
  AddSeparator(PreSettings1, "N7");
  CustomDesignTable1 = AddItem(PreSettings1, "CustomDesignTable1", "Custom Design Table");

  DesignPanel1 = AddItem(bar, "DesignPanel1", "Design Panel");

  Details1 = AddMenu(bar, "Details1", "&Details");
  DesignPanel2 = AddItem(Details1, "DesignPanel2", "Design Form");
  TableLayout1 = AddItem(Details1, "TableLayout1", "Table Layout");
  SupportDetail1 = AddItem(Details1, "SupportDetail1", "Support Detail");
  SeatDetail1 = AddItem(Details1, "SeatDetail1", "Seat Detail");
  TableTopDetail1 = AddItem(Details1, "TableTopDetail1", "Table Top Detail");
  GussetDetail1 = AddItem(Details1, "GussetDetail1", "Gusset Detail");
  AddSeparator(Details1, "N11");
  DrawPlans2 = AddItem(Details1, "DrawPlans2", "Draw Plans");

  Print1 = AddItem(bar, "Print1", "&Print");

  About1 = AddMenu(bar, "About1", "&Help");
  About2 = AddItem(About1, "About2", "&About");
  AddSeparator(About1, "N9");
  Illustration1 = AddItem(About1, "Illustration1", "Illustration");
  AddSeparator(About1, "N3");
  for (const HelpNote& note : kHelpNotes) {
    if (note.menuItem == "StrangeLookingDesigns1") AddSeparator(About1, "N4");
    if (note.menuItem == "SuggestedMaterials1") AddSeparator(About1, "N6");
    QAction* item = AddItem(About1, note.menuItem, note.caption);
    connect(item, &QAction::triggered, this,
            Guarded(platform_, [this, &note] { ShowHelpNote(note.menuItem); }));
  }

  // Pictures beside the captions.
  const std::pair<QAction*, const char*> pictures[] = {
      {File1->menuAction(), assets::kFileMenuGlyph},
      {DrawPlans1, assets::kDrawPlansMenuGlyph},
      {SaveAsBitmap1, assets::kSaveAsBitmapMenuGlyph},
      {ConvertBitmaptoGIF1, assets::kConvertToGifMenuGlyph},
      {PrintSetup1, assets::kPrintSetupMenuGlyph},
      {Print2, assets::kPrintMenuGlyph},
      {Exit1, assets::kExitMenuGlyph},
      {Design1, assets::kDesignFormMenuGlyph},
      {DrawPlans3, assets::kDrawPlansMenuGlyph},
      {PreSettings1->menuAction(), assets::kPreSettingsMenuGlyph},
      {DesignPanel1, assets::kDesignPanelMenuGlyph},
      {Details1->menuAction(), assets::kDetailsMenuGlyph},
      {Print1, assets::kPrintMenuGlyph},
      {About1->menuAction(), assets::kHelpMenuGlyph},
  };
  for (const auto& [item, picture] : pictures) item->setIcon(QIcon(QString::fromLatin1(picture)));
  bar->setStyle(new MenuBarStyle(bar));

  // Tick groups: the views and the presets.
  for (QAction* item : {DesignPanel2, TableLayout1, SupportDetail1, SeatDetail1, TableTopDetail1,
                        GussetDetail1, CustomDesignTable1})
    item->setCheckable(true);
  for (QAction* item : presetItems_) item->setCheckable(true);
  TableLayout1->setChecked(true);
  PresetItem(kOctagonAdultPreset)->setChecked(true);

  // Initial states.
  for (const char* item : {"DrawPlans1", "SaveAsBitmap1", "Print2", "DrawPlans3", "DesignPanel1",
                           "Details1", "TableLayout1", "SupportDetail1", "SeatDetail1",
                           "TableTopDetail1", "GussetDetail1", "Print1"})
    SetMenuItemEnabled(item, false);
  DrawPlans1->setVisible(false);
  N5->setVisible(false);

  // Handlers.
  using Command = void (TForm1::*)();
  const std::pair<QAction*, Command> commands[] = {
      {DrawPlans1, &TForm1::DrawPlans1Click},
      {SaveAsBitmap1, &TForm1::SaveAsBitmap1Click},
      {ConvertBitmaptoGIF1, &TForm1::ConvertBitmaptoGIF1Click},
      {PrintSetup1, &TForm1::PrintSetup1Click},
      {Print2, &TForm1::Print2Click},
      {Exit1, &TForm1::Exit1Click},
      {Design1, &TForm1::DesignPanel2Click},
      {DrawPlans3, &TForm1::DrawPlans3Click},
      {presetItems_[0], &TForm1::N5SidePentagonAdultTable1Click},
      {presetItems_[1], &TForm1::N6SideHexagonAdultTable1Click},
      {presetItems_[2], &TForm1::N7SideHeptagonAdultTable1Click},
      {presetItems_[3], &TForm1::N8SideOctagonAdultTable1Click},
      {presetItems_[4], &TForm1::N1Click},
      {presetItems_[5], &TForm1::N6SideHexagonChildrensTable1Click},
      {presetItems_[6], &TForm1::N7SideHeptagonChildrensTable1Click},
      {presetItems_[7], &TForm1::N8SideOctagonChildrensTable1Click},
      {CustomDesignTable1, &TForm1::CustomDesignTable1Click},
      {DesignPanel1, &TForm1::DesignPanel1Click},
      {DesignPanel2, &TForm1::DesignPanel2Click},
      {TableLayout1, &TForm1::TableLayout1Click},
      {SupportDetail1, &TForm1::SupportDetail1Click},
      {SeatDetail1, &TForm1::SeatDetail1Click},
      {TableTopDetail1, &TForm1::TableTopDetail1Click},
      {GussetDetail1, &TForm1::GussetDetail1Click},
      {DrawPlans2, &TForm1::DrawPlans1Click},
      {Print1, &TForm1::Print2Click},
      {About2, &TForm1::About2Click},
      {Illustration1, &TForm1::Illustration1Click},
  };
  for (const auto& [item, command] : commands)
    connect(item, &QAction::triggered, this, Guarded(platform_, this, command));
  connect(PreSettings1, &QMenu::aboutToShow, this,
          Guarded(platform_, this, &TForm1::PreSettings1Click));
  connect(About1, &QMenu::aboutToShow, this, Guarded(platform_, this, &TForm1::About1Click));
}

}  // namespace tavolux
