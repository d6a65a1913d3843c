#pragma once
// tavolux-serve's HTTP side: the routes from a request to the page's files,
// the download API (api_request.h) and /healthz; the limits every request
// meets; the headers every answer carries; and a graceful stop.
//
// Limits: a body over 1 MiB is refused with 413 and a URL over 8 KiB with
// 414 (both by the HTTP library); a request with a method other than GET,
// HEAD or POST gets 405; a path that is none of the page's files, API paths
// or /healthz gets 404; a request that finds every drawing thread busy and
// the queue full gets 503 with Retry-After.  Reads time out after a few
// seconds, and many more connections are served than there are drawing
// threads, so idle or slow clients hold no drawing thread.  A request that
// waited for a drawing thread is not drawn when its client has closed the
// connection meanwhile.  A POST that sends no Content-Length has an empty
// design file, refused as tavolux-plan refuses one.
//
// Headers: every answer has X-Content-Type-Options: nosniff and the page's
// Content-Security-Policy (default-src 'self'); an API answer has its
// Content-Type and a Content-Disposition with a file name made from the
// design's title.
#include <ostream>

#include "serve/serve_options.h"

namespace tavolux {

// Serves until SIGTERM or SIGINT, which stop it once the requests in flight
// are answered; prints "listening on http://HOST:PORT/" on `out` once it
// accepts connections.  The offscreen GUI must be started.  Returns the exit
// status: 0 after a stop, 1 when it cannot listen.
[[nodiscard]] int ServeUntilStopped(const ServeOptions& options, std::ostream& out,
                                    std::ostream& err);

}  // namespace tavolux
