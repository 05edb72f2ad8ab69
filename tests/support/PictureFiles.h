// Picture file headers for tests: what a header reader sees, without any picture data after it.
#pragma once

#include <string>

namespace darts_test
{

inline void appendBigEndian(std::string& s, unsigned long value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        s += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A PNG's signature and IHDR chunk (with a zero check sum): 8-bit RGBA unless told otherwise.
inline std::string pngHeader(unsigned long width, unsigned long height, int depth = 8, int colourType = 6)
{
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    appendBigEndian(s, width, 4);
    appendBigEndian(s, height, 4);
    s += static_cast<char>(depth);
    s += static_cast<char>(colourType);
    s += std::string(3, '\0'); // compression, filter, no interlace
    return s + std::string(4, '\0');
}

// A JPEG's start: SOI, a JFIF APP0 segment, then a baseline frame header with three components.
inline std::string jpegHeader(unsigned long width, unsigned long height)
{
    std::string s("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    s += std::string("\xFF\xC0\0\x11\x08", 5);
    appendBigEndian(s, height, 2);
    appendBigEndian(s, width, 2);
    s += std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
    return s;
}

} // namespace darts_test
