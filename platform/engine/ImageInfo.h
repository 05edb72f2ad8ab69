// A picture's format and pixel size, read from its header before anything decodes it: a small file may
// declare a picture of billions of pixels, and decoding one takes the machine down. Only PNG and JPEG are
// known; a header that is not sound for its format (a PNG colour type and bit depth that do not go
// together, a JPEG without a frame before its scan) answers nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine
{

struct ImageInfo
{
    enum class Format
    {
        Png,
        Jpeg,
    };
    Format format = Format::Png;
    int width = 0;
    int height = 0;
};

// The largest picture side that is ever decoded, in pixels: a camera photo fits, a hostile one does not.
inline constexpr int kMaxPictureSide = 4096;

// Reads the header from the first `size` bytes of a file (a JPEG's frame header may come after its
// metadata, so a short prefix of a JPEG may answer nothing).
std::optional<ImageInfo> readImageInfo(const unsigned char* data, std::size_t size);
// Reads the header of a file, reading no more of it than the header needs.
std::optional<ImageInfo> readImageInfo(const std::string& fullPath);

// Whether both sides are at most kMaxPictureSide.
bool isWithinPictureLimit(const ImageInfo& info);

} // namespace engine
