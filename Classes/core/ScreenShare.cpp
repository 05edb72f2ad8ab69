// The screen capture and the share dialog of the results screens.
#include "core/ScreenShare.h"

#include "engine/Log.h"
#include "engine/ScreenCapture.h"
#include "social/ShareKit.h"

using namespace engine;

namespace screen_share
{

// Captures the screen and hands a picture to the share dialog. The capture reports through a
// callback whose two arguments, outcome and path, are also what the dialog step takes.
void capture(Ref* owner, std::function<void(bool, const std::string&)> then)
{
    RefPtr<Ref> keep(owner);
    // The callback holds its own copy of the reference, so the owner outlives this method's return
    // for as long as the callback exists.
    ScreenCapture::captureScreen([keep, then = std::move(then)](bool succeeded, const std::string& path)
                                 { then(succeeded, path); },
                                 "screen.png");
}

void openDialog(const char* tag, bool succeeded, const std::string& path)
{
    log("capture ::%s", path.c_str());
    if (!succeeded)
        log("<%s> the screen capture failed: %s", tag, path.c_str());
    social::ShareRecord record;
    record.kind = social::ShareRecord::Kind::Photo;
    record.title = "Solvanix";
    record.imagePath = path;
    social::FacebookPlugin::getInstance()->shareOpenDialog(record);
}

} // namespace screen_share
