// What the results screens share when a user shares the screen: the capture into "screen.png" and the
// share dialog with the picture.
#pragma once

#include "engine/Ref.h"

#include <functional>
#include <string>

namespace screen_share
{

// Captures the screen into "screen.png"; `then` gets the outcome after the next frame. The capture keeps
// `owner` alive until then, since the screen may have been left by that time.
void capture(engine::Ref* owner, std::function<void(bool succeeded, const std::string& path)> then);
// Opens the share dialog with the picture at `path`; a failed capture is logged under `tag` and the
// dialog opens all the same.
void openDialog(const char* tag, bool succeeded, const std::string& path);

} // namespace screen_share
