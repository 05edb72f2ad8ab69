// Files, pictures, frame lists and sounds: lookup order, and what a missing or broken file gives.
#include "audio/SoundEngine.h"
#include "engine/Animation.h"
#include "engine/FileUtils.h"
#include "engine/ImageInfo.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "support/PictureFiles.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <fstream>

using darts_test::pngHeader;
using namespace engine;

namespace
{
// A private resource root with a few files, restored afterwards.
class ResourceRoot : public testing::Test
{
protected:
    void SetUp() override
    {
        root = (std::filesystem::path(dir.path()) / "res").string();
        std::filesystem::create_directories(root + "/Res/audio");
        std::filesystem::create_directories(root + "/sheets");
        // The paths and the order are read before the root changes below, because TearDown puts
        // back what is stored here.
        saved = FileUtils::getInstance()->getSearchPaths();
        savedOrder = FileUtils::getInstance()->getSearchResolutionsOrder();
        FileUtils::getInstance()->setResourceRoot(root);
        // The empty entry stands for the root itself and comes first, so a file there wins over
        // one of the same name below Res.
        FileUtils::getInstance()->setSearchResolutionsOrder({"", "Res"});
        // Both caches are shared by the whole process. Emptying them keeps a picture or frame
        // loaded earlier from answering for a name this test writes itself.
        TextureCache::getInstance()->removeAllTextures();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    void TearDown() override
    {
        // With no saved path, front() would be undefined, so the current directory serves as the
        // root instead.
        FileUtils::getInstance()->setResourceRoot(saved.empty() ? "." : saved.front());
        FileUtils::getInstance()->setSearchResolutionsOrder(savedOrder);
        TextureCache::getInstance()->removeAllTextures();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    // The path is relative to the private root and its directory must already exist, since a
    // stream creates none. The temporary stream closes at the end of the statement, so the content
    // can be read back at once. Binary mode keeps picture bytes unchanged.
    void write(const std::string& rel, const std::string& content)
    {
        std::ofstream(root + "/" + rel, std::ios::binary) << content;
    }
    darts_test::TempWritableDir dir;
    std::string root;
    std::vector<std::string> saved, savedOrder;
};
} // namespace

TEST_F(ResourceRoot, RelativeNamesAreLookedUpAtTheRootThenBelowRes)
{
    write("Res/audio/btn.mp3", "RIFF");
    write("top.txt", "top");
    write("Res/top.txt", "shadowed");
    // Nothing is at root/audio, so the first entry fails and the second, Res, supplies the path.
    EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("audio/btn.mp3"), root + "/Res/audio/btn.mp3");
    EXPECT_EQ(FileUtils::getInstance()->getStringFromFile("top.txt"), "top");
    // A name that already includes Res is found through the empty entry, with no second Res put in
    // front.
    EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("Res/audio/btn.mp3"), root + "/Res/audio/btn.mp3");
    EXPECT_EQ(FileUtils::getInstance()->fullPathForFilename("nothing.png"), "");
}

TEST_F(ResourceRoot, PicturesGetTheirSizeFromTheHeaderAndMissingOnesAPlaceholderWithOneLogLine)
{
    write("bg.png", pngHeader(1920, 1080));
    Texture2D* bg = TextureCache::getInstance()->addImage("bg.png");
    EXPECT_FALSE(bg->isPlaceholder());
    EXPECT_EQ(bg->getPixelsWide(), 1920);
    EXPECT_EQ(bg->getPixelsHigh(), 1080);

    // Capturing starts after the good picture, so the count below covers only the broken and the
    // missing one.
    darts_test::LogCapture log;
    write("broken.png", "not a picture");
    EXPECT_TRUE(TextureCache::getInstance()->addImage("broken.png")->isPlaceholder());
    Texture2D* missing = TextureCache::getInstance()->addImage("gone.png");
    TextureCache::getInstance()->addImage("gone.png");
    EXPECT_TRUE(missing->isPlaceholder());
    EXPECT_EQ(missing->getPixelsWide(), Texture2D::kPlaceholderSize);
    // Three requests give two lines: one for broken.png and one for gone.png, whose second request
    // adds none.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("TextureCache: picture not found: gone.png"));

    // A picture larger than the limit is never handed on to be decoded: a placeholder in its place.
    write("huge.png", pngHeader(30000, 30000));
    // The limit is inclusive: a picture of exactly kMaxPictureSide on both sides still gets a real
    // texture.
    write("edge.png", pngHeader(kMaxPictureSide, kMaxPictureSide));
    Texture2D* huge = TextureCache::getInstance()->addImage("huge.png");
    EXPECT_TRUE(huge->isPlaceholder());
    EXPECT_EQ(huge->getPixelsWide(), Texture2D::kPlaceholderSize);
    EXPECT_TRUE(log.containsSubstring("picture too large to show (30000 x 30000, at most 4096 x 4096)"));
    EXPECT_FALSE(TextureCache::getInstance()->addImage("edge.png")->isPlaceholder());
}

TEST_F(ResourceRoot, FrameListsGiveTheirFramesAndBadOnesALogLineNamingTheFile)
{
    write("sheets/coin.png", pngHeader(128, 64));
    write("sheets/coin.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>coin.png</string>
  <key>frames</key><dict>
    <key>coin_01.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>
      <key>w</key><integer>64</integer><key>h</key><integer>64</integer></dict>
    <key>coin_02.png</key><dict><key>x</key><integer>64</integer><key>y</key><integer>0</integer>
      <key>w</key><integer>64</integer><key>h</key><integer>64</integer></dict>
  </dict>
</dict></plist>)");
    auto* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheets/coin.plist"));
    // The second frame is the telling one: its x of 64 shows that the rectangle was read from the
    // list and not left at zero.
    SpriteFrame* second = cache->getSpriteFrameByName("coin_02.png");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getRect(), Rect(64, 0, 64, 64));
    // The list names its texture only as coin.png, which is resolved against the list's own
    // directory, sheets.
    EXPECT_EQ(second->getTexture()->getPath(), "sheets/coin.png");

    // Frames stay alive in an animation after their sheet is removed.
    RefPtr<Animation> animation(Animation::createWithSpriteFrames({second}, 0.1f));
    // The animation must exist before this call: once the cache lets go, it is what keeps the
    // frame alive, and the plain pointer above holds nothing.
    cache->removeSpriteFramesFromFile("sheets/coin.plist");
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_EQ(animation->getFrames().front()->getName(), "coin_02.png");

    darts_test::LogCapture log;
    // The text stops after a key, with no value and no closing tags, so parsing fails. That is
    // logged differently from a file that does not exist.
    write("sheets/bad.plist", "<plist><dict><key>frames</key>");
    EXPECT_FALSE(cache->addSpriteFramesWithFile("sheets/bad.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("sheets/none.plist"));
    EXPECT_TRUE(log.containsSubstring("cannot read the frame list sheets/bad.plist"));
    EXPECT_TRUE(log.contains("SpriteFrameCache: frame list not found: sheets/none.plist"));
}

TEST_F(ResourceRoot, EverySoundPlayIsRecordedWithTheVolumeInForce)
{
    write("Res/audio/btn.mp3", "RIFF");
    SoundEngine* sound = SoundEngine::getInstance();
    // The engine is shared by the process, so plays recorded earlier would upset the counts below.
    sound->reset();
    sound->setEffectsVolume(0.4f);
    sound->playEffect("audio/btn.mp3");
    // A volume above the range is limited to full, so 250 is recorded as 1.0. The play is recorded
    // although its file does not exist.
    sound->setEffectsVolume(250.0f);
    sound->playEffect("audio/missing.mp3");
    auto plays = sound->takePlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].path, "audio/btn.mp3");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[1].volume, 1.0f);
    // Taking the plays empties the list, so a second call finds nothing.
    EXPECT_TRUE(sound->takePlays().empty());
    // A session that never asks keeps only the latest plays, and counts them all.
    for (std::size_t i = 0; i < SoundEngine::kKeptPlays + 3; ++i)
        sound->playEffect(i % 2 == 0 ? "audio/btn.mp3" : "audio/t20.mp3");
    EXPECT_EQ(sound->plays().size(), SoundEngine::kKeptPlays);
    // The total also counts the plays already taken and those dropped: the 2 from above plus
    // kKeptPlays + 3 from the loop make kKeptPlays + 5.
    EXPECT_EQ(sound->plays().total(), SoundEngine::kKeptPlays + 5);
    // The loop's last index is kKeptPlays + 2, which is even when kKeptPlays is even, so btn.mp3
    // is the newest play. It also shows that the oldest entries are the ones dropped.
    EXPECT_EQ(sound->plays().back().path, "audio/btn.mp3");
    EXPECT_EQ(sound->takePlays().size(), SoundEngine::kKeptPlays);
    sound->reset();
}
