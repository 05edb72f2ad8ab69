// The off-screen picture of engine nodes: colour layers, sprites, placeholders, texts, clipping, fades and
// the letterbox of the show-all fit.
#include "RenderTestSupport.h"

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextShaper.h"
#include "engine/Texture.h"
#include "render/SceneRenderer.h"
#include "render/SdlLibraries.h"
#include "render/TextStore.h"
#include "render/TextureStore.h"
#include "support/PictureFiles.h"

#include <fstream>

using namespace engine;
using render_test::describe;
using render_test::sameColour;

namespace
{
class RenderSceneTest : public render_test::RenderTest
{
protected:
    LayerColor* layer(Color4B c, float x, float y, float w, float h, Node* parent = nullptr)
    {
        LayerColor* l = LayerColor::create(c, w, h);
        l->setPosition(x, y);
        (parent ? parent : scene)->addChild(l);
        return l;
    }
    // A 40 x 20 picture: red on the left half, blue on the right.
    std::string twoColourPicture()
    {
        std::string path = dir.path() + "halves.png";
        render_test::writePng(path, 40, 20,
                              [](int x, int) {
                                  return x < 20 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255};
                              });
        return path;
    }
    // Pixels in a design rectangle that are not black.
    int litPixels(float x, float y, float w, float h)
    {
        int n = 0;
        for (float py = y; py < y + h; py += 2)
            for (float px = x; px < x + w; px += 2)
            {
                SDL_Color c = at(px, py);
                if (c.r + c.g + c.b > 60)
                    ++n;
            }
        return n;
    }
};
} // namespace

TEST_F(RenderSceneTest, FrameHasItsSizeAndTheLayersColourAtItsPlace)
{
    layer(Color4B(0, 200, 0, 255), 400, 300, 600, 400);
    auto& r = draw(480, 270);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.surface()->w, 480);
    EXPECT_EQ(r.surface()->h, 270);
    EXPECT_TRUE(sameColour(at(700, 500), 0, 200, 0)) << describe(at(700, 500));
    EXPECT_TRUE(sameColour(at(300, 500), 0, 0, 0)) << describe(at(300, 500));
    EXPECT_TRUE(sameColour(at(700, 800), 0, 0, 0)) << describe(at(700, 800));
}

TEST_F(RenderSceneTest, OpacityAndZOrderDecideWhatShows)
{
    layer(Color4B(255, 255, 255, 255), 0, 0, 1920, 1080)->setLocalZOrder(-1);
    LayerColor* half = layer(Color4B(0, 0, 0, 128), 0, 0, 960, 1080);
    layer(Color4B(255, 0, 0, 255), 1500, 100, 200, 200)->setLocalZOrder(5);
    layer(Color4B(0, 0, 255, 255), 1500, 100, 200, 200)->setLocalZOrder(2); // under the red one
    draw();
    SDL_Color grey = at(400, 500);
    EXPECT_NEAR(grey.r, 127, 6) << describe(grey);
    EXPECT_TRUE(sameColour(at(1200, 500), 255, 255, 255));
    EXPECT_TRUE(sameColour(at(1600, 200), 255, 0, 0)) << describe(at(1600, 200));
    half->setVisible(false);
    draw();
    EXPECT_TRUE(sameColour(at(400, 500), 255, 255, 255));
}

TEST_F(RenderSceneTest, LetterboxBarsWhenTheFrameIsNotSixteenByNine)
{
    layer(Color4B(255, 255, 255, 255), 0, 0, 1920, 1080);
    // A square frame: the design area is 400 x 225 in the middle, bars above and below.
    auto& r = draw(400, 400);
    EXPECT_TRUE(sameColour(r.pixel(200, 20), 0, 0, 0)) << describe(r.pixel(200, 20));
    EXPECT_TRUE(sameColour(r.pixel(200, 380), 0, 0, 0));
    EXPECT_TRUE(sameColour(r.pixel(200, 200), 255, 255, 255));
    EXPECT_TRUE(sameColour(r.pixel(2, 100), 255, 255, 255));
    // A very wide frame: bars left and right.
    auto& wide = draw(900, 100);
    EXPECT_TRUE(sameColour(wide.pixel(10, 50), 0, 0, 0));
    EXPECT_TRUE(sameColour(wide.pixel(450, 50), 255, 255, 255));
    // Nothing drawn outside the design area reaches the bars.
    layer(Color4B(255, 0, 0, 255), -500, 0, 500, 1080);
    auto& square = draw(400, 400);
    EXPECT_TRUE(sameColour(square.pixel(200, 20), 0, 0, 0));
}

TEST_F(RenderSceneTest, SpriteShowsItsPictureWithAnchorScaleFlipAndRotation)
{
    Sprite* s = Sprite::create(twoColourPicture());
    s->setPosition(960, 540);
    s->setScale(10); // 400 x 200 design units, centred
    scene->addChild(s);
    draw();
    EXPECT_TRUE(sameColour(at(860, 540), 255, 0, 0)) << describe(at(860, 540));
    EXPECT_TRUE(sameColour(at(1060, 540), 0, 0, 255)) << describe(at(1060, 540));
    EXPECT_TRUE(sameColour(at(1300, 540), 0, 0, 0));

    s->setFlippedX(true);
    draw();
    EXPECT_TRUE(sameColour(at(860, 540), 0, 0, 255));
    EXPECT_TRUE(sameColour(at(1060, 540), 255, 0, 0));

    // A quarter turn clockwise: the left (red) half goes to the top.
    s->setFlippedX(false);
    s->setRotation(90);
    draw();
    EXPECT_TRUE(sameColour(at(960, 640), 255, 0, 0)) << describe(at(960, 640));
    EXPECT_TRUE(sameColour(at(960, 440), 0, 0, 255)) << describe(at(960, 440));
    EXPECT_TRUE(sameColour(at(820, 540), 0, 0, 0));

    // Anchor at the bottom-left corner: the picture starts at the position.
    s->setRotation(0);
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(100, 100);
    draw();
    EXPECT_TRUE(sameColour(at(150, 150), 255, 0, 0));
    EXPECT_TRUE(sameColour(at(450, 250), 0, 0, 255));
    EXPECT_TRUE(sameColour(at(80, 150), 0, 0, 0));
}

TEST_F(RenderSceneTest, SpriteTintAndOpacity)
{
    std::string path = dir.path() + "white.png";
    render_test::writePng(path, 8, 8, [](int, int) { return SDL_Color{255, 255, 255, 255}; });
    Sprite* s = Sprite::create(path);
    s->setPosition(960, 540);
    s->setScale(50);
    s->setColor(Color3B{255, 128, 0});
    scene->addChild(s);
    draw();
    EXPECT_TRUE(sameColour(at(960, 540), 255, 128, 0)) << describe(at(960, 540));
    s->setOpacity(0);
    draw();
    EXPECT_TRUE(sameColour(at(960, 540), 0, 0, 0));
}

TEST_F(RenderSceneTest, SpriteFrameDrawsItsRectangleOfTheSheet)
{
    Texture2D* sheet = TextureCache::getInstance()->addImage(twoColourPicture());
    // The right (blue) half of the sheet as a frame of its own.
    Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(20, 0, 20, 20), "right"));
    s->setPosition(960, 540);
    s->setScale(10);
    scene->addChild(s);
    draw();
    EXPECT_TRUE(sameColour(at(900, 540), 0, 0, 255)) << describe(at(900, 540));
    EXPECT_TRUE(sameColour(at(1020, 540), 0, 0, 255));
}

TEST_F(RenderSceneTest, MissingAndBrokenPicturesAreBoxesWithOneLogLineEach)
{
    // A PNG header that promises a picture, then rubbish: the size is known, the pixels are not.
    std::string broken = dir.path() + "broken.png";
    {
        std::ofstream out(broken, std::ios::binary);
        // A sound header (32 x 32, 8-bit RGBA) before data that cannot be decoded.
        const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,  0, 0, 13, 'I', 'H', 'D',
                                        'R',  0,   0,   0,   32,   0,    0,    0,    32, 8, 6, 0,  0,   0};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out << "not a picture at all";
    }
    darts_test::LogCapture logs;
    Sprite* missing = Sprite::create("Res/nowhere/missing.png");
    missing->setPosition(500, 540);
    missing->setScale(4);
    scene->addChild(missing);
    Sprite* bad = Sprite::create(broken);
    bad->setPosition(1400, 540);
    bad->setScale(8);
    scene->addChild(bad);
    for (int i = 0; i < 3; ++i)
        draw(960, 540);
    // Each box is grey inside a magenta frame.
    for (float x : {500.0f, 1400.0f})
    {
        int magenta = 0, grey = 0;
        for (float y = 540 - 120; y < 540 + 120; y += 4)
            for (float px = x - 120; px < x + 120; px += 4)
            {
                SDL_Color c = at(px, y);
                magenta += sameColour(c, 200, 0, 200, 30) ? 1 : 0;
                grey += sameColour(c, 96, 96, 96, 30) ? 1 : 0;
            }
        EXPECT_GT(grey, 500) << x;
        EXPECT_GT(magenta, 20) << x;
    }
    int brokenLines = 0;
    for (const std::string& line : logs.lines())
        brokenLines += line.find("broken.png") != std::string::npos ? 1 : 0;
    EXPECT_EQ(brokenLines, 1);
}

// The decoder is never given a picture whose header declares more than the limit (a 30000 x 30000 PNG
// takes many gigabytes decoded), nor a file that is no PNG or JPEG; a picture within it still decodes.
TEST_F(RenderSceneTest, TheTextureLoaderRefusesPicturesBeyondTheLimitBeforeDecoding)
{
    ASSERT_TRUE(render::SdlLibraries::initDrawing());
    const std::string huge = dir.path() + "huge.png";
    std::ofstream(huge, std::ios::binary) << darts_test::pngHeader(30000, 30000, 1, 0) << "IDAT";
    const std::string other = dir.path() + "other.bmp";
    std::ofstream(other, std::ios::binary) << "BM" << std::string(64, '\0');
    std::string error;
    EXPECT_EQ(render::TextureStore::loadSurface(huge, error), nullptr);
    EXPECT_EQ(error, "too large to decode (30000 x 30000)");
    EXPECT_EQ(render::TextureStore::loadSurface(other, error), nullptr);
    EXPECT_EQ(error, "not a readable PNG or JPEG picture");
    SDL_Surface* fine =
        render::TextureStore::loadSurface(FileUtils::getInstance()->fullPathForFilename("cancel.png"), error);
    ASSERT_NE(fine, nullptr) << error;
    SDL_FreeSurface(fine);
}

TEST_F(RenderSceneTest, ChineseTextIsDrawnWithTheCjkFont)
{
    ASSERT_TRUE(render::SdlLibraries::initDrawing());
    Label* text = Label::createWithSystemFont("回合 3", "", 80);
    text->setPosition(960, 540);
    scene->addChild(text);
    draw(960, 540);
    Size box = text->getContentSize();
    int lit = litPixels(960 - box.width / 2, 540 - box.height / 2, box.width, box.height);
    text->setString("");
    draw(960, 540);
    EXPECT_GT(lit, 40);
    EXPECT_EQ(litPixels(960 - box.width / 2, 540 - box.height / 2, box.width, box.height), 0);

    // The Chinese characters come from the CJK font, the digit and the space from the text's own font.
    render::TextStore& texts = renderer->scene().texts();
    const std::string cjk = TextShaper::cjkFontPath(), plain = TextShaper::defaultFontPath();
    EXPECT_EQ(texts.fontFilesFor("回合 %d", ""), (std::vector<std::string>{cjk, plain}));
    EXPECT_EQ(texts.fontFilesFor("ROUND 3", ""), std::vector<std::string>{plain});
    // A font name that is no file of ours (or missing) draws with the default font.
    EXPECT_EQ(texts.fontFilesFor("ROUND", "Res/fonts/none.ttf"), std::vector<std::string>{plain});
}

TEST_F(RenderSceneTest, TextColourOutlineAndPlaceInItsBox)
{
    Label* text = Label::createWithSystemFont("MMMM", "", 120);
    text->setTextColor(Color4B(255, 255, 0, 255));
    text->enableOutline(Color4B(255, 0, 0, 255), 6);
    text->setPosition(960, 540);
    scene->addChild(text);
    draw(960, 540);
    Size box = text->getContentSize();
    int yellow = 0, red = 0;
    for (float y = 540 - box.height / 2; y < 540 + box.height / 2; y += 2)
        for (float x = 960 - box.width / 2; x < 960 + box.width / 2; x += 2)
        {
            SDL_Color c = at(x, y);
            yellow += sameColour(c, 255, 255, 0, 40) ? 1 : 0;
            red += sameColour(c, 255, 0, 0, 40) ? 1 : 0;
        }
    EXPECT_GT(yellow, 50);
    EXPECT_GT(red, 20);
    // Centred: nothing far outside the estimated box.
    EXPECT_EQ(litPixels(960 + box.width / 2 + 60, 540 - box.height / 2, 100, box.height), 0);
    EXPECT_EQ(litPixels(960 - box.width / 2 - 160, 540 - box.height / 2, 100, box.height), 0);
}

TEST_F(RenderSceneTest, ClippingNodeShowsItsChildrenOnlyInsideTheStencil)
{
    ClippingNode* clip = ClippingNode::create(LayerColor::create(Color4B(255, 255, 255, 255), 400, 400));
    clip->setPosition(200, 200);
    scene->addChild(clip);
    layer(Color4B(0, 0, 255, 255), -200, -200, 1920, 1080, clip);
    draw();
    EXPECT_TRUE(sameColour(at(400, 400), 0, 0, 255)) << describe(at(400, 400));
    EXPECT_TRUE(sameColour(at(700, 400), 0, 0, 0)) << describe(at(700, 400));
    EXPECT_TRUE(sameColour(at(100, 100), 0, 0, 0));

    clip->setInverted(true);
    draw();
    EXPECT_TRUE(sameColour(at(400, 400), 0, 0, 0));
    EXPECT_TRUE(sameColour(at(700, 400), 0, 0, 255));

    // A stencil that is an empty node holding the shape clips to what it holds.
    Node* holder = Node::create();
    LayerColor* shape = LayerColor::create(Color4B(255, 255, 255, 255), 200, 200);
    shape->setPosition(100, 100);
    holder->addChild(shape);
    clip->setInverted(false);
    clip->setStencil(holder);
    draw();
    EXPECT_TRUE(sameColour(at(400, 400), 0, 0, 255)) << describe(at(400, 400));
    EXPECT_TRUE(sameColour(at(250, 250), 0, 0, 0));
    EXPECT_TRUE(sameColour(at(550, 400), 0, 0, 0));
}

TEST_F(RenderSceneTest, PictureStencilClipsToItsOpaquePixels)
{
    // A round mask: opaque inside a circle, transparent in the corners.
    std::string mask = dir.path() + "mask.png";
    render_test::writePng(mask, 64, 64,
                          [](int x, int y)
                          {
                              int dx = x - 32, dy = y - 32;
                              return SDL_Color{255, 255, 255, static_cast<uint8_t>(dx * dx + dy * dy < 900 ? 255 : 0)};
                          });
    std::string photo = dir.path() + "photo.png";
    render_test::writePng(photo, 64, 64, [](int, int) { return SDL_Color{0, 200, 0, 255}; });
    ClippingNode* clip = ClippingNode::create(Sprite::create(mask));
    clip->setAlphaThreshold(0);
    clip->addChild(Sprite::create(photo));
    clip->setPosition(960, 540);
    clip->setScale(6);
    scene->addChild(clip);
    draw(960, 540);
    EXPECT_TRUE(sameColour(at(960, 540), 0, 200, 0)) << describe(at(960, 540));
    EXPECT_TRUE(sameColour(at(960 + 150, 540), 0, 200, 0));
    // The corner of the square photo is cut away.
    EXPECT_TRUE(sameColour(at(960 + 180, 540 + 180), 0, 0, 0)) << describe(at(960 + 180, 540 + 180));
    // The same again is the same composed picture.
    uint64_t first = renderer->scene().hash();
    draw(960, 540);
    EXPECT_EQ(renderer->scene().hash(), first);
}

TEST_F(RenderSceneTest, FadeShowsTheVisibleSceneUnderItsCover)
{
    layer(Color4B(255, 255, 255, 255), 0, 0, 1920, 1080);
    Scene* next = Scene::create();
    LayerColor* red = LayerColor::create(Color4B(255, 0, 0, 255), 1920, 1080);
    next->addChild(red);
    director()->replaceScene(TransitionFade::create(1.0f, next));
    step(0.25); // a quarter in: the old scene, half covered
    draw();
    SDL_Color c = at(960, 540);
    EXPECT_NEAR(c.r, 127, 20) << describe(c);
    EXPECT_NEAR(c.g, 127, 20);
    step(0.5); // three quarters in: the new scene, half covered
    draw();
    c = at(960, 540);
    EXPECT_NEAR(c.r, 127, 20) << describe(c);
    EXPECT_LT(c.g, 10);
    step(0.5);
    draw();
    EXPECT_TRUE(sameColour(at(960, 540), 255, 0, 0));
}

TEST_F(RenderSceneTest, SamePictureSameHashAndAMoveChangesIt)
{
    LayerColor* l = layer(Color4B(0, 200, 0, 255), 400, 300, 600, 400);
    Label* text = Label::createWithSystemFont("301", "", 40);
    text->setPosition(100, 100);
    scene->addChild(text);
    draw();
    uint64_t first = renderer->scene().hash();
    draw();
    EXPECT_EQ(renderer->scene().hash(), first);
    l->setPositionX(410);
    draw();
    EXPECT_NE(renderer->scene().hash(), first);
    l->setPositionX(400);
    text->setString("300");
    draw();
    EXPECT_NE(renderer->scene().hash(), first);
}

// Guards against texts being let go in the middle of a frame when many font sizes open at once (a zoom): the
// texts drawn before that point must still show.
TEST_F(RenderSceneTest, ManyFontSizesInOneFrameKeepTheTextsAlreadyCollected)
{
    Label* first = Label::createWithSystemFont("WWW", "", 100);
    first->setPosition(300, 900);
    scene->addChild(first);
    for (int i = 0; i < 80; ++i)
    {
        Label* l = Label::createWithSystemFont("x", "", static_cast<float>(10 + i));
        l->setPosition(static_cast<float>(100 + (i % 20) * 80), static_cast<float>(100 + (i / 20) * 80));
        scene->addChild(l);
    }
    draw(960, 540);
    Size box = first->getContentSize();
    EXPECT_GT(litPixels(300 - box.width / 2, 900 - box.height / 2, box.width, box.height), 40);
}

// A draw node's polygon is filled in its colour inside its edges (also where they slant) and leaves the rest.
TEST_F(RenderSceneTest, ADrawNodeFillsItsPolygons)
{
    DrawNode* shape = DrawNode::create();
    const Vec2 triangle[] = {{0, 0}, {800, 0}, {0, 800}};
    shape->drawPolygon(triangle, 3, Color4F{1, 0.5f, 0, 1}, 4, Color4F{0, 0, 1, 1});
    const Vec2 square[] = {{1000, 0}, {1400, 0}, {1400, 400}, {1000, 400}};
    shape->drawPolygon(square, 4, Color4F{0, 1, 0, 1}, 0, Color4F{});
    shape->setPosition(200, 100);
    scene->addChild(shape);
    draw(960, 540);
    EXPECT_TRUE(sameColour(at(400, 300), 255, 128, 0)) << describe(at(400, 300));
    EXPECT_TRUE(sameColour(at(800, 700), 0, 0, 0)) << "beyond the slanted edge: " << describe(at(800, 700));
    EXPECT_TRUE(sameColour(at(1400, 300), 0, 255, 0)) << describe(at(1400, 300));
    EXPECT_TRUE(sameColour(at(600, 500), 0, 0, 255, 60)) << "the outline: " << describe(at(600, 500));
    EXPECT_TRUE(sameColour(at(100, 50), 0, 0, 0)) << describe(at(100, 50));
}
