// Picture headers: the size of sound PNG and JPEG headers, from memory and from a file alike, and nothing
// for headers that are broken, cut short or of another kind; the picture limit at its edge.
#include "engine/ImageInfo.h"
#include "engine/FileUtils.h"
#include "support/PictureFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

using darts_test::jpegHeader;
using darts_test::pngHeader;
using engine::ImageInfo;

namespace
{

// Builds picture headers as byte strings, damages single bytes of them, and compares what the
// engine reads with the expected size. A table of cases is run twice over, once from the bytes in
// memory and once from a file written with the same bytes, so both readers must agree. Further
// tests put the frame of a JPEG behind large metadata, probe the picture limit on both sides of
// its edge, and read two pictures the program ships.
std::optional<ImageInfo> fromMemory(const std::string& bytes)
{
    return engine::readImageInfo(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Overwrites as many bytes as `with` holds, so the total length and all later offsets stay as they
// were. The string is taken by value, which leaves the sound header intact for the next case.
std::string replaced(std::string s, std::size_t at, const std::string& with)
{
    return s.replace(at, with.size(), with);
}

struct Case
{
    const char* what;
    std::string bytes;
    int width; // 0: no answer
    int height;
    // Compared only when an answer is expected; in the rows with width 0 it is just a filler.
    ImageInfo::Format format;
};

std::vector<Case> cases()
{
    using F = ImageInfo::Format;
    // Offsets used below: the signature fills bytes 0 to 7, the IHDR length 8 to 11, its type 12
    // to 15, width and height 16 to 23, then depth, colour type, compression (26), filter and
    // interlace (28).
    const std::string png = pngHeader(640, 480);
    const std::string jpeg = jpegHeader(1024, 768);
    // The frame header after the APP0 segment.
    const std::size_t frame = 20;
    // A zero byte is written as std::string(1, '\0') or with an explicit length, because a plain
    // "\0" converts to an empty string and would replace nothing. From `frame` the marker code is
    // at +1, the length at +2, the precision at +4 and the component count at +9. A frame length
    // of 11 has room for one component only: 8 fixed bytes plus 3.
    return {
        {"an RGBA PNG", png, 640, 480, F::Png},
        {"a 1-bit grey PNG", pngHeader(30000, 30000, 1, 0), 30000, 30000, F::Png},
        {"a palette PNG", pngHeader(3, 5, 4, 3), 3, 5, F::Png},
        {"the largest PNG side", pngHeader(0x7fffffff, 1), 0x7fffffff, 1, F::Png},
        {"a PNG side beyond an int", pngHeader(0x80000000ul, 1), 0, 0, F::Png},
        {"a PNG of width 0", pngHeader(0, 10), 0, 0, F::Png},
        {"16-bit palette", pngHeader(10, 10, 16, 3), 0, 0, F::Png},
        {"4-bit RGB", pngHeader(10, 10, 4, 2), 0, 0, F::Png},
        {"colour type 5", pngHeader(10, 10, 8, 5), 0, 0, F::Png},
        {"an unknown compression", replaced(png, 26, "\x01"), 0, 0, F::Png},
        {"an unknown interlace", replaced(png, 28, "\x02"), 0, 0, F::Png},
        {"a chunk before IHDR", replaced(png, 12, "IDAT"), 0, 0, F::Png},
        {"an IHDR of the wrong length", replaced(png, 11, "\x0e"), 0, 0, F::Png},
        {"a PNG cut in its IHDR", png.substr(0, 28), 0, 0, F::Png},
        {"a JPEG", jpeg, 1024, 768, F::Jpeg},
        {"a JPEG with fill bytes and a restart marker before the frame",
         std::string("\xFF\xD8\xFF\xFF\xFF\xD0", 6) + jpeg.substr(2), 1024, 768, F::Jpeg},
        {"a progressive JPEG", replaced(jpeg, frame + 1, "\xC2"), 1024, 768, F::Jpeg},
        {"the largest JPEG", jpegHeader(65535, 65535), 65535, 65535, F::Jpeg},
        {"a JPEG of height 0 (given later)", jpegHeader(100, 0), 0, 0, F::Jpeg},
        {"a JPEG of 9-bit precision", replaced(jpeg, frame + 4, "\x09"), 0, 0, F::Jpeg},
        {"a JPEG frame without components", replaced(jpeg, frame + 9, std::string(1, '\0')), 0, 0, F::Jpeg},
        {"a JPEG frame shorter than its components", replaced(jpeg, frame + 2, std::string("\0\x0b", 2)), 0, 0,
         F::Jpeg},
        {"the scan before any frame", replaced(jpeg, frame + 1, "\xDA"), 0, 0, F::Jpeg},
        {"the end before any frame", replaced(jpeg, frame + 1, "\xD9"), 0, 0, F::Jpeg},
        {"a segment length below 2", replaced(jpeg, 4, std::string("\0\x01", 2)), 0, 0, F::Jpeg},
        {"a segment that runs past the end", replaced(jpeg, 4, "\x7f"), 0, 0, F::Jpeg},
        {"no marker where one is due", replaced(jpeg, frame, std::string(1, '\0')), 0, 0, F::Jpeg},
        {"a JPEG cut in its frame header", jpeg.substr(0, frame + 8), 0, 0, F::Jpeg},
        {"only a JPEG start", std::string("\xFF\xD8", 2), 0, 0, F::Jpeg},
        {"a GIF", "GIF89a\x10\0\x10\0", 0, 0, F::Png},
        {"nothing", "", 0, 0, F::Png},
    };
}

} // namespace

TEST(ImageInfo, SoundHeadersGiveTheirSizeAndBrokenOnesNothingFromMemoryAndFileAlike)
{
    darts_test::TempWritableDir dir;
    const std::string file = dir.path() + "picture";
    for (const Case& c : cases())
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is read back.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        for (const std::optional<ImageInfo>& info : {fromMemory(c.bytes), engine::readImageInfo(file)})
        {
            if (c.width == 0)
            {
                EXPECT_FALSE(info.has_value()) << c.what;
                // Goes on to the second answer of the same case, not to the next case.
                continue;
            }
            ASSERT_TRUE(info.has_value()) << c.what;
            EXPECT_EQ(info->width, c.width) << c.what;
            EXPECT_EQ(info->height, c.height) << c.what;
            EXPECT_EQ(info->format, c.format) << c.what;
        }
    }
    // A path that cannot be read as a picture, or no bytes at all, must also end in an empty
    // answer.
    EXPECT_FALSE(engine::readImageInfo(dir.path() + "missing.png").has_value());
    EXPECT_FALSE(engine::readImageInfo(dir.path()).has_value()) << "a directory";
    EXPECT_FALSE(engine::readImageInfo(nullptr, 0).has_value());
}

TEST(ImageInfo, AJpegFrameAfterLargeMetadataIsFoundInTheFileButNotInAShortPrefix)
{
    darts_test::TempWritableDir dir;
    // Three 64 KB metadata segments before the frame, as camera photos carry.
    std::string bytes("\xFF\xD8", 2);
    // The length 0xFFFF counts its own two bytes, hence a payload of 65533. With the marker each
    // segment takes 65537 bytes, so the next header starts at offset 2 + 3 * 65537 = 196613.
    for (int i = 0; i < 3; ++i)
        bytes += std::string("\xFF\xE1\xFF\xFF", 4) + std::string(0xFFFF - 2, 'x');
    const std::string jpeg = jpegHeader(4032, 3024);
    // Drops the second start marker, as the file already begins with one.
    bytes += jpeg.substr(2);
    const std::string file = dir.path() + "photo.jpg";
    std::ofstream(file, std::ios::binary) << bytes;
    const std::optional<ImageInfo> info = engine::readImageInfo(file);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 4032);
    EXPECT_EQ(info->height, 3024);
    // The first 4096 bytes end inside the first metadata segment, so the frame cannot be reached.
    EXPECT_FALSE(fromMemory(bytes.substr(0, 4096)).has_value());
}

TEST(ImageInfo, TheLimitHoldsBothSidesAtMost4096)
{
    using F = ImageInfo::Format;
    EXPECT_TRUE(engine::isWithinPictureLimit({F::Png, 4096, 4096}));
    EXPECT_TRUE(engine::isWithinPictureLimit({F::Jpeg, 4032, 3024}));
    EXPECT_TRUE(engine::isWithinPictureLimit({F::Png, 1, 1}));
    // One side is over by a single pixel while the area stays tiny, so a check of the area alone,
    // or of one side alone, would not pass these two lines.
    EXPECT_FALSE(engine::isWithinPictureLimit({F::Png, 4097, 1}));
    EXPECT_FALSE(engine::isWithinPictureLimit({F::Jpeg, 1, 4097}));
    EXPECT_FALSE(engine::isWithinPictureLimit({F::Png, 30000, 30000}));
}

TEST(ImageInfo, TheProgramsOwnPicturesAreRead)
{
    for (const char* name : {"cancel.png", "game_bg0.jpg"})
    {
        const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(name);
        // Stops here if the name is not found, so that a missing resource is not mistaken for an
        // unreadable header.
        ASSERT_FALSE(full.empty()) << name;
        const std::optional<ImageInfo> info = engine::readImageInfo(full);
        ASSERT_TRUE(info.has_value()) << name;
        EXPECT_TRUE(engine::isWithinPictureLimit(*info)) << name;
    }
}
