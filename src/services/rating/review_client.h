#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Tessavon {

/// A store's review sheet that has been fetched and can be launched once.
struct ReviewSheet {
    std::string token;
};

/// One call to the store, which the client fills in when it is over.
struct ReviewOperation {
    bool done = false;
    std::optional<std::string> error; ///< The name of what went wrong.
    ReviewSheet sheet;                ///< What a fetch brought.
};

/// Lets the player review the game without leaving it. Main thread only.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;

    virtual std::shared_ptr<const ReviewOperation> fetch() = 0;
    virtual std::shared_ptr<const ReviewOperation> launch(const ReviewSheet& sheet) = 0;
};

} // namespace Tessavon
