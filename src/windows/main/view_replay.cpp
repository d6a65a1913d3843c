#include "windows/main/view_replay.h"

namespace tavolux {

std::string RecordingHost::StatusText() const {
  std::string text = window_.StatusText();
  answers_.statusTexts.push_back(text);
  return text;
}

void RecordingHost::SetStatusText(const std::string& text) { window_.SetStatusText(text); }

void RecordingHost::SetMenuItemEnabled(std::string_view itemName, bool enabled) {
  window_.SetMenuItemEnabled(itemName, enabled);
}

long long RecordingHost::FreshRandomBelow(long long bound) {
  const long long number = window_.FreshRandomBelow(bound);
  answers_.randoms.push_back(number);
  return number;
}

std::string ReplayHost::StatusText() const {
  if (statusTextsRead_ < answers_.statusTexts.size())
    current_ = answers_.statusTexts[statusTextsRead_++];
  return current_;
}

void ReplayHost::SetStatusText(const std::string& text) { current_ = text; }

void ReplayHost::SetMenuItemEnabled(std::string_view, bool) {}

long long ReplayHost::FreshRandomBelow(long long) {
  return randomsRead_ < answers_.randoms.size() ? answers_.randoms[randomsRead_++] : 0;
}

}  // namespace tavolux
