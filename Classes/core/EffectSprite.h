// One-shot effect sprites: a cached animation played once on a node (a button's periodic effect), the
// sprite then handed to the caller's end function to remove.
#pragma once

#include "engine/Sprite.h"

#include <functional>
#include <string>

namespace effects
{

// A sprite at the centre of `host`, scaled, playing the animation `key` once, then `onEnd` with the
// sprite; null (and nothing added) when the animation is not loaded.
engine::Sprite* playOn(engine::Node* host, const std::string& key, float scale,
                       std::function<void(engine::Node* sprite)> onEnd);

// Takes the effect held in `sprite` off the screen and clears the holder; nothing when it holds none.
void remove(engine::Sprite*& sprite);

} // namespace effects
