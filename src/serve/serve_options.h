#pragma once
// The command line of tavolux-serve.
#include <cstddef>
#include <string>
#include <vector>

namespace tavolux {

struct ServeOptions {
  std::string host = "127.0.0.1";  // --listen HOST:PORT
  int port = 8080;                 // 0: a free port
  std::size_t threads = 0;         // --threads N, drawing threads (0: one per core)
  std::size_t queued = 256;        // --queue N, requests waiting for a drawing thread
  bool help = false;               // --help
  bool version = false;            // --version
};

// Parses the arguments (without the program name); on a usage error returns
// the problem, one line, in `error`.
[[nodiscard]] ServeOptions ParseServeOptions(const std::vector<std::string>& args,
                                             std::string& error);

// The whole usage (--help).
[[nodiscard]] std::string ServeUsage();

}  // namespace tavolux
