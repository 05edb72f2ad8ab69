// Screen capture to a file in the writable directory. The renderer installs the capturer; until then a
// capture reports failure.
#pragma once

#include <functional>
#include <string>

namespace engine
{

class ScreenCapture
{
public:
    using Completion = std::function<void(bool succeeded, const std::string& path)>;
    // Renders the running scene into a PNG at `path` (full path); true on success.
    using Capturer = std::function<bool(const std::string& path)>;

    // Writes the file `fileName` in the writable directory; `done` runs on the main thread after the
    // next frame, with the success flag and the full path.
    static void captureScreen(const Completion& done, const std::string& fileName);
    static void setCapturer(Capturer capturer);
    static bool hasCapturer();
};

} // namespace engine
