/*
 * Keeps the patches of running colliders in a dynamic tree and turns changes into contact
 * callbacks. A changed collider waits in `changed_` until `settle` drops its contacts, takes it
 * out of the tree and searches for new ones as it enters again. Ends pass through `owedEnds_` and
 * are told before the beginnings. Callbacks may change colliders, so `settle` repeats until the
 * queue is empty or its rounds run out.
 */
#include "engine/contacts/contacts.h"

#include "engine/contacts/collider.h"
#include "engine/guarded.h"
#include "engine/object.h"

#include <box2d/b2_dynamic_tree.h>

#include <stdexcept>

namespace engine {
namespace {

/// Far more rounds than any chain of joins takes; only callbacks that undo each other get here.
constexpr int mostRounds = 100;

b2AABB boxOf(const Rect& rect) {
    return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}};
}

} // namespace

/// Collects the colliders in the tree that one collider touches.
class Contacts::Search {
public:
    Search(const Contacts& contacts, const Collider& collider)
        : contacts_(contacts), collider_(collider), layers_(contacts.meets_[collider.object().layer()]) {}

    /// In the order of their creation, so that the shape of the tree decides nothing.
    std::vector<Collider*> run() {
        for (const Footprint::Patch& patch : collider_.footprint().patches()) {
            patch_ = &patch;
            contacts_.tree_->Query(this, boxOf(patch.bounds));
        }
        std::sort(found_.begin(), found_.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
        return std::move(found_);
    }

    /// Called by the tree for each proxy near the patch.
    bool QueryCallback(int proxy) {
        auto* other = static_cast<Collider*>(contacts_.tree_->GetUserData(proxy));
        const bool meets =
            (layers_ >> other->object().layer() & 1U) && &other->object() != &collider_.object();
        // A collider may be met once for each pair of patches, so one already found is passed
        // over. Returning true keeps the query going.
        if (!meets || found_.contains(other)) return true;
        const Footprint& theirs = other->footprint();
        if (collider_.footprint().touches(*patch_, theirs, theirs.patches()[contacts_.patchOfProxy_[proxy]]))
            found_.push_back(other);
        return true;
    }

private:
    const Contacts& contacts_;
    const Collider& collider_;
    std::uint32_t layers_;
    const Footprint::Patch* patch_ = nullptr;
    List<Collider*> found_;
};

Contacts::Contacts() : tree_(std::make_unique<b2DynamicTree>()) {}

Contacts::~Contacts() = default;

void Contacts::letMeet(int layer, int otherLayer) {
    // Both rows are set so that either side finds the other: `letMeet(2, 5)` sets bit 5 in row 2
    // and bit 2 in row 5. A layer outside 0 to 31 throws before any row changes.
    meets_[layer] |= 1U << checkedIndex(otherLayer, layerCount);
    meets_[otherLayer] |= 1U << layer;
}

bool Contacts::Contact::outdated() const {
    return sides[0]->changed_ || sides[1]->changed_;
}

bool Contacts::takesPart(const Collider& collider) const {
    return collider.running() && meets_[collider.object().layer()] != 0;
}

void Contacts::noteChange(Collider& collider) {
    // A collider that has just stopped running no longer takes part, but its proxies must still
    // leave the tree. Without proxies there is nothing to undo.
    if (collider.proxies_.empty() && !takesPart(collider)) return;
    collider.changed_ = true;
    changed_.push_back(&collider);
}

void Contacts::step() {
    ++step_;
    tellEnds(); // those left by colliders destroyed since the last step
    settle();
    tellLasting();
    // Takes up what the callbacks of `tellLasting` changed, so that it need not wait for the next
    // step.
    settle();
}

void Contacts::settle() {
    for (int round = 0; !changed_.empty(); ++round) {
        // Rounds 0 to 99 run; what is still queued after them stays there for the next call.
        if (round == mostRounds) return logException(std::logic_error("The contacts do not settle"));
        // Reads the `changed_` flags, so it must come before `enter` clears them.
        dropOutdated();
        const std::size_t firstNew = contacts_.size();
        // All leave before any enters, or a search could meet a proxy whose patch index belongs to
        // an older footprint.
        for (Collider* collider : changed_)
            withdraw(*collider);
        for (Collider* collider : changed_)
            enter(*collider);
        // Emptied before the callbacks, whose changes make up the next round.
        changed_.clear();
        tellEnds();
        tellBeginnings(firstNew);
    }
}

void Contacts::forgetDestroyed() {
    // Contacts of living colliders that changed go too; those colliders stay queued, and the next
    // `settle` searches for them anew.
    dropOutdated();
    std::erase_if(changed_, [this](Collider* collider) {
        if (!collider->alive()) withdraw(*collider);
        return !collider->alive();
    });
}

void Contacts::dropOutdated() {
    std::erase_if(contacts_, [this](const Contact& contact) {
        if (!contact.outdated()) return false;
        for (const int side : {0, 1})
            if (contact.told[side])
                owedEnds_.push_back({contact.sides[side]->object(), contact.sides[1 - side]->object()});
        return true;
    });
}

void Contacts::withdraw(Collider& collider) {
    for (const int proxy : collider.proxies_)
        tree_->DestroyProxy(proxy);
    collider.proxies_.clear();
}

// Each collider searches before it enters the tree, so a pair that both changed is found once.
void Contacts::enter(Collider& collider) {
    collider.changed_ = false;
    if (!takesPart(collider)) return;
    for (Collider* other : Search(*this, collider).run())
        contacts_.push_back({{&collider, other}, step_});

    for (const Footprint::Patch& patch : collider.footprint().patches()) {
        const int proxy = tree_->CreateProxy(boxOf(patch.bounds), &collider);
        if (std::cmp_greater_equal(proxy, patchOfProxy_.size())) patchOfProxy_.resize(proxy + 1);
        // `withdraw` has emptied the list, so its length is the index of this patch: three patches
        // get 0, 1 and 2.
        patchOfProxy_[proxy] = collider.proxies_.size();
        collider.proxies_.push_back(proxy);
    }
}

template <class Call>
void Contacts::tell(const Object& receiver, Call call) {
    // By index, since a callback may add or destroy listeners.
    for (std::size_t i = 0; i < receiver.listeners_.size(); ++i) { // NOLINT(modernize-loop-convert)
        // Copied, so that the entry stays usable when the callback alters the list.
        const Object::Listener listener = receiver.listeners_[i];
        if (listener.component->running()) guarded([&] { call(*listener.hooks); });
    }
}

void Contacts::tellEnds() {
    std::erase_if(owedEnds_, [](const OwedEnd& end) {
        if (!end.receiver) return true;
        if (!end.receiver->active()) return false;
        tell(*end.receiver, [&](ContactListener& listener) { listener.onContactEnd(end.other); });
        return true;
    });
}

// A contact that an earlier callback outdated is passed over: the next round finds it again if it holds.
void Contacts::tellBeginnings(std::size_t firstNew) {
    for (std::size_t i = firstNew; i < contacts_.size(); ++i) {
        Contact& contact = contacts_[i];
        for (const int side : {0, 1}) {
            const Object& receiver = contact.sides[side]->object();
            // A side without listeners stays untold, so a listener added later hears neither a
            // stay nor the end of this contact.
            if (contact.outdated() || receiver.listeners_.empty()) continue;
            contact.told[side] = true;
            tell(receiver,
                 [&](ContactListener& listener) { listener.onContactBegin(*contact.sides[1 - side]); });
        }
    }
}

void Contacts::tellLasting() {
    for (const Contact& contact : contacts_) {
        // A contact begun in step 7 is first told as lasting in step 8. If a side changes in
        // between and they still touch, step 8 makes a new contact with `firstStep` 8, and the
        // listeners hear an end and a beginning but no stay.
        if (contact.firstStep == step_) continue;
        for (const int side : {0, 1}) {
            if (!contact.told[side] || contact.outdated()) continue;
            tell(contact.sides[side]->object(),
                 [&](ContactListener& listener) { listener.onContactStay(*contact.sides[1 - side]); });
        }
    }
}

} // namespace engine
