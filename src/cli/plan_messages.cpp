#include "cli/plan_messages.h"

#include "measures/escaped_text.h"

namespace tavolux {

void Say(const PlanStreams& streams, std::string_view message) {
  streams.err << EscapedText(message) << "\n";
}

void SayCannotWrite(const PlanStreams& streams, std::string_view path, std::string_view reason) {
  Say(streams, "tavolux-plan: cannot write " + std::string(path) + ": " + std::string(reason));
}

}  // namespace tavolux
