// Pictures of the waiting room as a person would see it (build/screenshots/online_room.png and
// online_room_invite.png): the strip of member cards with a busy mark, then an invitation dialog over it,
// which leaves the cards below it in sight.
#include "LaunchedApp.h"
#include "engine/Director.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "online/client/OnlineCenter.h"
#include "online/common/InviteUserDailog.h"
#include "online/lobby/OnlineRoomScene.h"
#include "ui/FindNode.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace
{
constexpr int kWidth = 960, kHeight = 540; // half the design size

using darts_test::pixelsNear;

class OnlineRoomPicture : public darts_test::LaunchedApp
{
protected:
    void SetUp() override
    {
        LaunchedApp::SetUp();
        // No server: the room's entry request waits, and the members are given to the client directly.
        net::EventQueue::instance().setHeld(true);
        net::Endpoints::setGameServer("ws://127.0.0.1:1");
    }
    void TearDown() override
    {
        OnlineCenter::purge();
        net::EventQueue::instance().clear();
        net::EventQueue::instance().setHeld(false);
        net::Endpoints::setGameServer("");
        LaunchedApp::TearDown();
    }
};

TEST_F(OnlineRoomPicture, TheStripShowsTheCardsAndAnInvitationLeavesThemInSight)
{
    Director::getInstance()->replaceScene(OnlineRoomScene::createScene(0));
    step(0.1);
    auto* room = runningLayer<OnlineRoomScene>();
    ASSERT_NE(room, nullptr);
    std::vector<std::shared_ptr<BattleUser>> members;
    const char* names[] = {"Bob", "Cat", "Dan", "Eve", "A rather long nickname", "Fay"};
    for (int i = 0; i < 6; ++i)
    {
        auto m = std::make_shared<BattleUser>(2 + i, i == 1);
        m->setNickName(names[i]);
        m->setLang(i % 2 ? "US" : "JP");
        m->setPPD(10.0f + 5 * i);
        members.push_back(m);
    }
    OnlineCenter::getInstance()->setBattleUserList(members);
    room->newBtnCallback(ui::lookupNode(room, "Scene/Button_global"), ui::Widget::TouchEventType::ENDED);
    step(2.5);

    render::OffscreenRenderer r(kWidth, kHeight);
    ASSERT_TRUE(r.ok());
    r.renderDirector();
    std::filesystem::create_directories("screenshots");
    std::string error;
    EXPECT_TRUE(r.savePng("screenshots/online_room.png", error)) << error;
    expectReadable("online_room");
    // The first card's info panel, at the strip's left (151, 93).
    EXPECT_GT(pixelsNear(r, 160, 100, 440, 240, 24, 40, 70), 50u) << "the first card";

    BattleUser invited = *members[0];
    room->addChild(InviteUserDailog::creatDailog(0, &invited));
    step(0.5);
    r.renderDirector();
    EXPECT_TRUE(r.savePng("screenshots/online_room_invite.png", error)) << error;
    expectReadable("online_room_invite");
    EXPECT_GT(pixelsNear(r, 160, 100, 350, 240, 24, 40, 70), 50u) << "the first card stays in sight";
    EXPECT_GT(pixelsNear(r, 400, 400, 1500, 950, 20, 66, 84), 500u) << "the dialog's box";
}

} // namespace
