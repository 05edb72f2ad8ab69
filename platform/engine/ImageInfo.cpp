// Picture headers: the PNG IHDR chunk and the JPEG frame header, read from memory or a file.
#include "engine/ImageInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace engine
{
namespace
{

// Bytes at an offset of the memory or the file; false when they are not all there.
class Source
{
public:
    virtual ~Source() = default;
    virtual bool read(std::size_t offset, unsigned char* out, std::size_t n) = 0;
};

class MemorySource : public Source
{
public:
    MemorySource(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    bool read(std::size_t offset, unsigned char* out, std::size_t n) override
    {
        if (data_ == nullptr || offset > size_ || n > size_ - offset)
            return false;
        std::memcpy(out, data_ + offset, n);
        return true;
    }

private:
    const unsigned char* data_;
    std::size_t size_;
};

class FileSource : public Source
{
public:
    explicit FileSource(std::FILE* file) : file_(file) {}
    bool read(std::size_t offset, unsigned char* out, std::size_t n) override
    {
        if (offset > static_cast<std::size_t>(INT32_MAX) || std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
            return false;
        return std::fread(out, 1, n, file_) == n;
    }

private:
    std::FILE* file_;
};

uint32_t bigEndian32(const unsigned char* b)
{
    return static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 | static_cast<uint32_t>(b[2]) << 8 |
           static_cast<uint32_t>(b[3]);
}

int bigEndian16(const unsigned char* b)
{
    return b[0] << 8 | b[1];
}

bool isPngDepthOf(int colourType, int depth)
{
    switch (colourType)
    {
    case 0: // grey
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: // palette
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2: // RGB
    case 4: // grey and alpha
    case 6: // RGBA
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// The signature, then the IHDR chunk first with its 13 bytes: width, height, bit depth, colour type,
// compression, filter and interlace method.
std::optional<ImageInfo> readPng(Source& source)
{
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char h[29];
    if (!source.read(0, h, sizeof h) || std::memcmp(h, kSignature, 8) != 0 || bigEndian32(h + 8) != 13 ||
        std::memcmp(h + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const uint32_t width = bigEndian32(h + 16);
    const uint32_t height = bigEndian32(h + 20);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX || !isPngDepthOf(h[25], h[24]) ||
        h[26] != 0 || h[27] != 0 || h[28] > 1)
        return std::nullopt;
    return ImageInfo{ImageInfo::Format::Png, static_cast<int>(width), static_cast<int>(height)};
}

bool isJpegFrame(int marker)
{
    // SOF0-SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// SOI, then marker segments up to the first frame header: precision, height, width, components.
std::optional<ImageInfo> readJpeg(Source& source)
{
    unsigned char b[2];
    if (!source.read(0, b, 2) || b[0] != 0xFF || b[1] != 0xD8)
        return std::nullopt;
    std::size_t at = 2;
    for (;;)
    {
        if (!source.read(at, b, 1) || b[0] != 0xFF)
            return std::nullopt;
        // Any number of fill bytes before the marker.
        do
        {
            ++at;
            if (!source.read(at, b, 1))
                return std::nullopt;
        } while (b[0] == 0xFF);
        const int marker = b[0];
        ++at;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // markers without a segment
        if (marker == 0x00 || marker == 0xD8 || marker == 0xD9 || marker == 0xDA)
            return std::nullopt; // a second start, the end or the scan before any frame
        if (!source.read(at, b, 2))
            return std::nullopt;
        const int length = bigEndian16(b);
        if (length < 2)
            return std::nullopt;
        if (isJpegFrame(marker))
        {
            unsigned char f[6];
            if (length < 8 || !source.read(at + 2, f, sizeof f))
                return std::nullopt;
            const int precision = f[0];
            const int height = bigEndian16(f + 1);
            const int width = bigEndian16(f + 3);
            const int components = f[5];
            // A height of 0 (given later by a DNL segment) is not supported by the decoders here.
            if ((precision != 8 && precision != 12 && precision != 16) || width == 0 || height == 0 || components < 1 ||
                components > 4 || length < 8 + 3 * components)
                return std::nullopt;
            return ImageInfo{ImageInfo::Format::Jpeg, width, height};
        }
        at += static_cast<std::size_t>(length);
    }
}

std::optional<ImageInfo> readFrom(Source& source)
{
    if (std::optional<ImageInfo> png = readPng(source))
        return png;
    return readJpeg(source);
}

} // namespace

std::optional<ImageInfo> readImageInfo(const unsigned char* data, std::size_t size)
{
    MemorySource source(data, size);
    return readFrom(source);
}

std::optional<ImageInfo> readImageInfo(const std::string& fullPath)
{
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file)
        return std::nullopt;
    FileSource source(file);
    std::optional<ImageInfo> info = readFrom(source);
    std::fclose(file);
    return info;
}

bool isWithinPictureLimit(const ImageInfo& info)
{
    return info.width <= kMaxPictureSide && info.height <= kMaxPictureSide;
}

} // namespace engine
