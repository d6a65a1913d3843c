#pragma once
// The tooltips of the main window: for each panel row (its caption, boxes,
// list and echo) what its value is, its unit and its sensible range; for
// each menu item what it does.  Keyed by the system's object names.  Shown
// in the window's language (ToolTipText, context "ToolTips").
#include <QCoreApplication>
#include <QString>
#include <array>
#include <string>
#include <string_view>

namespace tavolux {

struct ToolTip {
  std::string_view name;  // object name of the control or menu item
  std::string_view tip;
};

// The panel's rows; a row's tip goes to every control of the row.
struct RowToolTip {
  std::array<std::string_view, 6> controls;  // unused places empty
  std::string_view tip;
};

inline constexpr auto kPanelToolTips = std::to_array<RowToolTip>({
    {{"Label1", "ComboBox1"},
     "Number of sides of the table: a whole number from 3 to 15 (8 is an octagon)"},
    {{"Label2", "Edit1", "Edit2", "Label15"},
     "Table centre hole: its width in inches and sixteenths of an inch; 0 to 3 inches is "
     "usual, 1 1/2 inches takes an umbrella pole"},
    {{"Label3", "Edit3", "Edit4", "Edit5", "Label16"},
     "Table height, floor to table top: feet, inches and sixteenths of an inch; about "
     "2 ft 5 1/2 in for adults, 1 ft 10 in for children"},
    {{"Label4", "Edit6", "Edit7", "Edit8", "Label17"},
     "Seat height, floor to seat top: feet, inches and sixteenths of an inch; about "
     "1 ft 5 1/2 in for adults, 1 ft 1 in for children, always below the table top"},
    {{"Label5", "Edit9", "Edit10", "Label18"},
     "Seat to table: the open space between the table top and the seat ring, in inches and "
     "sixteenths of an inch; 3 to 6 inches is usual"},
    {{"Label6", "Edit11", "Edit12", "Label19"},
     "Deck gap openings: the space between deck boards, in inches and sixteenths of an inch; "
     "1/4 to 1/2 inch lets the rain through"},
    {{"Label7", "ComboBox2", "Edit13", "Label20"},
     "Table supports: the lumber size (2 X 2 to 2 X 6, or custom); the design uses its actual "
     "width in inches, 1.5 to 5.5"},
    {{"Label8", "ComboBox3", "Edit14", "Label21"},
     "Seat supports: the lumber size (2 X 3 to 2 X 6, or custom); the design uses its actual "
     "width in inches, 2.5 to 5.5"},
    {{"Label9", "ComboBox4", "Edit15", "Label22"},
     "Legs: the lumber size (2 X 3 to 2 X 6, or custom); the design uses its actual width in "
     "inches, 2.5 to 5.5"},
    {{"Label10", "ComboBox5", "Edit16", "Label23"},
     "Table decking: the board size (2 X 2 to 2 X 12, or custom); the design uses its actual "
     "width in inches, 1.5 to 11.25"},
    {{"Label11", "ComboBox6", "Edit17", "Label24"},
     "Seat decking: the board size (2 X 2 to 2 X 12, or custom); the design uses its actual "
     "width in inches, 1.5 to 11.25"},
    {{"Label28", "Label29", "Label30", "Edit18", "Label31"},
     "Table deck thickness in inches: 1.5 for 2-by boards, 0.75 for 1-by; 0.75 to 2"},
    {{"Label32", "Label33", "Label34", "Edit19", "Label35"},
     "Seat deck thickness in inches: 1.5 for 2-by boards, 0.75 for 1-by; 0.75 to 2"},
    {{"Label36", "Label37", "Label38", "Edit20", "Label39"},
     "Support thickness in inches: 1.5 for 2-by lumber; 1.5 to 3"},
    {{"Label25", "Label26", "ComboBox7"},
     "Table decking amount: the number of boards on each side of the table ring, 1 to 6"},
    {{"ComboBox8"},
     "Seat decking amount: the number of boards on each side of the seat ring, 1 to 6"},
    {{"RadioButton2"}, "Imperial: lengths in feet, inches and sixteenths, areas in square feet"},
    {{"RadioButton1"}, "Metric: lengths in millimetres, areas in square metres"},
    {{"BitBtn4"}, "Compute the design from the panel and draw its layout (Enter)"},
    {{"BitBtn1"}, "Close Tavolux"},
});

inline constexpr auto kMenuToolTips = std::to_array<ToolTip>({
    {"File1", "Design files, plans, printing and exit"},
    {"NewDesign1", "Start again from the panel's default design (Ctrl+N)"},
    {"OpenDesign1", "Open a design file (.tavolux) and draw it (Ctrl+O)"},
    {"RecentDesigns1", "The design files opened or saved last"},
    {"SaveDesign1", "Save the panel's texts in the design file (Ctrl+S)"},
    {"SaveDesignAs1", "Save the panel's texts in a new design file (Ctrl+Shift+S)"},
    {"Undo1", "Undo the last change of the panel (Ctrl+Z)"},
    {"Redo1", "Redo the change last undone (Ctrl+Shift+Z)"},
    {"RestoreLastDesign1", "Start with the design the window last closed with"},
    {"LumberRegion1",
     "The region whose lumber the panel's size lists offer and the buy list buys, at its "
     "lengths and prices"},
    {"DrawPlans1", "Compute the design and draw its construction plan sheet"},
    {"SaveAsBitmap1", "Save the plan sheet of the design as last computed as a bitmap"},
    {"ConvertBitmaptoGIF1", "Convert a bitmap file into a GIF file"},
    {"PrintSetup1", "Choose the printer and the paper"},
    {"Print2", "Compute the design and print its plan sheet (Ctrl+P)"},
    {"ExportPlanBook1", "Compute the design and save its whole plan book as one PDF"},
    {"ExportDxf1", "Compute the design and save every piece at full size as a DXF drawing"},
    {"ExportModel1", "Compute the design and save the assembled table as an OBJ or STL model"},
    {"Exit1", "Close Tavolux"},
    {"Design1", "Show the design panel"},
    {"DrawPlans3", "Compute the design and draw its construction plan sheet"},
    {"PreSettings1", "Eight ready designs, four for adults and four for children"},
    {"N5SidePentagonAdultTable1", "Fill the panel with the five-sided adult table and draw it"},
    {"N6SideHexagonAdultTable1", "Fill the panel with the six-sided adult table and draw it"},
    {"N7SideHeptagonAdultTable1", "Fill the panel with the seven-sided adult table and draw it"},
    {"N8SideOctagonAdultTable1", "Fill the panel with the eight-sided adult table and draw it"},
    {"N1", "Fill the panel with the five-sided children's table and draw it"},
    {"N6SideHexagonChildrensTable1",
     "Fill the panel with the six-sided children's table and draw it"},
    {"N7SideHeptagonChildrensTable1",
     "Fill the panel with the seven-sided children's table and draw it"},
    {"N8SideOctagonChildrensTable1",
     "Fill the panel with the eight-sided children's table and draw it"},
    {"CustomDesignTable1", "Design a table of your own on the panel"},
    {"DesignPanel1", "Show the design panel over the drawing"},
    {"Details1", "The layout and the detail views of the design"},
    {"DesignPanel2", "Show the design panel"},
    {"TableLayout1", "Compute the design and draw the table layout"},
    {"SupportDetail1", "Draw the supports and legs with their bolt holes"},
    {"SeatDetail1", "Draw the seat boards, ring by ring"},
    {"TableTopDetail1", "Draw the table-top boards, ring by ring"},
    {"GussetDetail1", "Draw the gusset plate with its bolt circles"},
    {"ThreeDView1", "Compute the design and show every piece in place in 3D, to turn round"},
    {"Strength1", "Compute the design and show its weight, what tips it and what it holds"},
    {"DrawPlans2", "Compute the design and draw its construction plan sheet"},
    {"Print1", "Compute the design and print its plan sheet"},
    {"Materials1", "Compute the design and list its cuts, lumber to buy and hardware"},
    {"About1", "About Tavolux, the illustration and the notes"},
    {"About2", "About Tavolux"},
    {"Illustration1", "Pictures of a finished table"},
    {"GeneralNotes1", "Angles, checking the cuts and lumber (F1)"},
    {"Angles1", "The two angles of every design"},
    {"DesignersnoteonAssembly1", "The order of assembly"},
    {"NoteonAccuracy1", "Why accurate cuts matter"},
    {"NoteonGussetPlates1", "How to draw a gusset plate"},
    {"NoteonJigs1", "Why no jigs are needed"},
    {"StrangeLookingDesigns1", "When a drawing looks wrong"},
    {"Whatarethedesignlimitations1", "The limits of a design"},
    {"SuggestedMaterials1", "Lumber, plywood and hardware to use"},
});

// The tip in the window's language; as it is when it has no translation.
inline QString ToolTipText(std::string_view tip) {
  return QCoreApplication::translate("ToolTips", std::string(tip).c_str());
}

}  // namespace tavolux
