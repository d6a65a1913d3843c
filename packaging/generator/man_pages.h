#pragma once
// A manual page from its hand-written source and the program's own lists:
// the source's @OPTIONS@ line becomes one tagged paragraph an option (its
// other names beside it), @CONTROLS@ one a panel control of --set, and
// @VERSION@ the version.
#include <string>
#include <string_view>
#include <vector>

#include "generator/completion_words.h"

namespace tavolux::completion {

struct ManControl {
  std::string name;  // "Edit3"
  std::string text;  // "table height, feet"
};

[[nodiscard]] std::string ManPage(std::string_view source,
                                  const std::vector<CompletedOption>& options,
                                  const std::vector<ManControl>& controls,
                                  std::string_view version);

}  // namespace tavolux::completion
