#pragma once

#include "engine/component.h"
#include "engine/signal.h"
#include "platform/http.h"

namespace Tessavon {

/// Fetches single addresses for callers that have no object of their own to wait on.
class Downloader final : public engine::Component {
public:
    using Callback = std::function<void(const platform::HttpResponse&)>;

    /// Makes one when there is none. It ends with its scene, and its downloads with it.
    static Downloader& Instance();
    /// Raised after every download that succeeded.
    static engine::Signal<>& OnNetworkReady();

    /// `callback` gets the response, failed or not.
    static void Download(const std::string& url, Callback callback);
    /// The text on one line and without tabs.
    static std::string CleaunupText(std::string_view text);
};

} // namespace Tessavon
