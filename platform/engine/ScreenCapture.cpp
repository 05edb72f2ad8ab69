// Screen capture through the installed renderer.
#include "engine/ScreenCapture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine
{
namespace
{
ScreenCapture::Capturer& capturer()
{
    static ScreenCapture::Capturer c;
    return c;
}
} // namespace

void ScreenCapture::setCapturer(Capturer c)
{
    capturer() = std::move(c);
}

bool ScreenCapture::hasCapturer()
{
    return static_cast<bool>(capturer());
}

void ScreenCapture::captureScreen(const Completion& done, const std::string& fileName)
{
    std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    // Like a real capture, the picture is taken after the frame is drawn, so the completion comes later.
    Director::getInstance()->runOnMainThread(
        [done, path]
        {
            bool ok = false;
            if (capturer())
                ok = capturer()(path);
            else
                log("ScreenCapture: no renderer to capture the screen into %s", path.c_str());
            if (done)
                done(ok, path);
        });
}

} // namespace engine
