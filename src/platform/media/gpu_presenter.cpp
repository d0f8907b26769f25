/*
 * Draws quads through SDL's accelerated renderer, repainting the whole window for each frame. Each
 * bitmap is uploaded once and its texture is kept, keyed by the bitmap's address, until the bitmap
 * dies. A quad becomes a fan of tinted triangles, cut to its clip. Pixels, tints and blending all
 * use premultiplied alpha and have to change together.
 */
#include "platform/media/owned.h"
#include "platform/media/presenter.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

namespace platform {
namespace {

using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// The source colour is added as it is, since it already contains its alpha; only what lies beneath
// is scaled, by one minus that alpha.
SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Scales the colour by its alpha, as the blending expects. Red 1 at alpha 0.5 gives 127.5, rounded
// to 128, and the alpha channel, passed as 1, also becomes 128.
SDL_Color premultiplied(Rgba color) {
    const auto channel = [&](float value) {
        return static_cast<Uint8>(SDL_lroundf(std::clamp(value * color.a, 0.F, 1.F) * 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

class GpuPresenter final : public Presenter {
public:
    explicit GpuPresenter(Renderer renderer) : renderer_(std::move(renderer)) {}

    PixelSize size() const override {
        PixelSize size;
        SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
        return size;
    }

    void present(const DrawList& quads, PixelRect /*changed*/) override {
        // Must come before any drawing: a new bitmap can be given the address of a dead one and
        // would otherwise be shown with the old texture.
        std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
        for (const Quad& quad : quads)
            draw(quad);
        SDL_RenderPresent(renderer_.get());
    }

private:
    struct Upload {
        std::weak_ptr<const Bitmap> source;
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
    };

    SDL_Texture* uploaded(const Texture& source) {
        // Adds an empty entry for a bitmap not seen before. If creating the texture fails, the
        // entry stays without one, draw() skips the quad, and the next use tries again.
        Upload& upload = uploads_[source.get()];
        if (upload.texture) return upload.texture.get();
        SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, source->width, source->height);
        upload = {source, Owned<SDL_Texture, SDL_DestroyTexture>(texture)};
        SDL_UpdateTexture(texture, nullptr, source->pixels.data(), source->width * 4);
        SDL_SetTextureBlendMode(texture, premultipliedBlending());
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return texture;
    }

    void draw(const Quad& quad) {
        SDL_Texture* texture = uploaded(quad.texture);
        if (!texture) return;
        const SDL_Color color = premultiplied(quad.tint);
        const std::vector<Point> fan = quad.outline();
        triangles_.clear();
        // Each triangle joins the fan's first point to two successive outline points, so the four
        // corners of a full quad give two triangles.
        for (std::size_t last = 2; last < fan.size(); ++last) {
            for (const Point unit : {fan[0], fan[last - 1], fan[last]}) {
                const Point position = quad.at(unit), source = quad.texturePoint(unit);
                triangles_.push_back({{position.x, position.y}, color, {source.x, source.y}});
            }
        }
        const SDL_Rect clip{quad.clip.left, quad.clip.top, quad.clip.width(), quad.clip.height()};
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderGeometry(renderer_.get(), texture, triangles_.data(), static_cast<int>(triangles_.size()),
                           nullptr, 0);
    }

    // Declared before the uploads, so that it is destroyed after them: a texture must not outlive
    // its renderer.
    Renderer renderer_;
    std::unordered_map<const Bitmap*, Upload> uploads_;
    std::vector<SDL_Vertex> triangles_;
};

} // namespace

std::unique_ptr<Presenter> makeGpuPresenter(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Renderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Not every render driver supports a custom blend mode. Trying it here lets the caller learn
    // of that by a null result.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlending()) != 0) return nullptr;
    return std::make_unique<GpuPresenter>(std::move(renderer));
}

} // namespace platform
