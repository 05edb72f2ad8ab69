// The player choice: candidates, slots, start buttons, side layers and the start of every game.
#include "setup/SelectPlayerScene.h"

#include "audio/SoundEngine.h"
#include "board/BleCtrlLayer.h"
#include "core/Context.h"
#include "core/EffectSprite.h"
#include "core/PlayerIcon.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/MatchGameLogic.h"
#include "games/count_up/CountUpGameLogic.h"
#include "games/count_up/CountUpGameScene.h"
#include "games/cricket/CricketGameLogic.h"
#include "games/cricket/CricketGameScene.h"
#include "games/party/BeyondTopGameLogic.h"
#include "games/party/BeyondTopScene.h"
#include "layouts/SelectPlayerLayerLayout.h"
#include "layouts/SelectPlayerSceneLayout.h"
#include "setup/MatchModeLayer.h"
#include "setup/SingleModeLayer.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::SelectPlayerScene;
namespace PL = layouts::SelectPlayerLayer;

namespace
{
// Collects up to four players in selectlist and starts the game named by mGmemode. A slot button
// sets nowSelectIndex and opens the candidate list; the pick goes through selectedItemEvent() into
// chooseCandidate(), and refreshButton() then redraws the slots and start buttons. startGame()
// hands the order to Context and either replaces the scene or slides in a side layer. openLayer
// remembers which side layer is open, so that back closes it before leaving the screen. A change
// to selectlist must be followed by findMasterSelect(), or masterSelect no longer matches it.
constexpr float kFade = 0.4f;
constexpr float kSlide = 0.5f;
constexpr float kBackAnimationInterval = 5.0f;
constexpr float kListDelay = 0.01f;
constexpr const char* kMatchMode = "MATCH MODE";
constexpr const char* kCancel = "cancel";
constexpr const char* kGuest = "Guest";

Vec2 visibleCentre()
{
    const Size size = Director::getInstance()->getVisibleSize();
    return Vec2(size.width / 2, size.height / 2);
}

void playEffect(const char* path)
{
    SoundEngine::getInstance()->playEffect(path);
}

// Which start buttons the number of chosen players allows, by mode: {start, first throw}.
std::pair<bool, bool> startButtons(const std::string& mode, size_t chosen)
{
    // Two players get neither button in CUT THROAT, only the first throw in MATCH MODE, and both
    // elsewhere. From three players up each mode allows the start but not the first throw, which
    // is a choice between two.
    if (chosen == 0)
        return {false, false};
    if (mode == "CUT THROAT")
        return {chosen >= 3, false};
    if (mode == "BEYOND TOP")
        return {chosen >= 2, chosen == 2};
    if (mode == kMatchMode)
        return {chosen >= 3, chosen == 2};
    return {true, chosen == 2};
}
} // namespace

Scene* SelectPlayerScene::createScene(std::string mode)
{
    Scene* scene = Scene::create();
    if (SelectPlayerScene* layer = create())
    {
        // The mode arrives only after create(), so init() must not read mGmemode; what depends on
        // it waits for initObject(), called from onEnter().
        layer->mGmemode = std::move(mode);
        scene->addChild(layer);
    }
    return scene;
}

SelectPlayerScene* SelectPlayerScene::create()
{
    return createRef<SelectPlayerScene>();
}

bool SelectPlayerScene::init()
{
    if (!Layer::init())
        return false;
    mRoot = ui::LayoutLoader::loadSized(L::kFile);
    mPlayerLayer = ui::LayoutLoader::load(PL::kFile);
    mPlayerLayer->setAnchorPoint(Vec2(0.5f, 0.5f));
    // slideOut() brings the layer back to this same point, so both have to use visibleCentre().
    mPlayerLayer->setPosition(visibleCentre());
    addChild(mRoot);
    mRoot->addChild(mPlayerLayer);

    BleCtrlLayer::addTo(this);

    mBackBtn = ui::findNode<ui::Button>(mRoot, L::kButtonBack);
    if (mBackBtn)
        mBackBtn->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                        { newBtnCallback(sender, type); });
    return true;
}

void SelectPlayerScene::onEnter()
{
    Layer::onEnter();
    unschedule(&SelectPlayerScene::showButtonAnimation);
    schedule(&SelectPlayerScene::showButtonAnimation, kBackAnimationInterval);
    // Runs on each entry, so names and pictures are read afresh, while selectlist is left as it
    // was.
    initObject();
}

Node* SelectPlayerScene::playerLayer() const
{
    return mPlayerLayer;
}

ui::Button* SelectPlayerScene::slotButton(int slot) const
{
    // Slots go by their tags 0 to 3, the same numbers that newBtnCallback() stores in
    // nowSelectIndex and that index selectlist.
    return mPlayerLayer ? mPlayerLayer->getChildByTag<ui::Button>(slot) : nullptr;
}

void SelectPlayerScene::bindButton(const char* name)
{
    // A name that the layout lacks is passed over. The bound buttons share one handler, which
    // tells them apart by tag.
    if (auto* button = ui::findNode<ui::Button>(mPlayerLayer, name))
        button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                      { newBtnCallback(sender, type); });
}

void SelectPlayerScene::initObject()
{
    bindButton(PL::kButtonSlots[0]);
    bindButton(PL::kButtonSlots[1]);
    bindButton(PL::kButtonMatch);
    const bool match = mGmemode == kMatchMode;
    // A match is for two players, so slots 2 and 3 and the single button get no listener here, and
    // the way to its start leads through the first throw.
    if (!match)
    {
        bindButton(PL::kButtonSlots[2]);
        bindButton(PL::kButtonSlots[3]);
        bindButton(PL::kButtonSingle);
    }

    iconPathMap = SqlUtil::getAllPlayerIconPath();
    namelist = SqlUtil::getNameList();
    // The order matters, because setListView() and chooseCandidate() know some candidates by
    // index. Normally 0 is cancel, 1 the anonymous guest, 2 the owner and 3 the first stored
    // guest. In a match the anonymous guest is left out, so the owner is at 1 and the stored
    // guests begin at 2.
    candidatelist.clear();
    Player cancel;
    cancel.name = kCancel;
    candidatelist.push_back(cancel);
    if (!match)
    {
        Player guest;
        guest.name = kGuest;
        guest.isAnonymous = true;
        candidatelist.push_back(guest);
    }
    Player owner;
    owner.name = SqlUtil::getMyName();
    owner.isMaster = true;
    candidatelist.push_back(owner);
    for (const std::string& name : namelist)
    {
        Player stored;
        stored.name = name;
        candidatelist.push_back(stored);
    }

    // A second entry would otherwise put another list beside the old one; the pointer is replaced
    // on the next line.
    if (mListView)
        mListView->removeFromParentAndCleanup(true);
    mListView = ui::ListView::create();
    mListView->setDirection(ui::ScrollView::Direction::VERTICAL);
    mListView->setGravity(ui::ListView::Gravity::CENTER_HORIZONTAL);
    mListView->setName(PL::kListView);
    mListView->setPosition(Vec2(100, 500));
    mListView->setBackGroundImage("Res/selectplayer/VarorOzer_select_person_mask.png");
    mListView->setTouchEnabled(true);
    mListView->setContentSize(Size(184, 507));
    // The anchor lies three quarters up the list, so once the list is moved to a slot, about 380
    // of its 507 units hang below the slot's position and 127 stand above it.
    mListView->setAnchorPoint(Vec2(0.5f, 0.75f));
    mListView->setClippingEnabled(true);
    mListView->addEventListener([this](Ref* sender, ui::ListView::EventType type) { selectedItemEvent(sender, type); });
    // These rows are never seen as they are: the list is hidden below, and setListView() replaces
    // them when it shows it.
    for (const Player& candidate : candidatelist)
    {
        auto* item = ui::ImageView::create();
        item->setName(candidate.name);
        item->setContentSize(Size(256, 256));
        item->loadTexture(PlayerIcon::kNone);
        mListView->pushBackCustomItem(item);
    }
    mListView->setVisible(false);
    mPlayerLayer->addChild(mListView);
}

// Rebuilds the rows for the slot in nowSelectIndex, leaving out the owner and stored guests
// already chosen, and notes for each row its index in candidatelist. Outside a match with the
// owner chosen, candidate 3 moves up to row 2, so mListCandidates[2] is 3.
void SelectPlayerScene::setListView(float)
{
    if (!mListView)
        return;
    mListView->setVisible(true);
    mListView->removeAllItems();
    mListCandidates.clear();
    auto addItem = [this](size_t candidate, const std::string& picture, float scale)
    {
        auto* item = ui::ImageView::create();
        item->setName(candidatelist[candidate].name);
        item->setContentSize(Size(256, 256));
        item->setTouchEnabled(true);
        item->loadTexture(picture);
        item->setScale(scale);
        mListView->pushBackCustomItem(item);
        mListCandidates.push_back(candidate);
    };
    auto isChosen = [this](const std::string& name)
    {
        for (const Player& player : selectlist)
        {
            if (player.name == name)
                return true;
        }
        return false;
    };
    const bool match = mGmemode == kMatchMode;
    for (size_t i = 0; i < candidatelist.size(); ++i)
    {
        const Player& candidate = candidatelist[i];
        // Cancel is offered for each slot, even an empty one, and the anonymous guest any number
        // of times, since neither goes through the checks for players already chosen.
        if (i == 0)
            addItem(i, "cancel.png", 1.0f);
        else if (i == 1 && !match)
            addItem(i, PlayerIcon::slotPicture(nowSelectIndex), 1.0f);
        else if (candidate.isMaster)
        {
            // masterSelect is -1 while the owner is not playing. Otherwise the owner is left out,
            // even from the list opened on the owner's own slot.
            if (masterSelect != -1)
                continue;
            const std::string path = SqlUtil::getMyIconPath();
            if (PlayerIcon::hasPicture(path))
                addItem(i, path, 0.8f);
            else
                addItem(i, PlayerIcon::kMaster, 1.0f);
        }
        else
        {
            // A stored guest plays once per game, and never beside an owner of the same name.
            if (isChosen(candidate.name))
                continue;
            // find() adds no entry for a guest without a stored path, as operator[] would.
            auto found = iconPathMap.find(candidate.name);
            const std::string path = found == iconPathMap.end() ? std::string() : found->second;
            if (PlayerIcon::hasPicture(path))
                addItem(i, path, 0.8f);
            else
                addItem(i, PlayerIcon::slotPicture(nowSelectIndex), 1.0f);
        }
    }
}

void SelectPlayerScene::selectedItemEvent(Ref*, ui::ListView::EventType type)
{
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END || !mListView)
        return;
    const ssize_t selected = mListView->getCurSelectedIndex();
    // The sign is tested before the cast, as a negative index would turn into a huge size_t.
    if (selected < 0 || static_cast<size_t>(selected) >= mListCandidates.size())
        return;
    // Cancel comes this way too, so the list is closed and the slots redrawn after it as after a
    // pick.
    chooseCandidate(mListCandidates[static_cast<size_t>(selected)]);
    mListView->setVisible(false);
    refreshButton();
}

// Puts the candidate in the slot of nowSelectIndex, or empties that slot for candidate 0.
// selectlist has no gaps: cancelling slot 1 of three players moves the last one from slot 2 to
// slot 1, and a pick for a slot past the end is appended.
void SelectPlayerScene::chooseCandidate(size_t candidate)
{
    const size_t slot = static_cast<size_t>(nowSelectIndex);
    if (candidate == 0)
    {
        // Cancelling the open, still empty slot has nothing to erase.
        if (slot < selectlist.size())
            selectlist.erase(selectlist.begin() + static_cast<std::ptrdiff_t>(slot));
        findMasterSelect();
        return;
    }
    playEffect("audio/selectplayerokdemo.mp3");
    const Player& chosen = candidatelist[candidate];
    if (slot < selectlist.size())
        selectlist[slot] = chosen;
    else
        selectlist.push_back(chosen);
    findMasterSelect();
}

// Searches anew instead of adjusting the old index, since a pick can replace the owner, an erase
// can shift the owner's slot, and startGameBtn_Callback() can reorder the list.
void SelectPlayerScene::findMasterSelect()
{
    masterSelect = -1;
    for (size_t i = 0; i < selectlist.size(); ++i)
    {
        if (selectlist[i].isMaster)
            masterSelect = static_cast<int>(i);
    }
}

// Draws the slots from selectlist: the filled ones, then one open slot for the next player, then
// disabled ones. With two players, slots 0 and 1 show them, slot 2 is enabled and empty, and slot
// 3 is disabled.
void SelectPlayerScene::refreshButton()
{
    const int chosen = static_cast<int>(selectlist.size());
    for (int i = 0; i < 4; ++i)
    {
        ui::Button* button = slotButton(i);
        if (!button)
            continue;
        auto* icon = ui::findNode<ui::ImageView>(button, PL::kSlotIcon);
        auto* text = ui::findNode<ui::Text>(button, PL::kSlotText);
        if (i < chosen)
        {
            const Player& player = selectlist[static_cast<size_t>(i)];
            // A filled slot stays enabled so that its player can still be changed or cancelled.
            button->setEnabled(true);
            if (player.isMaster)
                PlayerIcon::show(icon, SqlUtil::getMyIconPath(), PlayerIcon::kNone, PlayerIcon::kMaster);
            else if (player.isAnonymous)
                PlayerIcon::show(icon, "", "", PlayerIcon::slotPicture(i));
            else
            {
                auto found = iconPathMap.find(player.name);
                PlayerIcon::show(icon, found == iconPathMap.end() ? std::string() : found->second, PlayerIcon::kNone,
                                 PlayerIcon::slotPicture(i));
            }
            if (text)
                text->setString(player.name);
        }
        else if (i == chosen)
        {
            button->setEnabled(true);
            PlayerIcon::show(icon, "", "", PlayerIcon::kNone);
            if (text)
                text->setString("");
        }
        else
        {
            // The icon can stay as it is: a pick removes at most one player, so a slot that
            // becomes disabled was the open, empty one before.
            button->setEnabled(false);
            if (text)
                text->setString("");
        }
    }
    const auto [single, first] = startButtons(mGmemode, selectlist.size());
    if (auto* button = ui::findNode<ui::Button>(mPlayerLayer, PL::kButtonSingle))
        button->setEnabled(single);
    if (auto* button = ui::findNode<ui::Button>(mPlayerLayer, PL::kButtonMatch))
        button->setEnabled(first);
}

void SelectPlayerScene::newBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    auto* widget = dynamic_cast<Node*>(sender);
    if (!widget)
        return;
    const int tag = widget->getTag();
    if (tag >= 0 && tag <= 3)
    {
        playEffect("audio/btn.mp3");
        // Has to be set before the delayed setListView() runs, which takes the slot colour from
        // it; chooseCandidate() later uses it as the slot to fill.
        nowSelectIndex = tag;
        if (mListView)
            mListView->setPosition(widget->getPosition());
        scheduleOnce(&SelectPlayerScene::setListView, kListDelay);
        return;
    }
    switch (tag)
    {
    case kTagSingle:
        openLayer = OPEN_OPTIONS;
        startGame();
        break;
    case kTagMatch:
    {
        // MatchModeLayer is built for the first two players in Context, so the order has to be
        // there before create().
        Context::setPlayerOrder(selectlist);
        openLayer = OPEN_FIRST_THROW;
        // The new layer starts with no first player chosen, so the choice made on an earlier one
        // does not carry over.
        mRoot->removeChildByName(L::kMatchModeLayer, true);
        MatchModeLayer* layer = MatchModeLayer::create();
        if (!layer)
            break;
        mRoot->addChild(layer);
        // The side layer and a node inside it go by the same name: the one is looked up in mRoot,
        // the other in the layer, and the start button is sought under the inner one.
        if (Node* inner = layer->getChildByName(L::kMatchModeLayer))
        {
            if (auto* start = ui::findNode<ui::Button>(inner, "Button_start"))
                start->addTouchEventListener([this](Ref* s, ui::Widget::TouchEventType t)
                                             { startGameBtn_Callback(s, t); });
        }
        slideIn(layer);
        break;
    }
    case kTagBack:
        // openLayer is cleared by idle() only when the slide is over, so a second press during the
        // slide repeats it instead of popping the scene.
        if (openLayer == OPEN_OPTIONS)
            slideOut(L::kSingleModeLayer);
        else if (openLayer == OPEN_FIRST_THROW)
            slideOut(L::kMatchModeLayer);
        else
            Director::getInstance()->popScene();
        playEffect("audio/back_listdemo.mp3");
        break;
    default:
        break;
    }
}

// Moves the player layer one screen width to the left of wherever it is, and the side layer to x
// 0. Going from the first throw on to the options calls this twice, which leaves the player layer
// two widths away.
void SelectPlayerScene::slideIn(Node* sideLayer)
{
    const Size visible = Director::getInstance()->getVisibleSize();
    mPlayerLayer->runAction(MoveBy::create(kSlide, Vec2(-visible.width, 0)));
    sideLayer->runAction(MoveTo::create(kSlide, Vec2(0, visible.height / 2)));
    playEffect("audio/selectmodedemo.mp3");
}

void SelectPlayerScene::slideOut(const char* sideLayerName)
{
    const Size visible = Director::getInstance()->getVisibleSize();
    if (Node* side = mRoot->getChildByName(sideLayerName))
        side->runAction(MoveTo::create(kSlide, Vec2(visible.width, visible.height / 2)));
    // MoveTo rather than MoveBy, because the player layer may be one or two widths off. On a
    // screen 1000 wide it comes back to 500 from -500 as well as from -1500.
    mPlayerLayer->runAction(
        Sequence::create({MoveTo::create(kSlide, visibleCentre()), CallFunc::create([this] { idle(); })}));
}

void SelectPlayerScene::idle()
{
    openLayer = OPEN_NONE;
}

void SelectPlayerScene::startGameBtn_Callback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    mRoot->removeChildByName(L::kSingleModeLayer, true);
    auto* layer = dynamic_cast<MatchModeLayer*>(mRoot->getChildByName(L::kMatchModeLayer));
    if (layer && layer->getFirstPlayer() == 1 && selectlist.size() >= 2)
    {
        // The player on the second card throws first, so the front player goes to the back: {A, B}
        // becomes {B, A}. masterSelect and Context are then brought into line with the new order.
        Player first = selectlist.front();
        selectlist.push_back(first);
        selectlist.erase(selectlist.begin());
        findMasterSelect();
        Context::setPlayerOrder(selectlist);
    }
    openLayer = OPEN_OPTIONS;
    // The layer leaves to the left to make room for the options. It stays a child of mRoot, out of
    // view, until the first throw is opened again.
    if (layer)
        layer->runAction(MoveBy::create(kSlide, Vec2(-Director::getInstance()->getVisibleSize().width, 0)));
    playEffect("audio/selectmodedemo.mp3");
    startGame();
}

void SelectPlayerScene::startGame()
{
    Context::setPlayerOrder(selectlist);
    // Counted from the list in Context, so the order has to be handed over first.
    const int n = static_cast<int>(Context::mPlayerList.size());
    Director* director = Director::getInstance();
    if (mGmemode == "STANDARD CRICKET" || mGmemode == "CUT THROAT")
    {
        // The direct starts keep one order: drop the old rules, set up new ones, then create the
        // scene and replace this one with it.
        CricketGameLogic::removeAllData();
        CricketGameLogic::getInstance()->init(mGmemode == "CUT THROAT" ? CRICKET_CUT_THROAT : CRICKET_STANDARD, n);
        director->replaceScene(CricketGameScene::createScene());
        playEffect("audio/game_start.mp3");
        return;
    }
    if (mGmemode == "COUNT UP" || mGmemode == "CRICKET COUNT UP" || mGmemode == "HALF IT")
    {
        // The last case needs no test, as the condition above leaves only CRICKET COUNT UP.
        const CountUpType type = mGmemode == "COUNT UP" ? COUNT_UP : mGmemode == "HALF IT" ? HALF_IT : CRICKET_COUNT_UP;
        CountUpGameLogic::removeAllData();
        CountUpGameLogic::getInstance()->init(n, type);
        director->replaceScene(TransitionFade::create(kFade, CountUpGameScene::createScene()));
        playEffect("audio/game_start.mp3");
        return;
    }
    if (mGmemode == "BEYOND TOP")
    {
        BeyondTopGameLogic::removeAllData();
        BeyondTopGameLogic::getInstance()->init();
        director->replaceScene(TransitionFade::create(kFade, BeyondTopScene::createScene()));
        playEffect("audio/game_start.mp3");
        return;
    }
    if (mGmemode == kMatchMode)
    {
        startMatchGame(n);
        return;
    }
    // Modes not handled above, such as "701", open their options instead of a game. An earlier
    // options layer is removed first, so that slideOut(), which searches by name, cannot pick the
    // old one.
    mRoot->removeChildByName(L::kSingleModeLayer, true);
    if (SingleModeLayer* options = SingleModeLayer::createLayer(mGmemode))
    {
        mRoot->addChild(options);
        slideIn(options);
    }
}

// Gives the players to the three games, then decides how the match begins. A 501 anywhere, as in
// cricket, 501, cricket, opens the options first; three games of STANDARD CRICKET start at once;
// any other mix starts nothing.
void SelectPlayerScene::startMatchGame(int count)
{
    MatchGameLogic* match = MatchGameLogic::getInstance();
    bool any501 = false;
    bool allCricket = true;
    for (int i = 0; i < 3; ++i)
    {
        GameRound* game = match->getGameRound(i);
        game->setPlayerList(Context::mPlayerList);
        any501 = any501 || game->getGameMode() == "501";
        allCricket = allCricket && game->getGameMode() == "STANDARD CRICKET";
    }
    match->printLog();
    if (any501)
    {
        mRoot->removeChildByName(L::kSingleModeLayer, true);
        if (SingleModeLayer* options = SingleModeLayer::createLayer(mGmemode))
        {
            mRoot->addChild(options);
            slideIn(options);
        }
        return;
    }
    if (!allCricket)
        return;
    CricketGameLogic::removeAllData();
    CricketGameLogic::getInstance()->init(CRICKET_STANDARD, count);
    // This mark is what sets the match's cricket apart from the plain STANDARD CRICKET set up in
    // startGame().
    CricketGameLogic::getInstance()->setIsMatch(true);
    Director::getInstance()->replaceScene(CricketGameScene::createScene());
    playEffect("audio/game_start.mp3");
}

void SelectPlayerScene::showButtonAnimation(float)
{
    if (!mBackBtn)
        return;
    // The sprite of the last run has to go before its pointer is overwritten, or nothing here
    // could remove it any more.
    effects::remove(mBtnAnimationSprite);
    mBtnAnimationSprite = effects::playOn(mBackBtn, "btn_option", 2.0f, [this](Node*) { btnBackAnimationEnd(); });
}

void SelectPlayerScene::btnBackAnimationEnd()
{
    effects::remove(mBtnAnimationSprite);
}

void SelectPlayerScene::menuCloseCallback(Ref*)
{
    Director::getInstance()->end();
}

// The layer claims no touch for itself; input comes through the listeners on the buttons and the
// list.
bool SelectPlayerScene::onTouchBegan(Touch*, Event*)
{
    return false;
}

void SelectPlayerScene::onTouchMoved(Touch*, Event*)
{
    log("SelectPlayerScene::onTouchMoved");
}

void SelectPlayerScene::onTouchEnded(Touch*, Event*) {}
