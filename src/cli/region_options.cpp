#include "cli/region_options.h"

#include <fstream>
#include <sstream>

#include "measures/escaped_text.h"

namespace tavolux {

namespace {

// Largest catalogue file read.
constexpr std::streamsize kLargestCatalogueBytes = 1024 * 1024;

}  // namespace

std::string ApplyRegion(PlanOptions& options, const std::string& region) {
  if (options.catalogue) return "--region and --catalogue are both given";
  const StockCatalogue* catalogue = FindCatalogue(region);
  if (!catalogue) {
    std::string names;
    for (const StockCatalogue& c : ShippedCatalogues()) names += (names.empty() ? "" : ", ") + c.id;
    return "unknown region '" + EscapedText(region) + "' (" + names + ")";
  }
  options.catalogue = std::make_shared<const StockCatalogue>(*catalogue);
  return std::string();
}

std::string ApplyCatalogueFile(PlanOptions& options, const std::string& path,
                               const OutputTexts& texts) {
  if (options.catalogue) return "--region and --catalogue are both given";
  std::ifstream in(path, std::ios::binary);
  std::string text(static_cast<std::size_t>(kLargestCatalogueBytes) + 1, '\0');
  if (in) in.read(text.data(), kLargestCatalogueBytes + 1);
  if (!in && !in.eof()) return "--catalogue cannot read '" + EscapedText(path) + "'";
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (static_cast<std::streamsize>(text.size()) > kLargestCatalogueBytes)
    return "--catalogue '" + EscapedText(path) + "' is larger than 1 MiB";
  std::string problem;
  auto catalogue = ParseStockCatalogue(text, problem, texts);
  if (!catalogue) return "--catalogue '" + EscapedText(path) + "': " + EscapedText(problem);
  options.catalogue = std::make_shared<const StockCatalogue>(std::move(*catalogue));
  return std::string();
}

}  // namespace tavolux
