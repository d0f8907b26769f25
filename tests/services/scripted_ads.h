/*
 * Scripted ads and networks that store what they are asked and answer only through the stored
 * loader or listener. The fixture puts one network in each of the two client slots before the test
 * body runs, so components added there find them.
 */
#pragma once

#include "services/ads/ad_client.h"
#include "services/services_fixture.h"

namespace Tessavon {

struct ScriptedAd final : FullScreenAd {
    AdListener* listener = nullptr; ///< Set while it is shown.
    bool showable = true;

    std::string description() const override { return "scripted"; }
    bool canShow() const override { return showable; }
    void show(AdListener& to) override { listener = &to; }
};

/// A network that answers only when the test says so.
struct ScriptedNetwork final : AdClient {
    Started started;
    // Empty until setConsent() is called, which tells a missing answer from a refusal.
    std::optional<bool> consent;
    std::vector<AdLoader<FullScreenAd>> loads;
    std::vector<AdLoader<NativeAd>> nativeLoads;
    std::vector<double> loadTimes;
    bool failing = false;

    void start(Started whenStarted) override { started = std::move(whenStarted); }
    void setConsent(bool given) override { consent = given; }
    void load(AdFormat /*format*/, const AdLoader<FullScreenAd>& loader) override {
        // Comes before the loader is stored: a failing load still leaves its time, but nothing to
        // answer.
        noteLoad();
        loads.push_back(loader);
    }
    void loadNative(const AdLoader<NativeAd>& loader) override {
        noteLoad();
        nativeLoads.push_back(loader);
    }

    /// Answers the last load.
    std::shared_ptr<ScriptedAd> fill() {
        auto ad = std::make_shared<ScriptedAd>();
        // With no load waiting the index wraps round and at() throws, so a test cannot answer a
        // request that was never made.
        loads.at(loads.size() - 1).loaded(ad);
        return ad;
    }

private:
    void noteLoad() {
        loadTimes.push_back(engine::world().clock.realTime());
        if (failing) throw std::runtime_error("no network");
    }
};

class ScriptedAdsTest : public ServicesTest {
protected:
    ScriptedAdsTest() {
        serviceClients().adsGoogle = google;
        serviceClients().adsYandex = yandex;
    }

    std::shared_ptr<ScriptedNetwork> google = std::make_shared<ScriptedNetwork>();
    std::shared_ptr<ScriptedNetwork> yandex = std::make_shared<ScriptedNetwork>();
};

} // namespace Tessavon
