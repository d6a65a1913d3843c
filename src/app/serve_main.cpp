// tavolux-serve: the Tavolux page and the outputs of tavolux-plan over HTTP.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/plan_gui.h"
#include "serve/http_server.h"
#include "serve/serve_options.h"

int main(int argc, char** argv) {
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
