/*
 * Looks the client up inside the attempt, so that a failed lookup is caught as well as a failed
 * send.
 */
#include "services/analytics/analytics_client.h"

#include "services/clients.h"
#include "utilities/attempt.h"

namespace Tessavon {

void sendEvent(std::string name, std::vector<AnalyticsEvent::Parameter> parameters) {
    const AnalyticsEvent event{std::move(name), std::move(parameters)};
    Utilities::attempt([&] { serviceClients().analytics->send(event); });
}

} // namespace Tessavon
