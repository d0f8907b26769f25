#pragma once

#include "engine/color.h"
#include "engine/containers.h"
#include "engine/object.h"
#include "engine/picture.h"

/// The engine's names that the game uses on nearly every page.
namespace Tessavon {

using engine::Array;
using engine::Color;
using engine::Component;
using engine::List;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::SharedArray;
using engine::Sprite;
using engine::Vec2;
using engine::Vec3;

} // namespace Tessavon
