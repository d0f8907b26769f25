#include "utilities/download.h"

namespace Utilities {

engine::Routine download(std::string url, platform::HttpLimits limits, platform::HttpResponse& response) {
    const platform::HttpGet request(std::move(url), limits);
    while (!request.isDone())
        co_await engine::nextFrame();
    response = request.response();
}

} // namespace Utilities
