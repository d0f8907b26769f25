#pragma once

#include "nrbf/format.h"

#include <cstddef>

namespace nrbf {

/// A few bytes can claim a billion nulls, or refer to one large object over and over. Whatever costs time
/// or memory is first paid from a budget that grows with the stream's size, and only with that.
class Budget {
public:
    explicit Budget(std::size_t units) : left_(units) {}

    /// Throws `FormatError` if too little is left.
    void spend(std::size_t units) {
        if (units > left_) throw FormatError("the stream claims more data than it can hold");
        left_ -= units;
    }

private:
    std::size_t left_;
};

} // namespace nrbf
