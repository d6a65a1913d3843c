#pragma once
// A view drawn again for another window size must draw the same picture and
// change nothing in the window: the same design identity, the same random
// design number, no menu item enabled again.  RecordingHost stands between a
// view's first drawing and the window, passing everything through and keeping
// the answers; ReplayHost gives a later drawing those answers and keeps what
// it sets to itself.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "views/view_host.h"

namespace tavolux {

// The window's answers to one drawing, in the order given.
struct HostAnswers {
  std::vector<std::string> statusTexts;
  std::vector<long long> randoms;
};

class RecordingHost : public ViewHost {
 public:
  RecordingHost(ViewHost& window, HostAnswers& answers) : window_(window), answers_(answers) {}

  std::string StatusText() const override;
  void SetStatusText(const std::string& text) override;
  void SetMenuItemEnabled(std::string_view itemName, bool enabled) override;
  long long FreshRandomBelow(long long bound) override;

 private:
  ViewHost& window_;
  HostAnswers& answers_;
};

class ReplayHost : public ViewHost {
 public:
  explicit ReplayHost(const HostAnswers& answers) : answers_(answers) {}

  // The recorded status texts in turn, then the last one set or recorded.
  std::string StatusText() const override;
  void SetStatusText(const std::string& text) override;
  // Changes no menu.
  void SetMenuItemEnabled(std::string_view itemName, bool enabled) override;
  // The recorded numbers in turn, then 0.
  long long FreshRandomBelow(long long bound) override;

 private:
  const HostAnswers& answers_;
  mutable std::size_t statusTextsRead_ = 0;
  std::size_t randomsRead_ = 0;
  mutable std::string current_;
};

}  // namespace tavolux
