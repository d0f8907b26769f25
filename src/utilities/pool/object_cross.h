#pragma once

#include "utilities/singleton.h"

namespace Utilities {

/// Makes its object a root that is kept across scene loads.
class ObjectCross final : public engine::Component {
    void onCreate() override { keepAsRoot(object()); }
};

} // namespace Utilities
