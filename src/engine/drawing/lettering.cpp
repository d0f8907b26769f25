#include "engine/drawing/lettering.h"

namespace engine {

void Lettering::set(platform::TextBlock block) {
    if (block == block_) return;
    block_ = std::move(block);
    layout_.reset();
    print_.reset();
}

const platform::TextLayout& Lettering::layout() {
    if (!layout_) {
        layout_.emplace(block_).ellipsize();
        size_ = {layout_->size().x, layout_->size().y};
    }
    return *layout_;
}

Vec2 Lettering::size() {
    layout();
    return size_;
}

void Lettering::draw(const Painter& painter, Vec2 topLeft, const Ink& ink) {
    const float density = painter.toScreen.scale().y;
    if (block_.text.empty() || density <= 0 || ink.color.a * painter.tint.a <= 0) return;
    const Rect area{topLeft - Vec2(0, size().y), topLeft + Vec2(size().x, 0)};
    if (!painter.clip.overlaps(painter.toScreen.bounds(area))) return;

    // Opacity is left to the quad, so that a fade paints nothing anew.
    const platform::TextInk opaque{toRgba(ink.color.withAlpha(1)), toRgba(ink.outlineColor), ink.outline};
    if (!print_ || print_->ink != opaque || print_->density != density) {
        platform::PaintedText painted = layout().paint(opaque, density);
        print_ = {opaque, density, std::make_shared<platform::Bitmap>(std::move(painted.bitmap)),
                  Vec2(painted.offset.x, -painted.offset.y) / density};
    }
    if (print_->texture->pixels.empty()) return;
    painter.texture(print_->texture, topLeft + print_->offset, density,
                    Color::white().withAlpha(ink.color.a));
}

} // namespace engine
