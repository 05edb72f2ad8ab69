// From the tap on the login screen's login button to the online menu's first frame, through the stand-in
// game server over loopback: the connection (a new one, or one left open by a refused login), the login's
// round trip, the answer's work and the frame that enters the online menu; median and 99th percentile.
#include "RoundTrips.h"
#include "ScreenBenchEnvironment.h"
#include "driver/Driver.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "layouts/LoginSceneLayout.h"
#include "net/Endpoints.h"
#include "net/EventQueue.h"
#include "net/WebSocket.h"
#include "online/client/BaseResult.h"
#include "online/client/OnlineCenter.h"
#include "online/lobby/OnlineLoginScene.h"
#include "online/lobby/OnlineMenuScene.h"
#include "support/StandinServer.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"

#include "wire/Vocabulary.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{
namespace L = layouts::LoginScene;

bool deliverLoginAnswer()
{
    return net::EventQueue::instance().deliverUntil(
        net::WebSocket::kChannel,
        [](const net::Event& e)
        { return e.kind == net::Event::Kind::Message && BaseResult(e.data).getActionID() == wire::ActionId::Login; },
        std::chrono::seconds(5));
}

bool onlineMenuShown()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return false;
    for (engine::Node* child : scene->getChildren())
        if (dynamic_cast<OnlineMenuScene*>(child))
            return true;
    return false;
}

// The login screen with the account typed in, its login button's centre in `at`.
bool openLoginScreen(const std::string& password, engine::Vec2& at)
{
    ScreenBenchEnvironment::show(OnlineLoginScene::createScene(1));
    ScreenBenchEnvironment::frames(2);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* root =
        scene && !scene->getChildren().empty() ? scene->getChildren().front()->getChildByName(L::kRoot) : nullptr;
    auto* account = root ? engine::ui::findNode<engine::ui::EditBox>(root, "Account") : nullptr;
    auto* secret = root ? engine::ui::findNode<engine::ui::EditBox>(root, "Password") : nullptr;
    engine::Node* button = root ? engine::ui::findNodeByPath(root, L::kButtonLogin) : nullptr;
    if (!account || !secret || !button)
        return false;
    account->setText("ann@x");
    secret->setText(password);
    const engine::Size& size = button->getContentSize();
    at = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    return true;
}

void tapAt(const engine::Vec2& at)
{
    driver::Driver::touch(static_cast<int>(engine::EventTouch::EventCode::BEGAN), at);
    driver::Driver::touch(static_cast<int>(engine::EventTouch::EventCode::ENDED), at);
}

// state.range(0): 0 a new connection for every login, 1 a connection left open by a refused login.
void BM_LoginTapToOnlineMenu(benchmark::State& state)
{
    ScreenBenchEnvironment environment;
    darts_test::StandinServer server;
    if (!server.ok() || server.control("account ann@x pw Ann A1") != "ok 1")
    {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    net::EventQueue::instance().setHeld(true);
    net::Endpoints::setGameServer(server.url());
    const bool openConnection = state.range(0) == 1;
    std::vector<double> micros;
    for (auto _ : state)
    {
        state.PauseTiming();
        OnlineCenter::purge();
        net::EventQueue::instance().clear();
        engine::Vec2 at;
        if (!openLoginScreen("wrong", at))
        {
            state.SkipWithError("no login screen");
            break;
        }
        if (openConnection)
        {
            // A refused login leaves the connection open and the screen waiting for the next press.
            tapAt(at);
            if (!deliverLoginAnswer() || !OnlineCenter::getInstance()->isConnect())
            {
                state.SkipWithError("no refusal");
                break;
            }
        }
        if (!openLoginScreen("pw", at))
        {
            state.SkipWithError("no login screen");
            break;
        }
        ScreenBenchEnvironment::forget();
        state.ResumeTiming();

        auto start = std::chrono::steady_clock::now();
        tapAt(at);
        if (!deliverLoginAnswer())
        {
            state.SkipWithError("no answer");
            break;
        }
        ScreenBenchEnvironment::frames(1);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (!onlineMenuShown())
        {
            state.SkipWithError("the online menu did not open");
            break;
        }
    }
    reportRoundTrips(state, micros);
    OnlineCenter::purge();
    net::EventQueue::instance().clear();
    net::EventQueue::instance().setHeld(false);
    net::Endpoints::setGameServer("");
}
BENCHMARK(BM_LoginTapToOnlineMenu)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMicrosecond);
} // namespace
