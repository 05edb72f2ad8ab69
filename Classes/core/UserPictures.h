// Where pictures named by the servers are kept on the device: one folder of their own in the writable
// directory, and only names that are one file name inside it, so that no name can reach another folder,
// the database, the settings or the screen capture.
#pragma once

#include "engine/ImageInfo.h"

#include <optional>
#include <string>

class UserPictures
{
public:
    // One file name: 1 to 255 bytes, no "/", "\", NUL or other control character, not starting with "."
    // (so neither "." nor "..", nor the download's own half-written file).
    static bool isPlainFileName(const std::string& name);
    // The writable directory followed by "pictures/".
    static std::string directory();
    // The folder followed by the name; empty when the name is not plain.
    static std::string pathOf(const std::string& name);

    // Whether a picture with this header is kept and shown: a PNG or JPEG within the picture limit that
    // the player dialogs apply too (engine::isWithinPictureLimit).
    static bool isDrawable(const std::optional<engine::ImageInfo>& info);
    // Whether the picture `name` is stored and drawable; a stored file that is not (one kept by an earlier
    // run) counts as absent, so that it is fetched again.
    static bool hasDrawable(const std::string& name);
};
