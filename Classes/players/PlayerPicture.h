// Whether a picture file may become a player's photo, for every dialog that takes one from the photo
// picker: a PNG or JPEG whose header is sound and whose sides are at most engine::kMaxPictureSide. A
// picture that passes is the only kind whose path a dialog keeps, so that no screen ever decodes a huge
// or broken file as a player's photo.
#pragma once

#include "engine/Node.h"

#include <string>

namespace PlayerPicture
{

enum class Verdict
{
    Usable,
    Missing,    // no file at the path
    Unreadable, // not a PNG or JPEG, or a broken header
    TooLarge,   // a side above engine::kMaxPictureSide
};

// The texts of the message box that refuses a picture.
inline constexpr const char* kUnreadableText = "Picture Unreadable";
inline constexpr const char* kTooLargeText = "Picture Too Large";

Verdict check(const std::string& path);

// For a picture the picker saved: true when it may be used; otherwise logs the refusal with the dialog's
// tag, shows it in a message box over `dialog` (as the dialog's other errors are shown) and answers false.
bool acceptOrRefuse(engine::Node* dialog, const std::string& path, const char* logTag);

} // namespace PlayerPicture
