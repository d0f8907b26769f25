/*
 * Creates a named object for each service and adds its component, which from then on works through
 * its own callbacks, as `Push` does on its first frame.
 */
#include "services/start_services.h"

#include "engine/world.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics.h"
#include "services/game_service/google_play_init.h"
#include "services/rating/review.h"
#include "services/reminders/push.h"

namespace Tessavon {

void startServices() {
    engine::Objects& objects = engine::world().objects;
    // First, because a new version turns the automatic sign-in back on.
    objects.create("Analytics").add<Analytics>();
    objects.create("GooglePlayInit").add<GooglePlayInit>();
    // Otherwise the first call of `Review::instance` would make it.
    objects.create("Review").add<Review>();
    objects.create("Push").add<Push>();
    objects.create("InterstitialAdsController").add<InterstitialAdsController>();
    objects.create("RewardedAdsController").add<RewardedAdsController>();
}

} // namespace Tessavon
