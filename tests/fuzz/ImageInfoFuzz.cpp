// Fuzzes the picture header reader: any bytes give nothing or a PNG or JPEG size above zero that fits the
// header's own fields, and the file gives what the memory gives.
#include "FuzzSupport.h"
#include "engine/ImageInfo.h"

#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy, so that any read past the bytes is caught.
    const std::string bytes = fuzz::text(data, size);
    std::vector<unsigned char> copy(bytes.begin(), bytes.end());
    const std::optional<engine::ImageInfo> info = engine::readImageInfo(copy.empty() ? nullptr : copy.data(), size);
    if (info)
    {
        fuzz::require(info->width > 0 && info->height > 0);
        if (info->format == engine::ImageInfo::Format::Jpeg)
            fuzz::require(info->width <= 65535 && info->height <= 65535 && size >= 2 && copy[0] == 0xFF);
        else
            fuzz::require(size >= 29 && copy[0] == 0x89);
    }
    const std::string file = fuzz::folder() + "picture";
    fuzz::writeFile(file, bytes);
    const std::optional<engine::ImageInfo> fromFile = engine::readImageInfo(file);
    fuzz::require(fromFile.has_value() == info.has_value());
    if (info)
    {
        fuzz::require(fromFile->format == info->format);
        fuzz::require(fromFile->width == info->width && fromFile->height == info->height);
    }
    return 0;
}
