#pragma once

#include "engine/containers.h"
#include "engine/ref.h"

class b2DynamicTree;

namespace engine {

class Collider;
class Object;

/// Finds which colliders touch and tells their objects' listeners (see `ContactListener`). Only
/// colliders that changed are tested, so a resting board costs no geometry.
class Contacts {
public:
    static constexpr int layerCount = 32;

    Contacts();
    ~Contacts();

    /// Lets two layers meet; at first none does. Fill the table before their colliders run.
    void letMeet(int layer, int otherLayer);

    /// Ends and begins contacts until no callback changes a collider, and tells of those that last.
    void step();
    /// Lets go of destroyed colliders before their memory is freed.
    void forgetDestroyed();

private:
    friend class Collider;

    struct Contact {
        std::array<Collider*, 2> sides;
        std::int64_t firstStep;
        /// Whether each side heard of the beginning, and so is owed the end.
        std::array<bool, 2> told{};

        bool outdated() const;
    };
    struct OwedEnd {
        Ref<Object> receiver;
        Ref<Object> other;
    };
    class Search;

    void noteChange(Collider& collider);
    bool takesPart(const Collider& collider) const;
    void settle();
    void dropOutdated();
    void withdraw(Collider& collider);
    void enter(Collider& collider);
    void tellEnds();
    void tellBeginnings(std::size_t firstNew);
    void tellLasting();
    template <class Call>
    static void tell(const Object& receiver, Call call);

    Array<std::uint32_t, layerCount> meets_;
    std::unique_ptr<b2DynamicTree> tree_;
    /// For each proxy of the tree, the index of its patch in its collider's footprint.
    std::vector<std::size_t> patchOfProxy_;
    std::vector<Collider*> changed_;
    std::vector<Contact> contacts_;
    std::vector<OwedEnd> owedEnds_;
    std::int64_t step_ = 0;
};

} // namespace engine
