#pragma once

#include "engine/routine.h"
#include "platform/http.h"

#include <string>

namespace Utilities {

/// Gets `url` into `response`, which must outlive the routine. Stopping the routine abandons the download.
engine::Routine download(std::string url, platform::HttpLimits limits, platform::HttpResponse& response);

} // namespace Utilities
