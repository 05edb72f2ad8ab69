// The folder of pictures named by the servers.
#include "core/UserPictures.h"

#include "engine/FileUtils.h"

#include <algorithm>

bool UserPictures::isPlainFileName(const std::string& name)
{
    if (name.empty() || name.size() > 255 || name[0] == '.')
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c)
                        {
                            // Where char is signed, a UTF-8 byte such as 0xC3 would be negative
                            // and pass for a control character, so names with accented letters
                            // would be refused without this cast.
                            const auto byte = static_cast<unsigned char>(c);
                            return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
                        });
}

std::string UserPictures::directory()
{
    return engine::FileUtils::getInstance()->getWritablePath() + "pictures/";
}

std::string UserPictures::pathOf(const std::string& name)
{
    return isPlainFileName(name) ? directory() + name : std::string();
}

bool UserPictures::isDrawable(const std::optional<engine::ImageInfo>& info)
{
    return info && engine::isWithinPictureLimit(*info);
}

bool UserPictures::hasDrawable(const std::string& name)
{
    const std::string path = pathOf(name);
    // The order matters: a refused name gives an empty path and stops here, and the header is read
    // only from a file that exists.
    return !path.empty() && engine::FileUtils::getInstance()->isFileExist(path) &&
           isDrawable(engine::readImageInfo(path));
}
