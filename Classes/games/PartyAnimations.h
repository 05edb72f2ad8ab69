// Running the cached animations of the party screens on a sprite.
#pragma once

#include "engine/Node.h"

#include <functional>

namespace party
{

// Plays the cached animation once; `then` runs when it has ended (at once when the key is missing).
void animateOnce(engine::Node* sprite, const char* key, std::function<void()> then = {});
// Loops the cached animation without end; a missing key leaves the sprite still.
void animateForever(engine::Node* sprite, const char* key);
// Shakes the node without end: 10 to the right in 0.05 s and back in 0.05 s.
void shakeForever(engine::Node* node);

} // namespace party
