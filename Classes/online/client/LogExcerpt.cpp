// The logged part of a long message.
#include "online/client/LogExcerpt.h"

std::string logExcerpt(const std::string& text)
{
    if (text.size() <= kLoggedBytes)
        return text;
    size_t cut = kLoggedBytes;
    // Back to the first byte of a character, so that the line stays valid UTF-8.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}
