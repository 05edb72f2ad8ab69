// The waiting room: a list of 100 members replacing the strip (read, filtered by country, handed to the
// adapter and reloaded), one member's change reaching the strip, and one card filled again in a reused
// cell whose member's picture is on disk.
#include "ScreenBenchEnvironment.h"
#include "core/UserPictures.h"
#include "layouts/online_room_userinfo_LayerLayout.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "online/client/OnlineCenter.h"
#include "online/lobby/OnlineRoomScene.h"
#include "online/lobby/TableViewAdapterLayer.h"
#include "support/PictureFiles.h"
#include "support/WireFrames.h"
#include "ui/LayoutLoader.h"
#include "ui/TableView.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{

std::string memberJson(int id, bool busy)
{
    return "{\"UserID\":" + std::to_string(id) + ",\"isBattle\":" + (busy ? "true" : "false") +
           ",\"nickName\":\"member" + std::to_string(id) + "\",\"Lang\":\"" + (id % 2 ? "JP" : "US") +
           "\",\"MPR\":2.5,\"PPD\":21.5,\"Total\":12,\"HeadIcon\":\"\"}";
}

// A logged-in user from JP (as the login answer makes one) in the room of 01 games, whatever the network.
class Room
{
public:
    Room()
    {
        // Nothing listens there, and the network's notifications are held: the room's requests wait for a
        // connection that never comes, and the client stays as the login answer made it.
        net::EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer("ws://127.0.0.1:1");
        OnlineCenter::getInstance()->receive(
            darts_test::frames::answer(0, wire::ActionId::Login, wire::ErrorCode::Success,
                                       R"("UserID":1,"NickName":"Ann","Lang":"JP","SessionID":"s")"),
            false);
        ScreenBenchEnvironment::show(OnlineRoomScene::createScene(0));
        ScreenBenchEnvironment::frames(2);
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<OnlineRoomScene*>(child))
                room = found;
    }
    ~Room()
    {
        engine::Director::reset();
        OnlineCenter::purge();
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
    }
    OnlineRoomScene* room = nullptr;
};

std::string list(int count)
{
    std::string text = "{\"ActionId\":2002,\"battleList\":[";
    for (int id = 2; id < 2 + count; ++id)
        text += (id > 2 ? "," : "") + memberJson(id, id % 7 == 0);
    return text + "]}";
}

void BM_RoomList100Members(benchmark::State& state)
{
    ScreenBenchEnvironment env;
    Room setting;
    const std::string push = list(100);
    for (auto _ : state)
        OnlineCenter::getInstance()->receive(push, false);
    state.counters["shown"] = static_cast<double>(setting.room ? setting.room->getShowList().size() : 0);
}
BENCHMARK(BM_RoomList100Members)->Unit(benchmark::kMicrosecond);

void BM_RoomMemberChange(benchmark::State& state)
{
    ScreenBenchEnvironment env;
    Room setting;
    OnlineCenter::getInstance()->receive(list(100), false);
    std::string member = memberJson(3, true), quoted;
    for (char c : member)
        quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    const std::string push = "{\"ActionId\":2007,\"action\":2,\"gameMode\":0,\"battleUser\":\"" + quoted + "\"}";
    for (auto _ : state)
        OnlineCenter::getInstance()->receive(push, false);
    state.counters["shown"] = static_cast<double>(setting.room ? setting.room->getShowList().size() : 0);
}
BENCHMARK(BM_RoomMemberChange)->Unit(benchmark::kMicrosecond);

void BM_RoomCardRefillPictureOnDisk(benchmark::State& state)
{
    ScreenBenchEnvironment env;
    std::filesystem::create_directories(UserPictures::directory());
    std::ofstream(UserPictures::pathOf("face.png"), std::ios::binary) << darts_test::pngHeader(120, 120) + "picture";
    engine::RefPtr<engine::Node> loaded(engine::ui::LayoutLoader::load(layouts::online_room_userinfo_Layer::kFile));
    engine::Node* card = loaded->getChildByName(layouts::online_room_userinfo_Layer::kPanel);
    BattleUser member(5, false);
    member.setNickName("member5");
    member.setLang("JP");
    member.setHeadIcon("face.png");
    member.setPPD(21.5f);
    member.setMPR(2.5f);
    TableViewAdapterLayer::fillCard(card, member); // the pictures are cached from here on
    for (auto _ : state)
        TableViewAdapterLayer::fillCard(card, member);
}
BENCHMARK(BM_RoomCardRefillPictureOnDisk)->Unit(benchmark::kMicrosecond);

} // namespace
