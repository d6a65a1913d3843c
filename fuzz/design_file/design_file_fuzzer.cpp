// Feeds arbitrary bytes to the design file reader: every input must end in a
// design or in a refusal with a message, never in a crash, a hang or undefined
// behaviour.  A design that is read must write back to bytes that read to the
// same design and write to the same bytes again.
#include <cstdlib>

#include "files/design_file.h"

using namespace tavolux;

namespace {

bool SamePanel(const PanelTexts& a, const PanelTexts& b) {
  for (std::string_view control : kCapturedControls)
    if (a.Text(control) != b.Text(control)) return false;
  for (std::string_view control : kLumberControls)
    if (a.Text(control) != b.Text(control)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QString problem;
  auto content = ParseDesignFile(bytes, problem);
  if (!content) {
    if (problem.isEmpty()) std::abort();
    return 0;
  }
  const QByteArray written = DesignFileBytes(*content);
  auto again = ParseDesignFile(written, problem);
  if (!again || !SamePanel(again->panel, content->panel) ||
      again->imperialUnits != content->imperialUnits || again->note != content->note ||
      again->preset != content->preset || DesignFileBytes(*again) != written)
    std::abort();
  return 0;
}
