#pragma once

#include <random>
#include <string>
#include <vector>

namespace support {

/// Damages texts and files in the same ways on every run.
class Mutator {
public:
    /// `tokens` are what the format under test gives a meaning to.
    explicit Mutator(std::vector<std::string> tokens) : tokens_(std::move(tokens)) {}

    /// `bytes` with a few bits flipped, stretches cut out or repeated, tokens put in, or the end cut off.
    std::string mutate(std::string bytes);

private:
    void damage(std::string& bytes);
    std::size_t below(std::size_t limit) { return random_() % limit; }

    std::vector<std::string> tokens_;
    std::mt19937 random_{1};
};

} // namespace support
