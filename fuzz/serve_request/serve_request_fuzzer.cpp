// Feeds arbitrary requests to the download API's query and body handling:
// the first byte picks a path, the bytes up to the first newline are the
// query text, and the rest, when there is a newline, the POST body (a design
// file).  Every request must end in a run or in a refusal with a status and a
// message, never in a crash, a hang or undefined behaviour; the paths that
// draw nothing (the record, the panel, the design file) are also run, and
// must answer 200 with bytes or 400 with tavolux-plan's message.
#include <array>
#include <cstdlib>
#include <string>

#include "serve/api_request.h"

using namespace tavolux;

namespace {

constexpr std::array<const char*, 8> kPaths = {
    "/api/record",   "/api/panel.json",  "/api/design.tavolux", "/api/sheet.png",
    "/api/book.pdf", "/api/view/3d.svg", "/api/materials.json", "/api/nothing"};

bool RunsWithoutDrawing(const std::string& path) {
  return path == "/api/record" || path == "/api/panel.json" || path == "/api/design.tavolux";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  if (size == 0) return 0;
  const std::string path = kPaths[data[0] % kPaths.size()];
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t newline = rest.find('\n');
  const std::string query = rest.substr(0, newline);
  std::optional<std::string> body;
  if (newline != std::string::npos) body = rest.substr(newline + 1);

  ApiAnswer refusal;
  const std::optional<ApiRun> run = ParseApiRequest(path, ParseQueryText(query), body, refusal);
  if (!run) {
    if ((refusal.status != 400 && refusal.status != 404) || refusal.body.empty()) std::abort();
    return 0;
  }
  if (!IsApiPath(path)) std::abort();
  if (!RunsWithoutDrawing(path)) return 0;
  const ApiAnswer answer = RunApiRequest(*run, body);
  // Every download is named after its design; the panel is no download.
  const bool named = path != "/api/panel.json";
  if (answer.status == 200 && (answer.contentType.empty() || answer.fileName.empty() == named))
    std::abort();
  if (answer.status == 400 && answer.body.empty()) std::abort();
  if (answer.status != 200 && answer.status != 400) std::abort();
  return 0;
}
