#pragma once

#include "engine/picture.h"
#include "platform/media/pixels.h"

#include <chrono>
#include <unordered_map>
#include <vector>

namespace engine {

/// Keeps pictures painted at the sizes at which they are seen. While a size is changing, or the frame
/// has spent its time on painting, the nearest size at hand stands in for the right one.
class PictureCache {
public:
    /// Null for a picture that cannot be painted, which is logged once.
    platform::Texture textureOf(const Sprite& sprite, platform::PixelSize size);

    /// An `exact` frame takes no stand-ins, however long that takes.
    void beginFrame(bool exact);
    /// Frees what has gone unused the longest, down to the memory allowed.
    void endFrame();

private:
    /// One size of a picture; without a texture it was asked for but not painted.
    struct Rendition {
        platform::PixelSize size;
        platform::Texture texture;
        std::int64_t lastUse = 0;
    };
    struct Entry {
        std::weak_ptr<const Picture> picture;
        std::vector<Rendition> renditions;
        bool broken = false;
    };

    static Rendition* nearestPainted(Entry& entry, platform::PixelSize size);
    Rendition& renditionOf(Entry& entry, platform::PixelSize size);
    platform::Texture paint(const Picture& picture, Entry& entry, Rendition& rendition);
    std::int64_t oldestUseToKeep() const;

    std::unordered_map<const Picture*, Entry> entries_;
    std::chrono::steady_clock::duration timeSpent_{};
    std::int64_t frame_ = 0;
    bool exact_ = false;
    bool grown_ = false;
};

} // namespace engine
