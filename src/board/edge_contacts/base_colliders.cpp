/*
 * Finds the registered colliders that touch and tells both partners of each pair. IsTouch runs a
 * Sweep over the groups, which skips pairs of groups whose layers are not in the table and calls
 * OnColliders on each side of a contact. The groups live in a service of the world and may change
 * during these calls, so the sweep checks its copied references against the live list.
 */
#include "board/edge_contacts/base_colliders.h"

#include "engine/world.h"
#include "platform/log.h"

#include <fmt/core.h>

#include <cmath>

namespace Tessavon::BaseColliders {
namespace {

enum BoardLayer { SideMarker = 8, Forest = 10, River = 11, Field = 12, HutArea = 13, SubMarker = 19 };

constexpr int firstLayer = SideMarker;

/// The layers that touch, the lower one first.
constexpr std::pair<int, int> layers[] = {
    {SideMarker, Forest}, {SideMarker, River}, {SideMarker, Field}, {Forest, Forest},
    {River, River},       {Field, Field},      {HutArea, HutArea},  {HutArea, SubMarker},
};

struct Registry {
    List<TypeCol> groups;
};

/// Walks a copy of the groups, so that callbacks may change the real ones.
class Sweep {
public:
    /// Tells how many pairs of edges were compared.
    int run() {
        // The second index starts at the first, so each pair of groups is met once and a group is
        // also compared with itself.
        for (int first = 0; first < groups_.count(); ++first)
            for (int second = first; second < groups_.count(); ++second)
                if (GetTouchCollision(groups_[first].layer - firstLayer, groups_[second].layer - firstLayer))
                    compareGroups(groups_[first], groups_[second]);
        return comparisons_;
    }

private:
    // Searches the live groups, not the copy, since an earlier callback may have taken the
    // collider out.
    static bool registered(const Ref<Colliders2D>& collider) {
        const auto lists = [&](const TypeCol& group) { return group.colliders.contains(collider); };
        return std::ranges::any_of(layer(), lists);
    }

    void compareGroups(const TypeCol& first, const TypeCol& second) {
        // Within one group the inner loop starts behind i, so three colliders give the pairs 0-1,
        // 0-2 and 1-2. The addresses tell whether both parameters are the same group.
        for (int i = 0; i < first.colliders.count(); ++i)
            for (int j = &first == &second ? i + 1 : 0; j < second.colliders.count(); ++j)
                compare(first.colliders[i], second.colliders[j]);
    }

    void compare(const Ref<Colliders2D>& colliders_1, const Ref<Colliders2D>& colliders_2) {
        // A callback earlier in the sweep may have destroyed a collider, which leaves its
        // reference in the copy empty.
        if (!colliders_1 || !colliders_2 || colliders_1 == colliders_2) return;
        if (!colliders_1->IsTouch(*colliders_2, comparisons_)) return;
        if (!registered(colliders_1) || !registered(colliders_2)) return;
        colliders_1->OnColliders(*colliders_2);
        // Tested again because the first callback may have destroyed either partner.
        if (colliders_1 && colliders_2) colliders_2->OnColliders(*colliders_1);
    }

    const List<TypeCol> groups_ = layer();
    int comparisons_ = 0;
};

} // namespace

List<TypeCol>& layer() {
    return engine::world().service<Registry>().groups;
}

bool GetTouchCollision(int layer1, int layer2) {
    // Takes layers counted from firstLayer and sorts them, as the table lists the lower one first.
    // The arguments 2 and 0 become (8, 10), which is listed; 2 and 3 become (10, 11), which is
    // not.
    const std::pair pair(firstLayer + std::min(layer1, layer2), firstLayer + std::max(layer1, layer2));
    return std::ranges::find(layers, pair) != std::end(layers);
}

void IsTouch() {
    const int comparisons = Sweep().run();
    // Counted after the sweep, so the logged totals include what the callbacks added or removed.
    int colliders = 0;
    for (const TypeCol& group : layer())
        colliders += group.colliders.count();
    platform::logInfo(fmt::format("{} | {} | {}", comparisons, colliders, layer().count()));
}

Vec2 GlobalVector(const Object& obj, float x, float y) {
    return obj.pose().toWorld({x, y});
}

// Only shifts the point between the two origins and ignores how the objects are turned: (1, 0)
// seen from an object at (2, 0) becomes (-2, 0) for one at (5, 0).
Vec2 ConversionGlobalVector(const Object& from, const Object& to, float x, float y) {
    return Vec2(x, y) + Vec2(from.position() - to.position());
}

// Goes through table coordinates, so the full poses of both objects count, unlike in
// ConversionGlobalVector.
Vec2 ConversionVector(const Object& from, const Object& to, float x, float y) {
    return to.pose().toLocal(GlobalVector(from, x, y));
}

float Distance(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

} // namespace Tessavon::BaseColliders
