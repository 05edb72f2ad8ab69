// Drawing one frame of a busy screen off-screen at 1920 x 1080 (a full-screen background, 100 sprites,
// 40 texts, panels), and the walk alone that an idle window repeats to see whether anything changed.
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextMetrics.h"
#include "engine/TextShaper.h"
#include "render/OffscreenRenderer.h"
#include "render/SceneRenderer.h"
#include "ui/Layout.h"
#include "ui/Text.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace engine;

namespace
{
std::string picture(const std::string& dir, const std::string& name, int w, int h,
                    const std::function<uint32_t(int, int)>& argb)
{
    std::string path = dir + "/" + name + ".png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4) = argb(x, y);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// A screen like the busiest game screens: the background, a hundred pictures with transparent edges at a few
// scales, forty texts (scores, names, a Chinese round title), and panels.
void buildBusyScreen()
{
    static std::string dir;
    if (dir.empty())
    {
        dir = (std::filesystem::temp_directory_path() / "darts-render-bench").string();
        std::filesystem::create_directories(dir);
        logging::setOutputEnabled(false);
    }
    std::string background = picture(dir, "background", 1920, 1080,
                                     [](int x, int y) { return 0xFF000000u | (x / 8) << 16 | (y / 5) << 8 | 0x40; });
    std::string icons[4];
    for (int i = 0; i < 4; ++i)
        icons[i] = picture(dir, "icon" + std::to_string(i), 96, 96,
                           [i](int x, int y)
                           {
                               int dx = x - 48, dy = y - 48;
                               uint32_t alpha = dx * dx + dy * dy < 46 * 46 ? 0xFF : 0x00;
                               return alpha << 24 | static_cast<uint32_t>(60 * i) << 16 | 0x8000u | 0x20;
                           });
    Director::reset();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Sprite* bg = Sprite::create(background);
    bg->setPosition(960, 540);
    scene->addChild(bg);
    for (int p = 0; p < 6; ++p)
    {
        auto* panel = ui::Layout::create();
        panel->setContentSize(Size(560, 300));
        panel->setPosition(
            Vec2(60.0f + 620.0f * static_cast<float>(p % 3), 100.0f + 420.0f * static_cast<float>(p / 3)));
        panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(Color3B{20, 20, 40});
        panel->setBackGroundColorOpacity(180);
        scene->addChild(panel);
    }
    for (int i = 0; i < 100; ++i)
    {
        Sprite* s = Sprite::create(icons[i % 4]);
        s->setPosition(static_cast<float>(80 + (i % 20) * 90), static_cast<float>(80 + (i / 20) * 200));
        s->setScale(i % 3 == 0 ? 1.0f : 0.75f);
        scene->addChild(s);
    }
    for (int i = 0; i < 40; ++i)
    {
        std::string text = i == 0 ? "回合 3" : i % 2 ? "PLAYER " + std::to_string(i) : std::to_string(501 - i * 7);
        if (i % 2)
        {
            auto* t = ui::Text::create(text, "", 36);
            t->setPosition(Vec2(static_cast<float>(150 + (i % 8) * 220), static_cast<float>(60 + (i / 8) * 210)));
            scene->addChild(t);
        }
        else
        {
            Label* l = Label::createWithSystemFont(text, "", 48);
            l->enableOutline(Color4B::BLACK, 2);
            l->setPosition(static_cast<float>(150 + (i % 8) * 220), static_cast<float>(120 + (i / 8) * 210));
            scene->addChild(l);
        }
    }
    Director::getInstance()->tick(1.0 / 60);
}
} // namespace

static void BM_RenderBusyFrameOffscreen(benchmark::State& state)
{
    buildBusyScreen();
    render::OffscreenRenderer renderer(1920, 1080);
    renderer.renderDirector(); // pictures and texts are decoded once, as in the window
    for (auto _ : state)
        renderer.renderDirector();
    state.counters["commands"] = static_cast<double>(renderer.scene().drawList().size());
    Director::reset();
}
BENCHMARK(BM_RenderBusyFrameOffscreen)->Unit(benchmark::kMillisecond);

static void BM_CollectBusyFrame(benchmark::State& state)
{
    buildBusyScreen();
    render::OffscreenRenderer renderer(1920, 1080);
    renderer.renderDirector();
    RefPtr<GLView> view(GLView::create("bench", Size(1920, 1080)));
    view->setDesignResolutionSize(1920, 1080, ResolutionPolicy::SHOW_ALL);
    for (auto _ : state)
    {
        renderer.scene().collectDirector(*view, {0, 0, 1920, 1080});
        benchmark::DoNotOptimize(renderer.scene().hash());
    }
    Director::reset();
}
BENCHMARK(BM_CollectBusyFrame)->Unit(benchmark::kMicrosecond);

// A name the layouts have not seen yet: laid out (bidirectional order, shaping, fallback fonts) and fitted, as
// when a ranking row is filled; each iteration a new text, so nothing comes from the layout cache.
static void BM_ShapeAndFitNewName(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state)
    {
        std::string name = "Anna דני 😀 " + std::to_string(n++);
        benchmark::DoNotOptimize(engine::fitText(name, "", 50, Size(760, 84), engine::TextOverflow::SHRINK));
    }
}
BENCHMARK(BM_ShapeAndFitNewName)->Unit(benchmark::kMicrosecond);

// The same name measured again (every frame a text widget is laid out): the kept layout.
static void BM_MeasureKnownName(benchmark::State& state)
{
    const std::string name = "Anna דני 😀 20";
    engine::measureText(name, "", 50);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::measureText(name, "", 50));
}
BENCHMARK(BM_MeasureKnownName)->Unit(benchmark::kMicrosecond);

// A new text drawn into its picture (the glyphs of three fonts, an outline), once per change of the text.
static void BM_DrawNewText(benchmark::State& state)
{
    render::OffscreenRenderer renderer(64, 64);
    int n = 0;
    for (auto _ : state)
    {
        std::string text = "Anna דני 😀 " + std::to_string(n++);
        benchmark::DoNotOptimize(renderer.scene().texts().get(text, "", 50, 2, engine::TextHAlignment::LEFT).fill);
        // Pictures unused for a while are let go, as in the window.
        renderer.scene().texts().endFrame();
    }
}
BENCHMARK(BM_DrawNewText)->Unit(benchmark::kMicrosecond);
