#include "engine/drawing/picture_cache.h"

#include "engine/guarded.h"

#include <cmath>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr std::chrono::milliseconds paintingTimePerFrame{8};
constexpr std::size_t bytesOfIdlePictures = std::size_t{16} << 20;
/// A stand-in that is this many times too large or too small is replaced even while sizes change.
constexpr float tolerableMismatch = 1.7F;

float mismatch(platform::PixelSize a, platform::PixelSize b) {
    const float ratio = static_cast<float>(a.width + a.height) / static_cast<float>(b.width + b.height);
    return std::max(ratio, 1 / ratio);
}

} // namespace

void PictureCache::beginFrame(bool exact) {
    ++frame_;
    exact_ = exact;
    timeSpent_ = {};
}

platform::Texture PictureCache::textureOf(const Sprite& sprite, platform::PixelSize size) {
    Entry& entry = entries_[sprite.get()];
    if (entry.picture.expired()) entry = {sprite};
    if (entry.broken) return nullptr;

    Rendition& wanted = renditionOf(entry, size);
    if (wanted.texture) {
        wanted.lastUse = frame_;
        return wanted.texture;
    }
    const bool steady = std::exchange(wanted.lastUse, frame_) == frame_ - 1;
    Rendition* standIn = nearestPainted(entry, size);
    if (exact_ || !standIn) return paint(*sprite, entry, wanted);
    const bool due = steady || mismatch(standIn->size, size) > tolerableMismatch;
    if (due && timeSpent_ < paintingTimePerFrame) return paint(*sprite, entry, wanted);
    standIn->lastUse = frame_;
    return standIn->texture;
}

PictureCache::Rendition& PictureCache::renditionOf(Entry& entry, platform::PixelSize size) {
    const auto found = std::ranges::find(entry.renditions, size, &Rendition::size);
    if (found != entry.renditions.end()) return *found;
    grown_ = true;
    return entry.renditions.emplace_back(Rendition{size, nullptr, frame_});
}

PictureCache::Rendition* PictureCache::nearestPainted(Entry& entry, platform::PixelSize size) {
    Rendition* nearest = nullptr;
    for (Rendition& other : entry.renditions) {
        if (other.texture && (!nearest || mismatch(other.size, size) < mismatch(nearest->size, size)))
            nearest = &other;
    }
    return nearest;
}

platform::Texture PictureCache::paint(const Picture& picture, Entry& entry, Rendition& rendition) {
    const auto start = std::chrono::steady_clock::now();
    guarded([&] {
        rendition.texture =
            std::make_shared<platform::Bitmap>(picture.paint(rendition.size.width, rendition.size.height));
    });
    timeSpent_ += std::chrono::steady_clock::now() - start;
    entry.broken = !rendition.texture;
    grown_ = true;
    return rendition.texture;
}

std::int64_t PictureCache::oldestUseToKeep() const {
    std::map<std::int64_t, std::size_t, std::greater<>> bytesByLastUse;
    for (const auto& [picture, entry] : entries_) {
        for (const Rendition& rendition : entry.renditions)
            if (rendition.texture && rendition.lastUse < frame_)
                bytesByLastUse[rendition.lastUse] += rendition.texture->pixels.size() * sizeof(std::uint32_t);
    }
    std::size_t kept = 0;
    for (const auto& [lastUse, bytes] : bytesByLastUse) {
        kept += bytes;
        if (kept > bytesOfIdlePictures) return lastUse + 1;
    }
    return 0;
}

void PictureCache::endFrame() {
    if (!std::exchange(grown_, false)) return;
    std::erase_if(entries_, [](const auto& entry) { return entry.second.picture.expired(); });
    const std::int64_t oldest = oldestUseToKeep();
    for (auto& [picture, entry] : entries_) {
        std::erase_if(entry.renditions, [&](const Rendition& rendition) {
            return rendition.lastUse < (rendition.texture ? oldest : frame_);
        });
    }
}

} // namespace engine
