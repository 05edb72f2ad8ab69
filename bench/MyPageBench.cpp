// The my page with 100 stored guests, headless, log output off: from the menu's choice to the first frame
// of the page (both tabs built, the PPD ranking filled), and a change of the ranking to a counter column
// through the column list.
#include "ScreenBenchEnvironment.h"
#include "core/SqlUtil.h"
#include "driver/Driver.h"
#include "engine/Event.h"
#include "players/MyPageScene.h"
#include "players/OtherInfoLayer.h"
#include "ui/ListView.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

constexpr int kGuests = 100;

// The owner and 100 guests, each with five 01 results and some counters.
class StoredPlayers : public ScreenBenchEnvironment
{
public:
    StoredPlayers()
    {
        SqlUtil::insertMaster("Owner", "");
        for (int i = 0; i < kGuests; ++i)
        {
            const std::string name = "Player " + std::to_string(i + 1);
            SqlUtil::insertGuest(name, "");
            SqlUtil::GameResult result;
            result.name = name;
            result.history = SqlUtil::GameResult::History::PPD;
            result.addCounters = true;
            result.glory.HT = i % 7;
            result.glory.WH = i % 3;
            result.sBull = i % 11;
            std::string error;
            for (int game = 0; game < 5; ++game)
            {
                result.rating = static_cast<float>((i * 7 + game * 3) % 60);
                SqlUtil::saveGameResults({result}, error);
            }
        }
        show(engine::Scene::create());
        frames(1);
    }
    static void open()
    {
        show(MyPageScene::createScene());
        frames(1);
    }
    static engine::Node* find(const std::string& path)
    {
        std::string error;
        return driver::Driver::resolve(path, error);
    }
    static void tap(engine::Node* node)
    {
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        driver::Driver::touch(static_cast<int>(engine::EventTouch::EventCode::BEGAN), at);
        driver::Driver::touch(static_cast<int>(engine::EventTouch::EventCode::ENDED), at);
    }
};

void BM_MyPageFirstFrame(benchmark::State& state)
{
    StoredPlayers players;
    for (auto _ : state)
        StoredPlayers::open();
    auto* list = dynamic_cast<engine::ui::ListView*>(StoredPlayers::find("//ListView_info"));
    state.counters["rows"] = list ? static_cast<double>(list->getItems().size()) : 0;
}
BENCHMARK(BM_MyPageFirstFrame)->Unit(benchmark::kMillisecond);

// Hat tricks and white horses in turn: the column list opened from the title, an entry chosen, and the
// frame in which the ranking is rebuilt.
void BM_MyPageCounterColumn(benchmark::State& state)
{
    StoredPlayers players;
    StoredPlayers::open();
    engine::Node* title = StoredPlayers::find("//OtherInfoLayer/Layer/Panel_title/Text_value");
    auto* choice = dynamic_cast<engine::ui::ListView*>(StoredPlayers::find("//ListView_Selectlist"));
    if (!title || !choice)
    {
        state.SkipWithError("no column list");
        return;
    }
    // The rankings on show.
    StoredPlayers::tap(StoredPlayers::find("//Button_OtherInfo"));
    StoredPlayers::frames(40);
    int turn = 0;
    for (auto _ : state)
    {
        StoredPlayers::tap(title);
        StoredPlayers::tap(choice->getItem(turn++ % 2 ? 4 : 10));
        StoredPlayers::frames(1);
    }
    auto* rankings = dynamic_cast<OtherInfoLayer*>(StoredPlayers::find("//OtherInfoLayer"));
    state.counters["column"] = rankings ? rankings->getColumnIndex() : -1;
}
BENCHMARK(BM_MyPageCounterColumn)->Unit(benchmark::kMillisecond);

} // namespace
