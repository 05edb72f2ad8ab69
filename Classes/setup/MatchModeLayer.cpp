// The first-throw layer: the players' cards, the toss, the draw and the choice of the first thrower.
#include "setup/MatchModeLayer.h"

#include "audio/SoundEngine.h"
#include "core/Context.h"
#include "core/Language.h"
#include "core/MyResources.h"
#include "core/PlayerIcon.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/MatchModeLayerLayout.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::MatchModeLayer;

namespace
{
constexpr float kDrawDelay = 2.0f;
constexpr float kCoinLanding = 0.3f;
constexpr float kTossScale = 4.0f;
constexpr const char* kChosenCard = "Res/selectplayer/VarorOzer_common_play1.png";
constexpr const char* kOtherCard = "Res/selectplayer/VarorOzer_common_play2.png";
constexpr const char* kSpinSound = "audio/coin-spinning.mp3";

Vec2 visibleCentre()
{
    const Size size = Director::getInstance()->getVisibleSize();
    return Vec2(size.width / 2, size.height / 2);
}
} // namespace

MatchModeLayer* MatchModeLayer::create()
{
    return createRef<MatchModeLayer>();
}

Node* MatchModeLayer::layoutRoot() const
{
    return getChildByName(L::kRoot);
}

// Gives null for an index other than 0 or 1 and while the layout is not there. Callers can
// therefore pass the -1 of "nobody chosen" without reading outside kPlayer.
Node* MatchModeLayer::card(int index) const
{
    Node* root = layoutRoot();
    return root && (index == 0 || index == 1) ? root->getChildByName(L::kPlayer[index]) : nullptr;
}

bool MatchModeLayer::init()
{
    if (!Layer::init())
        return false;
    // Loaded before the coin is created further down, and given back in onExit.
    MyResources::loadCoinAnimation();

    const Size visible = Director::getInstance()->getVisibleSize();
    setName("MatchModeLayer");
    setContentSize(Size(1920, 1080));
    setAnchorPoint(Vec2(0, 0.5f));
    // The position has to refer to the anchor set above, the middle of the left edge. On a visible
    // size of 1920 by 1080 the layer then sits at (1920, 540) and covers x from 1920 to 3840, just
    // beyond the right edge, until something moves it in.
    setIgnoreAnchorPointForPosition(false);
    setPosition(Vec2(visible.width, visible.height / 2));

    Node* root = ui::LayoutLoader::load(L::kFile);
    root->setAnchorPoint(Vec2(0.5f, 0.5f));
    root->setPosition(visibleCentre());
    addChild(root);

    // There are two cards, so further players are left out, and with fewer players the spare card
    // keeps what the layout gave it.
    for (size_t i = 0; i < Context::mPlayerList.size() && i < 2; ++i)
    {
        const Player& player = Context::mPlayerList[i];
        Node* c = card(static_cast<int>(i));
        if (!c)
            continue;
        auto* icon = ui::findNode<ui::ImageView>(c, L::kCardIcon);
        const int slot = static_cast<int>(i);
        // The device owner is asked about first and uses the icon path of this device. An
        // anonymous player has no path to look up, and any other player's path is found by name.
        if (player.isMaster)
            PlayerIcon::show(icon, SqlUtil::getMyIconPath(), PlayerIcon::kNone, PlayerIcon::kMaster);
        else if (PlayerIcon::isAnonymous(player))
            PlayerIcon::show(icon, "", "", PlayerIcon::slotPicture(slot));
        else
            PlayerIcon::show(icon, SqlUtil::getIconPathByName(player.name), PlayerIcon::kNone,
                             PlayerIcon::slotPicture(slot));
        if (auto* text = ui::findNode<ui::Text>(c, L::kCardText))
            text->setString(player.name);
    }

    mCoin = CoinSprite::create();
    if (mCoin)
    {
        addChild(mCoin);
        mCoin->setVisible(false);
    }

    if (auto* cork = ui::findNode<ui::Button>(root, L::kButtonCork))
        cork->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                    { corkBtn_Callback(sender, type); });
    for (int i = 0; i < 2; ++i)
    {
        auto* c = dynamic_cast<ui::Widget*>(card(i));
        if (!c)
            continue;
        c->setTouchEnabled(true);
        c->addTouchEventListener([this, i](Ref* sender, ui::Widget::TouchEventType type)
                                 { i == 0 ? p1_Callback(sender, type) : p2_Callback(sender, type); });
    }
    // The cards cannot be tapped until a toss has been made; coinMove turns them on.
    btnEnable(false);
    return true;
}

void MatchModeLayer::onEnter()
{
    Layer::onEnter();
    SoundEngine::getInstance()->preloadEffect(kSpinSound);
}

void MatchModeLayer::onExit()
{
    Layer::onExit();
    MyResources::removeCoinAnimation();
}

void MatchModeLayer::btnEnable(bool enable)
{
    for (int i = 0; i < 2; ++i)
    {
        if (auto* c = dynamic_cast<ui::Widget*>(card(i)))
            c->setEnabled(enable);
    }
}

// Starts a toss and takes back the result of the last one. The draw itself follows in
// corkEndCallback after kDrawDelay, so that the coin is seen spinning first.
void MatchModeLayer::corkBtn_Callback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> corkBtn_Callback", mTag);
    if (mCoin)
    {
        // An earlier toss left the coin on a card at scale 1, so position and scale are set anew
        // each time.
        mCoin->setPosition(visibleCentre());
        mCoin->setScale(kTossScale);
        mCoin->setVisible(true);
        mCoin->toFast();
    }
    // Clears the stored choice and hides both first-throw texts. It returns before the card
    // pictures are touched, so these keep their look from an earlier choice.
    playerFirst(-1);
    Node* root = layoutRoot();
    // Start stays off until a card is tapped, when playerFirst turns it on again.
    if (auto* start = root ? ui::findNode<ui::Button>(root, L::kButtonStart) : nullptr)
        start->setEnabled(false);
    btnEnable(false);
    scheduleOnce(&MatchModeLayer::corkEndCallback, kDrawDelay);
    SoundEngine::getInstance()->playEffect(kSpinSound);
}

void MatchModeLayer::corkEndCallback(float)
{
    log("<%s> corkEndCallback", mTag);
    Clock::seed(static_cast<uint32_t>(Clock::now()));
    // The remainder is used as a card index: an even number sends the coin to card 0.
    const int r = Clock::random() % 2;
    log("<%s> randam:%d", mTag, r);
    coinMove(r);
}

// Only shows where the coin falls. It does not set the first thrower; that takes a tap on a card,
// and the players may tap either one.
void MatchModeLayer::coinMove(int index)
{
    Node* target = card(index);
    if (mCoin && target)
    {
        // Must come before the move below, because changing the spin stops all the coin's actions
        // and would cancel the landing.
        mCoin->toSlow();
        // The card's position counts from its own parent, while the coin is a child of this layer,
        // so the point goes through world space to land on the card.
        const Vec2 at = convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition()));
        mCoin->runAction(Spawn::create({MoveTo::create(kCoinLanding, at), ScaleTo::create(kCoinLanding, 1.0f)}));
    }
    // Outside the condition, so that the choice can still be made when the coin or the card is
    // missing.
    btnEnable(true);
}

void MatchModeLayer::p1_Callback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> p1_Callback", mTag);
    playerFirst(0);
}

void MatchModeLayer::p2_Callback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> p2_Callback", mTag);
    playerFirst(1);
}

// Takes 0 or 1 for the chosen card and any other value for no choice. The player list keeps its
// order here; the choice is only recorded in mFirstPlayer.
void MatchModeLayer::playerFirst(int index)
{
    mFirstPlayer = index;
    for (int i = 0; i < 2; ++i)
    {
        // Both texts are hidden first, so that changing from one card to the other never leaves
        // two marked.
        if (Node* c = card(i))
        {
            if (auto* first = ui::findNode<ui::Text>(c, L::kCardTextFirst))
                first->setVisible(false);
        }
    }
    if (index != 0 && index != 1)
        return;
    if (auto* first = ui::findNode<ui::Text>(card(index), L::kCardTextFirst))
    {
        first->setString(Language::getStringByKey("first_strike"));
        first->setVisible(true);
    }
    for (int i = 0; i < 2; ++i)
    {
        auto* c = dynamic_cast<ui::ImageView*>(card(i));
        if (c)
            c->loadTexture(i == index ? kChosenCard : kOtherCard);
    }
    // Players without a picture of their own take the colour of their new throwing place.
    for (size_t i = 0; i < Context::mPlayerList.size() && i < 2; ++i)
    {
        const Player& player = Context::mPlayerList[i];
        if (player.isMaster)
            continue;
        // The owner and players with a picture of their own keep it, as the pictures below would
        // replace it.
        if (!PlayerIcon::isAnonymous(player) && PlayerIcon::hasPicture(SqlUtil::getIconPathByName(player.name)))
            continue;
        const int cardOfPlayer = static_cast<int>(i);
        // The chosen card gets the picture of the first place and the other that of the second:
        // with index 1, card 1 shows slotPicture(0) and card 0 shows slotPicture(1).
        if (auto* icon = ui::findNode<ui::ImageView>(card(cardOfPlayer), L::kCardIcon))
            icon->loadTexture(cardOfPlayer == index ? PlayerIcon::slotPicture(0) : PlayerIcon::slotPicture(1));
    }
    Node* root = layoutRoot();
    if (auto* start = root ? ui::findNode<ui::Button>(root, L::kButtonStart) : nullptr)
        start->setEnabled(true);
}
