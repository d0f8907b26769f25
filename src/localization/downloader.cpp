/*
 * Runs single downloads as routines on one shared component. `Download` starts `fetch`, which
 * waits for the response, logs it, raises the signal if it succeeded, and then calls the callback
 * in either case. The signal is kept in a service of the world and not in the component, so its
 * listeners stay connected when the component ends with its scene.
 */
#include "localization/downloader.h"

#include "engine/world.h"
#include "platform/log.h"
#include "utilities/download.h"
#include "utilities/text.h"

#include <fmt/format.h>

namespace Tessavon {
namespace {

struct Shared {
    engine::Ref<Downloader> instance;
    engine::Signal<> networkReady;
};

// Both parameters are taken by value, since the routine goes on after `Download` has returned and
// the caller's string may be gone.
engine::Routine fetch(std::string url, Downloader::Callback callback) {
    platform::HttpResponse response;
    const platform::HttpLimits limits;
    co_await Utilities::download(url, limits, response);
    platform::logInfo(fmt::format("downloaded {}, text: {}, error: {}", url,
                                  Downloader::CleaunupText(response.body), response.error));
    if (!response.failed()) Downloader::OnNetworkReady().emit();
    callback(response);
}

} // namespace

Downloader& Downloader::Instance() {
    auto& instance = engine::world().service<Shared>().instance;
    if (!instance) instance = engine::world().objects.create("Downloader").add<Downloader>();
    return *instance;
}

engine::Signal<>& Downloader::OnNetworkReady() {
    return engine::world().service<Shared>().networkReady;
}

void Downloader::Download(const std::string& url, Callback callback) {
    platform::logInfo("downloading " + url);
    Instance().start(fetch(url, std::move(callback)));
}

std::string Downloader::CleaunupText(std::string_view text) {
    return Utilities::replaceAll(Utilities::replaceAll(text, "\n", " "), "\t", "");
}

} // namespace Tessavon
