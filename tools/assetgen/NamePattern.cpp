// Expands printf-style index patterns of asset names without handing outside text to printf.
#include "NamePattern.h"

#include <cstdlib>

namespace assetgen
{

bool NamePattern::parse(const std::string& text, std::string& error)
{
    // Clearing everything first lets one object parse several texts. After a failure the fields
    // may be half filled, so format is meaningful only after success.
    prefix_.clear();
    suffix_.clear();
    hasIndex_ = false;
    zeroPad_ = false;
    width_ = 0;
    // Literal text goes to the prefix until the index is found, then to the suffix.
    std::string* out = &prefix_;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            *out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%')
        {
            *out += '%';
            ++i;
            continue;
        }
        if (hasIndex_)
        {
            error = "more than one index in \"" + text + "\"";
            return false;
        }
        size_t j = i + 1;
        if (j < text.size() && text[j] == '0')
        {
            zeroPad_ = true;
            ++j;
        }
        size_t digits = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        // Two digits at most keep the width within 99.
        if (j - digits > 2 || j >= text.size() || text[j] != 'd')
        {
            error = "unsupported conversion in \"" + text + "\" (use %d, %Nd or %0Nd)";
            return false;
        }
        width_ = j > digits ? std::atoi(text.substr(digits, j - digits).c_str()) : 0;
        hasIndex_ = true;
        out = &suffix_;
        // Stops on the 'd', which the loop's own increment then skips.
        i = j;
    }
    return true;
}

std::string NamePattern::format(int index) const
{
    if (!hasIndex_)
        return prefix_;
    std::string digits = std::to_string(index < 0 ? -index : index);
    std::string sign = index < 0 ? "-" : "";
    size_t used = digits.size() + sign.size();
    // The comparison comes first because the unsigned subtraction would wrap for numbers longer
    // than the width.
    std::string pad = used < static_cast<size_t>(width_) ? std::string(width_ - used, zeroPad_ ? '0' : ' ') : "";
    // Zeros go after the sign, spaces before it: -5 gives "-005" with %04d and "  -5" with %4d.
    std::string number = zeroPad_ ? sign + pad + digits : pad + sign + digits;
    return prefix_ + number + suffix_;
}

} // namespace assetgen
