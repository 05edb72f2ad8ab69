// The folder of pictures named by the servers.
#include "core/UserPictures.h"

#include "engine/FileUtils.h"

#include <algorithm>

bool UserPictures::isPlainFileName(const std::string& name)
{
    if (name.empty() || name.size() > 255 || name[0] == '.')
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c)
                       {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                  c == '.' || c == '_' || c == '-';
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
