/*
 * Hands out pictures of SVG files and shares them: the same name and size give the same picture,
 * another size a new one. `known` keeps them until the program ends.
 */
#include "engine/art.h"

#include "platform/media/svg.h"
#include "platform/paths.h"

#include <map>
#include <tuple>

namespace engine {
namespace {

class SvgPicture final : public Picture {
public:
    SvgPicture(std::string name, Vec2 size) : Picture(Rect::around({}, size)), name_(std::move(name)) {}

    // The file is read again at each call, as the bitmap is not kept here.
    platform::Bitmap paint(int width, int height) const override {
        return platform::Svg(platform::assetPath("art/" + name_ + ".svg")).paint({width, height});
    }

private:
    std::string name_;
};

} // namespace

Sprite art(const std::string& name, float size) {
    return art(name, Vec2(size));
}

Sprite art(const std::string& name, Vec2 size) {
    static std::map<std::tuple<std::string, float, float>, Sprite> known;
    Sprite& sprite = known[{name, size.x, size.y}];
    if (!sprite) sprite = std::make_shared<SvgPicture>(name, size);
    return sprite;
}

} // namespace engine
