// The screen capture: a PNG of the design size with what the scene shows.
#include "RenderTestSupport.h"

#include "engine/FileUtils.h"
#include "engine/ScreenCapture.h"
#include "engine/Texture.h"
#include "render/Capture.h"

using namespace engine;

namespace
{
// Puts one blue 200 x 100 layer at (100, 100) on the scene, so design points from (100, 100) up to
// (300, 200) are blue and the rest shows the background.
class RenderCaptureTest : public render_test::RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        LayerColor* l = LayerColor::create(Color4B(0, 0, 255, 255), 200, 100);
        l->setPosition(100, 100);
        scene->addChild(l);
    }
    void TearDown() override
    {
        // The capturer is set through a static call, so it is cleared here or it would stay set
        // for later tests.
        ScreenCapture::setCapturer(nullptr);
        RenderTest::TearDown();
    }
    // The colour at a design point of a saved picture.
    static SDL_Color pixelOf(const std::string& path, int x, int y)
    {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded)
            return {0, 0, 0, 0};
        // A PNG may load in another pixel layout; converting to 32 bits makes the 4 bytes per
        // pixel below hold.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        // Design y counts up from the bottom, picture rows down from the top: y 150 is row 929.
        // Rows are stepped by pitch, which may exceed width * 4.
        uint32_t v = *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + (1080 - 1 - y) * s->pitch + x * 4);
        SDL_Color c;
        SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
        SDL_FreeSurface(s);
        return c;
    }
};
} // namespace

TEST_F(RenderCaptureTest, CaptureWritesTheRunningSceneAndReportsSuccessWithThePath)
{
    render::installCapturer();
    bool called = false, ok = false;
    std::string path;
    // The callback writes to this test's locals by reference, so it has to run before the test
    // returns.
    ScreenCapture::captureScreen(
        [&](bool succeeded, const std::string& p)
        {
            called = true;
            ok = succeeded;
            path = p;
        },
        "screen.png");
    EXPECT_FALSE(called); // after the next frame, as on the device
    frames(1);
    ASSERT_TRUE(called);
    EXPECT_TRUE(ok);
    EXPECT_EQ(path, FileUtils::getInstance()->getWritablePath() + "screen.png");
    int w = 0, h = 0;
    ASSERT_TRUE(readImageSize(path, w, h));
    EXPECT_EQ(w, 1920);
    EXPECT_EQ(h, 1080);
    // (150, 150) lies inside the layer and (50, 50) outside it, so a shifted picture would show.
    EXPECT_TRUE(render_test::sameColour(pixelOf(path, 150, 150), 0, 0, 255));
    EXPECT_TRUE(render_test::sameColour(pixelOf(path, 50, 50), 0, 0, 0));
}

TEST_F(RenderCaptureTest, CaptureIntoAPlaceThatCannotBeWrittenReportsFailure)
{
    render::installCapturer();
    darts_test::LogCapture logs;
    std::string error;
    // Called directly, without a frame or callback: the result and the error text carry the
    // failure.
    EXPECT_FALSE(render::captureToFile(dir.path() + "no/such/dir/screen.png", error));
    EXPECT_FALSE(error.empty());
}
