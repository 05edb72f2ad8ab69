// The fixture of the screenshot tests: the application launched as on the device (first start), an
// off-screen renderer made on first use, and the driver for reaching a screen.
#pragma once

#include "AppDelegate.h"
#include "Overlaps.h"
#include "board/HostNatives.h"
#include "commands/GameDriverCommands.h"
#include "commands/SetupDriverCommands.h"
#include "core/SqlUtil.h"
#include "driver/Driver.h"
#include "driver/HostCommands.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "host/Host.h"
#include "render/OffscreenRenderer.h"
#include "render/SceneRenderer.h"
#include "support/EngineFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace darts_test
{

// Pixels of the design rectangle (x0, y0)-(x1, y1), y up, close to the colour (r, g, b), in a picture at
// half the design size.
inline size_t pixelsNear(const render::OffscreenRenderer& r, float x0, float y0, float x1, float y1, int red, int green,
                         int blue)
{
    constexpr int kHalfHeight = 540;
    size_t n = 0;
    for (float y = y0; y < y1; y += 2)
        for (float x = x0; x < x1; x += 2)
        {
            SDL_Color c = r.pixel(static_cast<int>(x / 2), static_cast<int>(kHalfHeight - 1 - y / 2));
            n += std::abs(c.r - red) <= 12 && std::abs(c.g - green) <= 12 && std::abs(c.b - blue) <= 12;
        }
    return n;
}

class LaunchedApp : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        host::Host::instance().reset();
        // A device that has been set up: the first-start dialog stays away.
        engine::UserDefault::getInstance()->setBoolForKey("FirstStart", true);
        SqlUtil::init();
        SqlUtil::insertMaster("Anna", "");
        board::registerHostNatives();
        ASSERT_TRUE(app.launch());
        step(0.5);
    }
    void TearDown() override
    {
        renderer.reset();
        engine::FileUtils::getInstance()->setSearchResolutionsOrder({""});
        EngineTest::TearDown();
    }
    void runDriver(const std::string& script)
    {
        driver::Driver d;
        driver::registerHostCommands(d);
        registerGameDriverCommands(d);
        registerSetupDriverCommands(d);
        std::istringstream in(script);
        std::ostringstream out, err;
        ASSERT_EQ(d.runScript(in, out, err), 0) << err.str();
    }

    // The running scene's layer of type T (the screen's own object), or null.
    template <typename T>
    static T* runningLayer()
    {
        T* layer = nullptr;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child))
                layer = found;
        return layer;
    }
    // The running screen drawn at `width` x `height` (the renderer made on first use) and kept as
    // screenshots/NAME.png, checked to be readable.
    render::OffscreenRenderer& shoot(const std::string& name, int width = 960, int height = 540)
    {
        if (!renderer)
            renderer = std::make_unique<render::OffscreenRenderer>(width, height);
        renderer->renderDirector();
        std::filesystem::create_directories("screenshots");
        std::string error;
        EXPECT_TRUE(renderer->savePng("screenshots/" + name + ".png", error)) << error;
        expectReadable(name);
        return *renderer;
    }
    // Where a text's glyphs are drawn on the screen (design units, y up), by a frame drawn with the text in
    // a colour of its own; an empty rectangle when nothing of it was drawn. The renderer must exist.
    engine::Rect drawnText(engine::ui::Text* text)
    {
        const engine::Color4B kept = text->getTextColor(), marker(3, 250, 7, 255);
        text->setTextColor(marker);
        renderer->renderDirector();
        text->setTextColor(kept);
        const float unit = 1920.0f / static_cast<float>(renderer->width());
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (const render::DrawCommand& c : renderer->scene().drawList().commands())
        {
            if (c.kind != render::DrawCommand::Kind::Texture || c.color.r != marker.r || c.color.g != marker.g ||
                c.color.b != marker.b)
                continue;
            for (const SDL_FPoint& p : c.corners)
            {
                left = std::min(left, p.x * unit), right = std::max(right, p.x * unit);
                top = std::min(top, p.y * unit), bottom = std::max(bottom, p.y * unit);
            }
        }
        if (right < left)
            return engine::Rect();
        return engine::Rect(left, 1080 - bottom, right - left, bottom - top);
    }
    static engine::Rect boxOf(engine::Node* node)
    {
        engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
        engine::Vec2 b =
            node->convertToWorldSpace(engine::Vec2(node->getContentSize().width, node->getContentSize().height));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    // The glyphs inside the box, give or take `slack` (the rounding of a quad's edge to a pixel).
    static void expectInside(const engine::Rect& drawn, const engine::Rect& box, float slack)
    {
        ASSERT_GT(drawn.size.width, 0) << "nothing of the text was drawn";
        EXPECT_GE(drawn.getMinX(), box.getMinX() - slack);
        EXPECT_LE(drawn.getMaxX(), box.getMaxX() + slack);
        EXPECT_GE(drawn.getMinY(), box.getMinY() - slack);
        EXPECT_LE(drawn.getMaxY(), box.getMaxY() + slack);
    }

    // The screen on show is one a player can read (Overlaps.h); `state` names it in the failures.
    void expectReadable(const std::string& state)
    {
        engine::Node* scene = engine::Director::getInstance()->getRunningScene();
        ASSERT_NE(scene, nullptr);
        OverlapCheck check(kIntendedOverlays);
        for (const std::string& fault : check.faults(scene, engine::Rect(0, 0, 1920, 1080)))
            ADD_FAILURE() << state << ": " << fault;
    }

    TempWritableDir dir;
    AppDelegate app;
    std::unique_ptr<render::OffscreenRenderer> renderer;
};

// Pictures of the running screens at half the design size, kept in screenshots/ of the build folder.
class ScreenshotApp : public LaunchedApp
{
protected:
    static constexpr int kWidth = 960, kHeight = 540; // one pixel is two design units

    // The pixel that shows design point (x, y), y up.
    SDL_Color at(float x, float y) const
    {
        return renderer->pixel(static_cast<int>(x / 2), static_cast<int>(kHeight - 1 - y / 2));
    }
    size_t coloursIn(float x0, float y0, float x1, float y1) const
    {
        std::set<uint32_t> colours;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2)
            {
                SDL_Color c = at(x, y);
                colours.insert((c.r << 16) | (c.g << 8) | c.b);
            }
        return colours.size();
    }
    static bool near(const SDL_Color& c, int r, int g, int b)
    {
        return std::abs(c.r - r) <= 12 && std::abs(c.g - g) <= 12 && std::abs(c.b - b) <= 12;
    }
};

} // namespace darts_test
