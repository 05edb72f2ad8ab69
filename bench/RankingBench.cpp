// The ranking tab with a ranking answer of 1,000 entries, headless, log output off: the answer parsed,
// filtered (all users), sorted and shown in the strip of cards, as one answer arriving.
#include "ScreenBenchEnvironment.h"
#include "layouts/OnlineMyPageRankingLayerLayout.h"
#include "online/social/OnlineRankingInfoLayer.h"
#include "ui/Button.h"
#include "ui/FindNode.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// Builds the answer text the tab receives. Entry 3, for example, gets UserID 13, value 10.3 (111 %
// 101, then 3 % 10), lang KR and p3.jpg.
std::string rankingAnswer(int entries)
{
    std::string json = R"({"MsgId":1,"ActionId":1006,"ErrorCode":0,"filter":"PPD","result":[)";
    const char* langs[] = {"JP", "TW", "US", "KR", "DE"};
    for (int i = 0; i < entries; ++i)
    {
        // The comma goes before each entry but the first. Multiplying by 37 modulo 101 scatters
        // the values (0.0, 37.1, 74.2, 10.3), so the sort gets unordered input; the pairs of
        // remainders repeat only after 1010 entries, so 1,000 have no ties.
        json += (i ? "," : "") + std::string(R"({"UserID":)") + std::to_string(i + 10) + R"(,"nickName":"Player )" +
                std::to_string(i) + R"(","value":)" + std::to_string((i * 37) % 101) + "." + std::to_string(i % 10) +
                R"(,"lang":")" + langs[i % 5] + R"(","HeadIcon":"p)" + std::to_string(i) + R"(.jpg"})";
    }
    return json + "]}";
}

void BM_RankingThousandEntries(benchmark::State& state)
{
    ScreenBenchEnvironment environment;
    engine::Scene* scene = engine::Scene::create();
    ScreenBenchEnvironment::show(scene);
    OnlineRankingInfoLayer* tab = OnlineRankingInfoLayer::createLayer();
    scene->addChild(tab);
    ScreenBenchEnvironment::frames(1);
    // A released tap on the global button, made once before timing, selects the list of all users.
    tab->BtnCallBack(
        engine::ui::findNode<engine::Node>(tab->getLayoutRoot(), layouts::OnlineMyPageRankingLayer::kButtonGlobal),
        engine::ui::Widget::TouchEventType::ENDED);
    // Built outside the loop to keep the string building out of the measurement.
    const std::string answer = rankingAnswer(1000);
    for (auto _ : state)
    {
        // Handed straight to the callback, so no network time is included; the frame after it adds
        // the work done on the next tick.
        tab->scutCallback(wire::ActionId::SearchFilter, answer);
        ScreenBenchEnvironment::frames(1);
    }
    state.counters["shown"] = static_cast<double>(tab->getShownList().size());
}
BENCHMARK(BM_RankingThousandEntries)->Unit(benchmark::kMillisecond);

} // namespace
