/*
 * Works out the chance of drawing enough wanted cards without putting any back, by adding up the
 * chances of drawing too few and taking the sum from 1.
 */
#include "bots/card_counter.h"

namespace Tessavon {
namespace {

/// The binomial coefficient "`all` choose `chosen`", as a product of small factors.
class Binomial {
public:
    // Choosing 3 of 5 is the same as leaving 2, so the shorter product is used: 4/1 * 5/2 = 10.
    Binomial(int all, int chosen) : all_(all), length_(std::min(chosen, all - chosen)) {}

    int length() const { return length_; }
    double factor(int index) const {
        // Past its length a product is padded with 1, so three products of unequal length can
        // share one loop.
        return index > length_ ? 1 : static_cast<double>(all_ - length_ + index) / index;
    }

private:
    int all_;
    int length_;
};

double chanceOfExactly(int hits, int wanted, int draws, int deck) {
    // More misses than there are unwanted cards cannot happen.
    if (draws - hits > deck - wanted) return 0;
    const Binomial good(wanted, hits);
    const Binomial bad(deck - wanted, draws - hits);
    const Binomial any(deck, draws);
    // Multiplying and dividing by turns keeps the running value in range.
    double chance = 1;
    for (int index = 1; index <= std::max({good.length(), bad.length(), any.length()}); ++index)
        chance = chance * good.factor(index) * bad.factor(index) / any.factor(index);
    return chance;
}

} // namespace

double Probability(int M, int m0, int n) {
    const int deck = Base.totalCard - 1;
    const int ownShare = deck / (rivalCount() + 1);
    const int draws = n == allDraws ? ownShare : std::min(n, ownShare);
    if (draws <= m0 || M < m0) return 0;
    // So few unwanted cards are left that the draws must contain enough wanted ones.
    if (deck - M < draws - m0) return 1;

    // With 11 cards in `totalCard`, two rivals, `M` 2, `m0` 1 and all draws, the seat draws 3 of
    // 10. The chance of none is 56/120, so the result is about 0.53.
    double tooFew = 0;
    for (int hits = 0; hits < m0; ++hits)
        tooFew += chanceOfExactly(hits, M, draws, deck);
    return 1 - tooFew;
}

} // namespace Tessavon
