#pragma once
// The status bar and menu of a window that is not there: what tavolux-plan's
// drawings ask of their host.  Its fresh random numbers are the one source of
// a custom design's number in tavolux-plan.
#include <set>
#include <string>
#include <string_view>

#include "views/view_host.h"

namespace tavolux {

class PlanViewHost : public ViewHost {
 public:
  explicit PlanViewHost(std::string status) : status_(std::move(status)) {}

  std::string StatusText() const override { return status_; }
  void SetStatusText(const std::string& text) override { status_ = text; }
  void SetMenuItemEnabled(std::string_view item, bool enabled) override;
  // A number from the system's random source, safe to draw from any thread.
  long long FreshRandomBelow(long long bound) override;

 private:
  std::string status_;
  std::set<std::string, std::less<>> enabled_;
};

}  // namespace tavolux
