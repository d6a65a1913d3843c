#include "serve/serve_options.h"

#include "measures/number_text.h"

namespace tavolux {

namespace {

constexpr int kLargestPort = 65535;
constexpr int kMostThreads = 1024;
constexpr int kMostQueued = 100000;

// HOST:PORT, the host an IPv4 address, a name, or an IPv6 address in
// brackets ("[::1]:8080").
bool ParseListen(const std::string& text, ServeOptions& options) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return false;
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string::npos) {
    return false;
  }
  const std::optional<int> port = ParseInteger(text.substr(colon + 1));
  if (!port || *port < 0 || *port > kLargestPort) return false;
  options.host = host;
  options.port = *port;
  return true;
}

bool ParseCount(const std::string& text, int most, std::size_t& count) {
  const std::optional<int> n = ParseInteger(text);
  if (!n || *n < 1 || *n > most) return false;
  count = static_cast<std::size_t>(*n);
  return true;
}

}  // namespace

ServeOptions ParseServeOptions(const std::vector<std::string>& args, std::string& error) {
  ServeOptions options;
  for (std::size_t i = 0; i < args.size() && error.empty(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg == "--version") {
      options.version = true;
      continue;
    }
    if (arg != "--listen" && arg != "--threads" && arg != "--queue") {
      error = "unknown option '" + arg + "'";
      break;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      break;
    }
    const std::string& value = args[++i];
    if (arg == "--listen" && !ParseListen(value, options))
      error = "--listen needs HOST:PORT, got '" + value + "'";
    else if (arg == "--threads" && !ParseCount(value, kMostThreads, options.threads))
      error = "--threads needs a number from 1 to " + std::to_string(kMostThreads) + ", got '" +
              value + "'";
    else if (arg == "--queue" && !ParseCount(value, kMostQueued, options.queued))
      error = "--queue needs a number from 1 to " + std::to_string(kMostQueued) + ", got '" +
              value + "'";
  }
  return options;
}

std::string ServeUsage() {
  return "usage: tavolux-serve [options]\n"
         "Serves the Tavolux page and its download API (the outputs of tavolux-plan).\n"
         "  --listen HOST:PORT      where to accept connections (default 127.0.0.1:8080;\n"
         "                          port 0 takes a free port)\n"
         "  --threads N             drawing threads (default: one per core)\n"
         "  --queue N               requests that may wait for a drawing thread before\n"
         "                          more are refused with 503 (default 256)\n"
         "  --version               print the program's version\n"
         "  --help                  print this text\n"
         "Once it accepts connections it prints 'listening on http://HOST:PORT/'.\n"
         "SIGTERM or SIGINT stops it after the requests in flight.\n";
}

}  // namespace tavolux
