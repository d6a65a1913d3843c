#pragma once
// The web page's own files (its HTML, script, style and icon), built into
// the program as Qt resources and read once at start.  Only these names are
// ever answered: no request reaches the file system.
#include <map>
#include <string>

namespace tavolux {

struct PageFile {
  std::string contentType;
  std::string bytes;
};

class PageFiles {
 public:
  // Reads every page file from the program's resources.
  PageFiles();

  // The file a request path names ("/" is the page), or nullptr.
  [[nodiscard]] const PageFile* Find(const std::string& path) const;

 private:
  std::map<std::string, PageFile> files_;
};

}  // namespace tavolux
