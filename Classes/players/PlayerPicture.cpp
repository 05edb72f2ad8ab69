// The photo check of the player dialogs.
#include "players/PlayerPicture.h"

#include "core/AlertDailogLayer.h"
#include "engine/FileUtils.h"
#include "engine/ImageInfo.h"
#include "engine/Log.h"

#include <optional>

namespace PlayerPicture
{

// The checks run in order, each needing the one before: the file must be found, its header read,
// and then its size compared. An empty path counts as Missing without a lookup.
Verdict check(const std::string& path)
{
    const std::string full = path.empty() ? std::string() : engine::FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty())
        return Verdict::Missing;
    const std::optional<engine::ImageInfo> info = engine::readImageInfo(full);
    if (!info)
        return Verdict::Unreadable;
    return engine::isWithinPictureLimit(*info) ? Verdict::Usable : Verdict::TooLarge;
}

bool acceptOrRefuse(engine::Node* dialog, const std::string& path, const char* logTag)
{
    const Verdict verdict = check(path);
    if (verdict == Verdict::Usable)
        return true;
    // A missing file is reported with the unreadable text, since there are two messages for three
    // refusals.
    const char* text = verdict == Verdict::TooLarge ? kTooLargeText : kUnreadableText;
    engine::log("<%s> picture refused (%s): %s", logTag, text, path.c_str());
    // Without a dialog the refusal is just logged, and the answer is still false.
    if (dialog)
    {
        if (AlertDailogLayer* box = AlertDailogLayer::creatDailog(text))
            dialog->addChild(box);
    }
    return false;
}

} // namespace PlayerPicture
