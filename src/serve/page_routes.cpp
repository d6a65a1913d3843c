#include "serve/page_routes.h"

#include "serve/design_verdict.h"
#include "serve/page_texts.h"

namespace tavolux {

ApiAnswer PageRouteAnswer(const std::string& path, const std::string& target,
                          const std::string& acceptLanguage) {
  const std::size_t mark = target.find('?');
  const QueryParameters query =
      ParseQueryText(mark == std::string::npos ? "" : target.substr(mark + 1));
  if (path == "/api/check") return DesignVerdictAnswer(query, std::nullopt);
  std::string language;
  for (const auto& [name, value] : query)
    if (name == "language") language = value;
  return {200, "application/json", "", PageTextsJson(RequestLanguage(language, acceptLanguage))};
}

}  // namespace tavolux
