#pragma once
// What the close-ups of the joints share (joint_detail_pages.h tells what
// they draw): finding their pieces, their scale, and placing a caption, a
// drawing and its notes together in the flow.
#include <functional>
#include <string>
#include <vector>

#include "book/joint_detail_pages.h"
#include "materials/hardware_list.h"

namespace tavolux {

inline constexpr Rgb kDetailPlateFill{240, 226, 190};
inline constexpr Rgb kDetailSupportFill{205, 232, 205};
inline constexpr Rgb kDetailTableBoardFill{214, 220, 246};
inline constexpr Rgb kDetailSeatBoardFill{242, 214, 214};
inline constexpr Rgb kDetailWhite{255, 255, 255};

// From the window's edge to the first dimension row or column.
inline constexpr double kDetailWindowGapMm = 3.0;
// The room left of a close-up's window.
inline constexpr double kDetailSideRoomMm = 3.0;

// The piece of that kind (and deck position, when not 0); nullptr if none.
[[nodiscard]] const CutPiece* DetailPiece(const CutList& list, PieceKind kind, int position = 0);
[[nodiscard]] const JointFastener* DetailFastener(const std::vector<JointFastener>& fasteners,
                                                  Joint joint);

// "Full size (1:1)", or "Scale 1:N".
[[nodiscard]] std::string DetailScaleText(int scale, const OutputTexts& texts);

class DetailPlacer {
 public:
  DetailPlacer(PageFlow& flow, const JointDetailContext& context);

  // A length in the design's unit display.
  [[nodiscard]] std::string Length(double inches) const;
  // The scale the window, less `cut`, fits the page at with `leftRoomMm`
  // left of it: full size when it fits, else the largest book scale that
  // fits.
  [[nodiscard]] int ScaleFor(const DetailWindow& window, DetailBreak cut = {},
                             double leftRoomMm = kDetailSideRoomMm);
  // The scale of the window, and a break where it would not fit at 1:2 whole:
  // the part of it between x = keepLeft and x = keepRight left out, when
  // that is at least `shortest` inches (2 in).
  struct Fit {
    int scale = 1;
    DetailBreak cut;
  };
  // The scale as the caption states it, with the part a break leaves out.
  [[nodiscard]] std::string ScaleCaption(const Fit& fit) const;
  [[nodiscard]] Fit FitFor(const DetailWindow& window, double keepLeft, double keepRight,
                           double leftRoomMm = kDetailSideRoomMm);
  // The caption, then the drawing `height` dots tall (drawn by `draw` from
  // its top), kept on one page, then the notes.
  void Place(const std::string& caption, int height, const std::function<void(int)>& draw,
             const std::vector<std::string>& notes);

 private:
  PageFlow& flow_;
  const JointDetailContext& context_;
};

[[nodiscard]] JointDetailDrawing DrawGussetDetail(PageFlow& flow, const JointDetailContext& c);
// The gusset joint cut along the corner line through its bolts: the table
// frame's (or the seat frame's) plates, support, bolts, washers and nuts.
[[nodiscard]] JointDetailDrawing DrawGussetSection(PageFlow& flow, const JointDetailContext& c,
                                                   bool table);
// The outermost board of the table ring (or of the seat ring) at its start end.
[[nodiscard]] JointDetailDrawing DrawDeckEndDetail(PageFlow& flow, const JointDetailContext& c,
                                                   bool table);
// The same end cut square to the corner line through its screws.
[[nodiscard]] JointDetailDrawing DrawDeckSection(PageFlow& flow, const JointDetailContext& c,
                                                 bool table);

}  // namespace tavolux
