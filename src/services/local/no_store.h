#pragma once

#include "services/rating/review_client.h"

namespace Tessavon {

/// The review client of a game that did not come from a store: it says so whatever is asked.
class NoStore final : public ReviewClient {
public:
    std::shared_ptr<const ReviewOperation> fetch() override {
        return std::make_shared<ReviewOperation>(ReviewOperation{true, "StoreNotFound", {}});
    }
    std::shared_ptr<const ReviewOperation> launch(const ReviewSheet& /*sheet*/) override { return fetch(); }
};

} // namespace Tessavon
