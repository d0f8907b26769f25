/*
 * Enters each sprite renderer in its type's roster on creation.
 */
#include "engine/sprite_renderer.h"

#include "engine/roster.h"

namespace engine {

void SpriteRenderer::onCreate() {
    Roster<SpriteRenderer>::enlist(*this);
}

} // namespace engine
