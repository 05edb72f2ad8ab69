// Memory of camera photos in the player dialogs: the four dialogs opened in turn, each given a 4096 x 4096
// photo from the picker and drawn off-screen at 1920 x 1080, as the window draws them. Reports the peak
// resident memory of the whole run (the kernel's high-water mark, reset before it) and the resident memory
// with the last dialog drawn. Target: under 250 MB.
#include "ScreenBenchEnvironment.h"

#include "driver/Driver.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "host/Host.h"
#include "layouts/PlayerDialogLayout.h"
#include "players/DailogCreatGuestPlayerLayer.h"
#include "players/DailogEditGusetNameLayer.h"
#include "players/DailogEditPlayerNameLayer.h"
#include "players/DailogSetNameLayer.h"
#include "render/OffscreenRenderer.h"
#include "render/SdlLibraries.h"
#include "ui/FindNode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

// A camera-sized JPEG with some detail in it, written once.
std::string photo(const std::string& dir, int index)
{
    const std::string path = dir + "/photo" + std::to_string(index) + ".jpg";
    constexpr int kSide = 4096;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < kSide; ++y)
    {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < kSide; ++x)
        {
            row[x * 3] = static_cast<uint8_t>(x * (index + 1));
            row[x * 3 + 1] = static_cast<uint8_t>(y);
            row[x * 3 + 2] = static_cast<uint8_t>((x ^ y) + index * 40);
        }
    }
    IMG_SaveJPG(s, path.c_str(), 85);
    SDL_FreeSurface(s);
    return path;
}

// The kernel's counter of this process, in kilobytes ("VmRSS", "VmHWM").
double statusKb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stod(line.substr(key.size() + 1));
    return 0;
}

void tapCentre(engine::Node* node)
{
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    driver::Driver::touch(static_cast<int>(engine::EventTouch::EventCode::BEGAN), at);
    driver::Driver::touch(static_cast<int>(engine::EventTouch::EventCode::ENDED), at);
}

void BM_PlayerDialogPhotosDrawn(benchmark::State& state)
{
    ScreenBenchEnvironment environment;
    render::SdlLibraries::initDrawing();
    const std::string dir = engine::FileUtils::getInstance()->getWritablePath();
    std::vector<std::string> photos;
    for (int i = 0; i < 4; ++i)
        photos.push_back(photo(dir, i));
    SqlUtil::insertMaster("Olga", "");
    SqlUtil::insertGuest("Anna", "");
    const std::vector<std::function<engine::Node*()>> dialogs = {
        [] { return DailogSetNameLayer::creatDailog(); },
        [] { return DailogEditPlayerNameLayer::creatDailog(EditType::MASTER, "Olga"); },
        [] { return DailogCreatGuestPlayerLayer::creatDailog(); },
        [] { return DailogEditGusetNameLayer::creatDailog(EditType::GUEST, "Anna"); },
    };
    double peakMb = 0, residentMb = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::ofstream("/proc/self/clear_refs") << "5"; // the high-water mark starts again from here
        state.ResumeTiming();
        render::OffscreenRenderer renderer(1920, 1080);
        engine::Scene* scene = engine::Scene::create();
        ScreenBenchEnvironment::show(scene);
        ScreenBenchEnvironment::frames(2);
        for (size_t i = 0; i < dialogs.size(); ++i)
        {
            engine::Node* dialog = dialogs[i]();
            scene->addChild(dialog);
            ScreenBenchEnvironment::frames(15);
            host::Host::instance().setPickerAnswer(photos[i]);
            tapCentre(engine::ui::findNode<engine::Node>(dialog->getChildByName(layouts::PlayerDialog::kRoot),
                                                         layouts::PlayerDialog::kButtonAlbum));
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("GET_IMAGE");
            for (int frame = 0; frame < 40; ++frame)
            {
                ScreenBenchEnvironment::frames(1);
                renderer.renderDirector();
            }
            dialog->removeFromParent();
        }
        residentMb = statusKb("VmRSS") / 1024;
        peakMb = statusKb("VmHWM") / 1024;
    }
    state.counters["peak_MB"] = peakMb;
    state.counters["resident_MB"] = residentMb;
}
BENCHMARK(BM_PlayerDialogPhotosDrawn)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
