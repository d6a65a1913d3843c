#pragma once
// tavolux-plan --view 3d FILE and --model FILE: the model of the computed
// design, seen from --camera AZIMUTH,ELEVATION (default 30,25), assembled or
// with --exploded, labelled with --labels, as a picture of the client area
// (CW x (CH - 19) pixels, as the other views): .png, .svg or a one-page .pdf
// of that size in points; and the model itself as Wavefront .obj or binary
// .stl (the exploded placement with --exploded).
#include <string_view>

#include "cli/plan_design.h"
#include "cli/plan_messages.h"
#include "cli/plan_options.h"
#include "model/camera.h"

namespace tavolux {

// True for a file name ending in .png, .svg or .pdf (any case): what
// --view 3d writes.
[[nodiscard]] bool IsModelViewFile(std::string_view file);
// True for a file name ending in .obj or .stl (any case).
[[nodiscard]] bool IsModelFile(std::string_view file);

// "AZIMUTH,ELEVATION" in degrees; false when the text is not two numbers.
[[nodiscard]] bool ParseCamera(std::string_view text, Camera& camera);

// Writes every --view 3d picture and --model file for the computed design.
// 0 when all were written; 1 with the reason said when one could not be.
[[nodiscard]] int WriteModelOutputs(const PlanDesign& design, const PlanOptions& options,
                                    const PlanStreams& streams);

}  // namespace tavolux
