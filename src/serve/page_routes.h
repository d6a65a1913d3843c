#pragma once
// The paths only the web page asks for, beside the download API:
// /api/texts (page_texts.h), its texts in a language chosen by the
// `language` parameter or the Accept-Language header, and /api/check
// (design_verdict.h), the verdict on a design before the page draws it.
#include <string>

#include "serve/api_request.h"

namespace tavolux {

// The answer for one of the page's paths; `target` is the request's path
// with its query.
[[nodiscard]] ApiAnswer PageRouteAnswer(const std::string& path, const std::string& target,
                                        const std::string& acceptLanguage);

}  // namespace tavolux
