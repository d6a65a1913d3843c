#pragma once
// The main window as the benchmarked views see it: the octagon's status text,
// and nothing shown or enabled.
#include <string>
#include <string_view>

#include "views/view_host.h"

namespace tavolux::bench {

class QuietViewHost : public ViewHost {
 public:
  std::string StatusText() const override { return "Octagon Adult Table"; }
  void SetStatusText(const std::string&) override {}
  void SetMenuItemEnabled(std::string_view, bool) override {}
  long long FreshRandomBelow(long long) override { return 0; }
};

}  // namespace tavolux::bench
