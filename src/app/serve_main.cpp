// tavolux-serve: the Tavolux page and the outputs of tavolux-plan over HTTP.
#include <QHashFunctions>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/plan_gui.h"
#include "serve/http_server.h"
#include "serve/serve_options.h"

int main(int argc, char** argv) {
  // Qt's PDF writer embeds a document's fonts in the order of a Qt hash table,
  // which follows the hash seed: with tavolux-plan's fixed seed, the server's
  // PDFs are tavolux-plan's, byte for byte.  The only hash tables a client's
  // texts reach, the text measures' caches, are bounded in size, so keys made
  // to collide under the known seed cost a bounded search at most.
  QHashSeed::setDeterministicGlobalSeed();
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string problem;
  const tavolux::ServeOptions options = tavolux::ParseServeOptions(args, problem);
  if (!problem.empty()) {
    std::cerr << "tavolux-serve: " << problem << "\ntry 'tavolux-serve --help'\n";
    return 2;
  }
  if (options.help) {
    std::cout << tavolux::ServeUsage();
    return 0;
  }
  if (options.version) {
    std::cout << "tavolux-serve " << TAVOLUX_VERSION << "\n";
    return 0;
  }
  const tavolux::PlanGui gui;
  return tavolux::ServeUntilStopped(options, std::cout, std::cerr);
}
