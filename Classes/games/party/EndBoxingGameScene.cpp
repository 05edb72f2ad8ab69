// The BOXING results screen: the ranking view, entry, the buttons and the board's change button.
#include "games/party/EndBoxingGameScene.h"

#include "audio/SoundEngine.h"
#include "core/MainScene.h"
#include "core/MyResources.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "games/party/BoxingGameLogic.h"
#include "games/party/BoxingGameScene.h"
#include "games/party/PartyResultsFrame.h"
#include "layouts/EndBoxingGameSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

using namespace engine;
namespace L = layouts::EndBoxingGameScene;

namespace
{
constexpr float kFade = 0.4f;

std::string format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}
} // namespace

Scene* EndBoxingGameScene::createScene()
{
    Scene* scene = Scene::create();
    if (EndBoxingGameScene* layer = create())
    {
        layer->initRankView();
        scene->addChild(layer);
    }
    return scene;
}

EndBoxingGameScene* EndBoxingGameScene::create()
{
    return createRef<EndBoxingGameScene>();
}

EndBoxingGameScene::~EndBoxingGameScene() = default;

bool EndBoxingGameScene::init()
{
    return Layer::init();
}

void EndBoxingGameScene::rankToHigh()
{
    log("rankToHigh");
    BoxingGameLogic* rules = BoxingGameLogic::getInstance();
    const int count = rules->getPlayerCount();
    log("----->size:%d", count);
    std::vector<int> blood;
    for (int i = 0; i < count; ++i)
        blood.push_back(rules->getPlayerRole(i)->getRoleBlood());
    const std::vector<int> ranks = party_results::rankHighFirst(blood);
    for (int i = 0; i < count; ++i)
        rules->getPlayerRole(i)->rank = ranks[static_cast<size_t>(i)];
}

void EndBoxingGameScene::initRankView()
{
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);
    mBleCtrlLayer = BleCtrlLayer::create();
    if (mBleCtrlLayer)
    {
        mBleCtrlLayer->setName("BleCtrlLayer");
        addChild(mBleCtrlLayer);
    }
    rankToHigh();

    BoxingGameLogic* rules = BoxingGameLogic::getInstance();
    const int count = std::min(rules->getPlayerCount(), static_cast<int>(std::size(L::kPlayer)));
    for (int i = 0; i < count; ++i)
    {
        const BoxingRole* role = rules->getPlayerRole(i);
        if (auto* card = ui::findNode<ui::Layout>(root, L::kPlayer[i]))
        {
            if (role->rank == 1)
                card->setBackGroundImage("Res/endgame/1st.png");
            const int number = static_cast<int>(role->getRoleType()) + 1;
            char picture[64];
            std::snprintf(picture, sizeof picture, "Res/boxing/role%d/varorozer_rpg_role%d.png", number, number);
            Sprite* boxer = Sprite::create(picture);
            const Size size = card->getContentSize();
            boxer->setPosition(Vec2(size.width / 2, size.height / 2));
            card->addChild(boxer);
        }
        Node* msg = ui::findNode<Node>(root, L::kPlayerMsg[i]);
        if (!msg)
            continue;
        if (auto* name = ui::findNode<ui::Text>(msg, L::kMsgText))
            name->setString(role->getRoleName());
        if (auto* list = ui::findNode<ui::ListView>(msg, L::kMsgListView))
        {
            for (const std::string& line :
                 {format("Blood: %d", role->getRoleBlood()), format("Hit Count: %d", role->getHitCount())})
            {
                if (auto* text = dynamic_cast<ui::Widget*>(party_results::resultLine(line)))
                    list->pushBackCustomItem(text);
            }
        }
    }
}

void EndBoxingGameScene::onEnter()
{
    Layer::onEnter();
    party_results::enter(this, mBluetooth);
    registerBtnListener();
    mIsCapturing = false;
}

void EndBoxingGameScene::registerBtnListener()
{
    Node* root = getChildByName(L::kRoot);
    party_results::bind(root, L::kButtonHome, [this](ui::Widget::TouchEventType type) { homeBtnCallback(type); });
    party_results::bind(root, L::kButtonAgain,
                        [this](ui::Widget::TouchEventType type) { restartGameBtnCallback(type); });
    party_results::bind(root, L::kButtonFacebook,
                        [this](ui::Widget::TouchEventType type) { facebookBtnCallback(type); });
}

void EndBoxingGameScene::onTest(const char*) {}

void EndBoxingGameScene::onConnectionStateResult(bool) {}

void EndBoxingGameScene::onDataResult(unsigned char* data, int length)
{
    if (party_results::isChangeButton(data, length))
        restartGameBtnCallback(ui::Widget::TouchEventType::ENDED);
}

void EndBoxingGameScene::homeBtnCallback(ui::Widget::TouchEventType type)
{
    log("EndBoxingGameScene::homeBtnCallback");
    if (type != ui::Widget::TouchEventType::ENDED || mLeaving)
        return;
    log("EndBoxingGameScene::ENDED");
    mLeaving = true;
    BoxingGameLogic::removeAllData();
    SoundEngine* sound = SoundEngine::getInstance();
    for (const char* effect :
         {"audio/boxing_punch1.mp3", "audio/boxing_punch2.mp3", "audio/boxing_punch3.mp3", "audio/healthing.mp3"})
        sound->unloadEffect(effect);
    MyResources::unloadBoxingDefAnimation();
    // Home starts a fresh stack: the game-type menu and the role choice beneath the game would otherwise
    // pile up game after game.
    Director::getInstance()->replaceAllScenes(TransitionFade::create(kFade, MainScene::createScene()));
}

void EndBoxingGameScene::restartGameBtnCallback(ui::Widget::TouchEventType type)
{
    log("TouchEventType::restartGameBtnCallback");
    if (type != ui::Widget::TouchEventType::ENDED || mLeaving)
        return;
    log("TouchEventType::ENDED");
    // One press, or one change button, starts one new game.
    mLeaving = true;
    BoxingGameLogic::getInstance()->reStartInGame();
    Director::getInstance()->replaceScene(TransitionFade::create(kFade, BoxingGameScene::createScene()));
}

void EndBoxingGameScene::facebookBtnCallback(ui::Widget::TouchEventType type)
{
    log("TouchEventType::facebookBtnCallback");
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("TouchEventType::ENDED");
    party_results::share(this, mIsCapturing);
}
