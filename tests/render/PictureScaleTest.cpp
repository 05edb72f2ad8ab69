// Large pictures shown small are kept decoded at about the size they are shown at, and one file read in
// twice is decoded once: a camera photo in a player's frame must not cost its full decode for as long as
// the dialog is open.
#include "RenderTestSupport.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "render/SceneRenderer.h"
#include "render/SdlLibraries.h"
#include "render/TextureStore.h"

#include <SDL.h>

#include <fstream>

using namespace engine;
using render_test::describe;
using render_test::sameColour;

namespace
{
class PictureScaleTest : public render_test::RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        ASSERT_TRUE(render::SdlLibraries::initDrawing());
    }
    // A `side` x `side` photo: red on the left half, blue on the right.
    std::string photo(const std::string& name, int side)
    {
        std::string path = dir.path() + name;
        render_test::writePng(path, side, side,
                              [side](int x, int) {
                                  return x < side / 2 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255};
                              });
        return path;
    }
    // A sprite of the file at the centre of the screen, scaled to `shown` design units across.
    Sprite* show(const std::string& path, float shown)
    {
        Sprite* s = Sprite::create(path);
        s->setPosition(960, 540);
        s->setScale(shown / s->getContentSize().width);
        scene->addChild(s);
        return s;
    }
    const render::TextureStore::Image& decoded(Sprite* s)
    {
        return renderer->scene().textures().get(s->getTexture(), 0.0f);
    }
};
} // namespace

TEST_F(PictureScaleTest, ADecodeScaleIsAPowerOfTwoAtOrAboveTheNeedKeepingAFloorOfPixels)
{
    struct Case
    {
        int width, height;
        float needed, scale;
    } cases[] = {
        {4096, 4096, 1.0f, 1.0f},     {4096, 4096, 2.0f, 1.0f},     {4096, 4096, 0.5f, 0.5f},
        {4096, 4096, 0.3f, 0.5f},     {4096, 4096, 0.05f, 0.0625f}, {4096, 4096, 0.0f, 0.0625f},
        {4096, 1024, 0.01f, 0.0625f}, {300, 300, 0.1f, 1.0f},       {600, 200, 0.1f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(render::TextureStore::decodeScale(c.width, c.height, c.needed), c.scale)
            << c.width << " x " << c.height << " at " << c.needed;
}

// Averaging straight colours with see-through pixels would darken every soft edge of a picture.
TEST_F(PictureScaleTest, ShrinkingAveragesColoursByTheirAlpha)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<uint32_t*>(s->pixels);
    const int stride = s->pitch / 4;
    p[0] = 0xFFFFFFFF;          // opaque white
    p[1] = 0x00000000;          // see-through black
    p[stride] = 0xFFFFFFFF;     // opaque white
    p[stride + 1] = 0x00000000; // see-through black
    p[2] = 0xFF00FF00;          // the odd column: a block of its own, opaque green
    p[stride + 2] = 0x80008000; // and half see-through darker green
    SDL_Surface* small = render::TextureStore::shrink(s, 2);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->w, 2);
    EXPECT_EQ(small->h, 1);
    const auto* q = static_cast<const uint32_t*>(small->pixels);
    EXPECT_EQ(q[0], 0x80FFFFFFu); // white at half strength, not grey
    EXPECT_EQ(q[1] >> 24, 0xC0u);
    EXPECT_EQ((q[1] >> 8) & 0xFF, (255u * 255 + 128u * 128 + 383 / 2) / 383);
    SDL_FreeSurface(small);
    SDL_FreeSurface(s);
}

TEST_F(PictureScaleTest, APhotoShownSmallIsDecodedSmallAndAgainLargerWhenShownLarger)
{
    Sprite* s = show(photo("photo.png", 2048), 120);
    draw(1920, 1080);
    const render::TextureStore::Image& small = decoded(s);
    ASSERT_NE(small.texture, nullptr);
    EXPECT_EQ(small.width, 256);
    EXPECT_EQ(small.height, 256);
    EXPECT_EQ(small.scale, 0.125f);
    // The engine still sees the file's own size: screens scale their sprites from it.
    EXPECT_EQ(s->getTexture()->getPixelsWide(), 2048);
    EXPECT_EQ(s->getContentSize().width, 2048);
    EXPECT_TRUE(sameColour(at(930, 540), 255, 0, 0)) << describe(at(930, 540));
    EXPECT_TRUE(sameColour(at(990, 540), 0, 0, 255)) << describe(at(990, 540));

    s->setScale(1000.0f / 2048);
    draw(1920, 1080);
    const render::TextureStore::Image& large = decoded(s);
    EXPECT_EQ(large.width, 1024);
    EXPECT_EQ(large.scale, 0.5f);
    EXPECT_TRUE(sameColour(at(700, 540), 255, 0, 0)) << describe(at(700, 540));
    EXPECT_TRUE(sameColour(at(1200, 540), 0, 0, 255)) << describe(at(1200, 540));

    // Shown small again, it keeps the larger picture rather than decoding once more.
    s->setScale(120.0f / 2048);
    draw(1920, 1080);
    EXPECT_EQ(decoded(s).width, 1024);
}

// A frame of a sheet is cut from the sheet's own pixels, so a sheet is never shrunk under its frames.
TEST_F(PictureScaleTest, AFrameOfASheetIsDrawnFromTheWholeSheet)
{
    const std::string path = photo("sheet.png", 1024);
    Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(path, Rect(512, 0, 512, 512)));
    s->setPosition(960, 540);
    s->setScale(0.1f);
    scene->addChild(s);
    draw(1920, 1080);
    EXPECT_EQ(decoded(s).width, 1024);
    EXPECT_EQ(decoded(s).scale, 1.0f);
    EXPECT_TRUE(sameColour(at(960, 540), 0, 0, 255)) << describe(at(960, 540));
}

TEST_F(PictureScaleTest, OneUnchangedFileReadInAgainSharesItsPictureAndAChangedOneIsDecodedAnew)
{
    const std::string path = photo("again.png", 512);
    Sprite* first = show(path, 512);
    draw(1920, 1080);
    ASSERT_EQ(renderer->scene().textures().size(), 1u);
    const SDL_Texture* picture = decoded(first).texture;

    // The dialogs drop the engine texture before showing a photo again.
    first->removeFromParent();
    TextureCache::getInstance()->removeTextureForKey(path);
    Sprite* second = show(path, 512);
    draw(1920, 1080);
    EXPECT_EQ(renderer->scene().textures().size(), 1u);
    EXPECT_EQ(decoded(second).texture, picture);

    // Saved again under the same path (another photo picked): decoded anew, in green.
    second->removeFromParent();
    TextureCache::getInstance()->removeTextureForKey(path);
    SDL_Delay(10); // a change time of its own on file systems that count coarsely
    render_test::writePng(path, 256, 256, [](int, int) { return SDL_Color{0, 255, 0, 255}; });
    Sprite* third = show(path, 512);
    draw(1920, 1080);
    EXPECT_EQ(decoded(third).width, 256);
    EXPECT_TRUE(sameColour(at(960, 540), 0, 255, 0)) << describe(at(960, 540));
}
