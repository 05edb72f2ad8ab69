/*
 * Runs the waiting room of one online mode: a strip of member cards, invitations in both
 * directions, and the start of a match. Entering the screen registers it with OnlineCenter and
 * sends the enter request; answers then arrive in scutCallback and pushes through the
 * InviteListener methods. OnlineCenter holds the full member list, while mShowList is the part the
 * current filter lets through and feeds the table's adapter. A loading box covers each rebuild
 * asked for here, and a repeating tick lifts it once mListReady is set. onExit withdraws the
 * screen from the client.
 */
#include "online/lobby/OnlineRoomScene.h"

#include "audio/SoundEngine.h"
#include "core/Language.h"
#include "core/Screens.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "layouts/OnlineRoomSceneLayout.h"
#include "online/client/BaseResult.h"
#include "online/client/EnterRoomProtocol.h"
#include "online/client/ExitRoomProtocol.h"
#include "online/client/GetFriendsProtocol.h"
#include "online/client/InviteBattleInfo.h"
#include "online/client/JsonReader.h"
#include "online/client/OnlineCenter.h"
#include "online/client/OnlineUserFriendsProfile.h"
#include "online/common/InviteUserDailog.h"
#include "online/common/InviteUserResultDailog.h"
#include "online/common/OnlineConnectionWatch.h"
#include "online/common/OnlineMessageBox.h"
#include "online/common/OnlineScreenSetup.h"
#include "online/matches/OnlineCountUpGameLogic.h"
#include "online/matches/OnlineCountUpGameScene.h"
#include "online/matches/OnlineCricketGameLogic.h"
#include "online/matches/OnlineCricketGameScene.h"
#include "online/matches/OnlineGameOneLogic.h"
#include "online/matches/OnlineGameOneScene.h"
#include "ui/FindNode.h"
#include "ui/Text.h"
#include "wire/Vocabulary.h"

#include <algorithm>

using namespace engine;
namespace L = layouts::OnlineRoomScene;

namespace
{

constexpr int kSessionEnded = wire::ErrorCode::SessionEnded;
constexpr int kEnterRoom = wire::ActionId::EnterRoom;
constexpr int kFriends = wire::ActionId::GetFriends;
constexpr float kFade = 0.4f;
// The strip of member cards.
constexpr float kStripWidth = 1700;
constexpr float kStripHeight = 450;
const Vec2 kStripPosition(151, 90);

void playEffect(const char* sound)
{
    SoundEngine::getInstance()->playEffect(sound, false, 1.0f, 0.0f, 1.0f);
}

// The member's first place in `list`, or the end.
auto findMember(std::vector<std::shared_ptr<BattleUser>>& list, int userId)
{
    // Null entries are passed over, so a caller may dereference the found entry once it differs
    // from end().
    return std::find_if(list.begin(), list.end(),
                        [userId](const std::shared_ptr<BattleUser>& m) { return m && m->getUserID() == userId; });
}

// Whether the JSON text is an object whose member `name` holds true.
bool holdsTrue(const std::string& json, const char* name)
{
    // A failed parse, a missing member and a plain false all give false. Callers therefore treat
    // an unreadable answer as a refusal: inviteCallback shows "invite_fail" and
    // rejectInviteListener announces a rejection.
    JsonReader reader(json);
    bool value = false;
    return reader.root() && reader.readBool(*reader.root(), name, value) && value;
}

} // namespace

Scene* OnlineRoomScene::createScene(int gameMode)
{
    Scene* scene = Scene::create();
    if (OnlineRoomScene* layer = OnlineRoomScene::create())
    {
        // The mode has to be in place before the layer enters a running scene, because onEnter
        // reads it for the title and for the enter request. Until this line it is the default 0.
        layer->mGameMode = gameMode;
        scene->addChild(layer);
    }
    return scene;
}

OnlineRoomScene* OnlineRoomScene::create()
{
    return createRef<OnlineRoomScene>();
}

OnlineRoomScene::~OnlineRoomScene()
{
    // The table view goes after the screen's members: it must not ask the adapter that has gone.
    if (mTable)
    {
        // mAdapter is destroyed with the members right after this body, while the table, a child
        // node, is let go later by the base class. mTable is null when no list ever came.
        mTable->setDataSource(nullptr);
        mTable->setDelegate(nullptr);
    }
}

bool OnlineRoomScene::init()
{
    if (!Layer::init())
        return false;
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { newBtnCallback(sender, type); };
    Node* root = OnlineScreenSetup::prepare(this, L::kFile, handler);
    if (!root)
        return false;
    mBackButton = OnlineScreenSetup::bindButton(root, L::kButtonBack, handler);
    OnlineConnectionWatch::sessionScreen(this);
    return true;
}

// Finishes what init could not do, since the mode is known by now: title, filter buttons, then the
// registration and the request for the room.
void OnlineRoomScene::onEnter()
{
    Layer::onEnter();
    // `scene` is the root node of the loaded layout, found by name among this layer's children,
    // not an engine Scene.
    Node* scene = getChildByName(L::kRoot);
    static const char* const titles[] = {"Online 01 Game", "Online Standard Cricket", "Online Practice"};
    // Guards the index into the three titles; with another mode the layout's own text stays.
    if (mGameMode >= 0 && mGameMode <= 2)
        if (auto* title = ui::findNode<ui::Text>(scene, L::kTextTitle))
            title->setString(titles[mGameMode]);
    // The order must follow kFilterLocal to kFilterVsHistory, 0 to 3: newBtnCallback compares an
    // index in mFilterButtons with the filter value to decide which button to disable.
    static const char* const filters[] = {L::kButtonLocal, L::kButtonGlobal, L::kButtonFriend, L::kButtonVsHistory};
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { newBtnCallback(sender, type); };
    for (size_t i = 0; i < mFilterButtons.size(); ++i)
        mFilterButtons[i] = OnlineScreenSetup::bindButton(scene, filters[i], handler);
    if (Node* list = ui::findNode<Node>(scene, L::kListView))
        list->setVisible(false);

    OnlineCenter* client = OnlineCenter::getInstance();
    // Registered before the request goes out, so that a push following the entry already finds
    // this screen listening.
    client->setInviteListener(this);
    auto enter = std::make_unique<EnterRoomProtocol>();
    enter->setGameMode(mGameMode);
    // The answer comes back to scutCallback as kEnterRoom and builds the first strip, under the
    // initial filter kFilterLocal.
    client->send(std::move(enter), this);
    startGetInfomation();
}

void OnlineRoomScene::onExit()
{
    // Whatever road the screen leaves by, no answer or push reaches it any more.
    OnlineCenter::withdraw(static_cast<ScutCallBack*>(this));
    // The layer is known to the client under two of its base classes, and the casts name them one
    // by one; dropping one registration would leave the other standing.
    OnlineCenter::withdraw(static_cast<InviteListener*>(this));
    stopLoading();
    Layer::onExit();
}

// --- loading ----------------------------------------------------------------------------------------------

void OnlineRoomScene::startGetInfomation()
{
    log("startGetInfomation");
    // A list that came for an earlier loading must not satisfy endGetInfomation for this one, so
    // the flags start afresh before the tick is scheduled.
    mListReady = false;
    mLoading = true;
    mGaveUp = false;
    // The strip is hidden, not removed; endGetInfomation shows it again, or
    // hasRoomUserChangeListener when the list comes late.
    if (mTable)
        mTable->setVisible(false);
    AlertDailogLayer* box = OnlineMessageBox::showWaiting(this, Language::getStringByKey("loading"),
                                                          Language::getStringByKey("Connect_fail"),
                                                          [this]
                                                          {
                                                              // The waiting box has become the failure; the loading is
                                                              // over without a list, and a list that still comes ends
                                                              // the failure.
                                                              mGaveUp = true;
                                                              // With the list already here the tick stays
                                                              // scheduled, so that endGetInfomation can still
                                                              // remove the box and show the strip.
                                                              if (!mListReady)
                                                                  stopLoading();
                                                          });
    // The room stays usable under its loading box: the filters and back work while it waits.
    if (auto* cover = dynamic_cast<ui::Widget*>(box ? box->getChildByName("Layer") : nullptr))
        cover->setTouchEnabled(false);
    // A pending tick would otherwise end this loading earlier than 2 s after its start.
    unschedule(&OnlineRoomScene::endGetInfomation);
    // The first look comes after 2 s and the next ones each second. A list that arrives after 0.3
    // s is shown at about 2 s, one that arrives after 2.5 s at about 3 s.
    schedule(&OnlineRoomScene::endGetInfomation, 1.0f, Scheduler::REPEAT_FOREVER, 2.0f);
}

// The tick of a running loading. It does nothing until hasRoomUserChangeListener has set
// mListReady, then ends the loading and, through stopLoading, its own schedule.
void OnlineRoomScene::endGetInfomation(float)
{
    if (!mListReady)
        return;
    log("isGetInfomation");
    // The box is removed by its name, not by a kept pointer, so this takes whichever child bears
    // AlertDailogLayer::kName at that moment.
    removeChildByName(AlertDailogLayer::kName, true);
    if (mTable)
        mTable->setVisible(true);
    stopLoading();
}

// Ends the flag, the tick and the wait together, but leaves the strip's visibility, mListReady and
// mGaveUp to the caller. onExit and showHomeBox call it whether or not a loading is running.
void OnlineRoomScene::stopLoading()
{
    mLoading = false;
    unschedule(&OnlineRoomScene::endGetInfomation);
    OnlineMessageBox::cancelWait(this);
}

// --- the strip --------------------------------------------------------------------------------------------

void OnlineRoomScene::hasRoomUserChangeListener()
{
    log("hasRoomUserChangeListener");
    // Rebuilds the strip from the client's whole list under the current filter. This serves the
    // member push, the answers to the enter and friends requests, and a press on a filter button.
    filterUser(mFilter);
    log("mShowList %d", static_cast<int>(mShowList.size()));
    showStrip();
    log("stopGetInfomation");
    // Set after the strip is filled, so the tick cannot uncover a half-made one. During a normal
    // loading the strip stays hidden until that tick.
    mListReady = true;
    if (mGaveUp)
    {
        // The list came after the loading had given up: no tick will end that loading, so the list ends it.
        mGaveUp = false;
        OnlineMessageBox::removeGaveUp(this);
        if (mTable)
            mTable->setVisible(true);
    }
}

std::string OnlineRoomScene::userCountry() const
{
    // Asking hasInstance first turns a closed connection into an empty code. The result is a copy,
    // so it stays valid if the profile goes away.
    if (!OnlineCenter::hasInstance())
        return {};
    const OnlineUserProfile* me = OnlineCenter::getInstance()->getUserProfile();
    return me ? me->getLang() : std::string();
}

// filterUser and addUserToRoom push a member as many times as this says. Under the friend filter
// with friend ids 7, 9, 7, member 7 gives 2, member 9 gives 1 and member 4 gives 0.
int OnlineRoomScene::timesShown(const BattleUser& member, int filter) const
{
    switch (filter)
    {
    case kFilterLocal:
    {
        // Without a profile (the connection has closed) nobody shares the user's country.
        if (!OnlineCenter::hasInstance() || !OnlineCenter::getInstance()->getUserProfile())
            return 0;
        // The profile test above is needed although userCountry copes without one: its empty
        // result would equal the empty code of a member who has none.
        return member.getLang() == userCountry() ? 1 : 0;
    }
    case kFilterGlobal:
        return 1;
    case kFilterFriend:
        return static_cast<int>(std::count_if(mFriendList.begin(), mFriendList.end(),
                                              [&](const std::shared_ptr<OnlineUserProfile>& f)
                                              { return f && f->getUserID() == member.getUserID(); }));
    // kFilterVsHistory ends here as well, so the strip is empty under that filter.
    default:
        return 0;
    }
}

// Refills mShowList in the order of the client's list. The table does not learn of it until
// showStrip runs.
void OnlineRoomScene::filterUser(int filter)
{
    mShowList.clear();
    const std::string mine = userCountry();
    for (const std::shared_ptr<BattleUser>& member : OnlineCenter::getInstance()->getBattleUserList())
    {
        if (!member)
            continue;
        log("OnlineRoomScene BattleUser:%s", member->getLang().c_str());
        log("OnlineRoomScene User:%s", mine.c_str());
        for (int n = timesShown(*member, filter); n > 0; --n)
            mShowList.push_back(member);
    }
}

// Makes the adapter and the table together at the first list, so both are null before that; later
// calls just hand over the new list and reload.
void OnlineRoomScene::showStrip()
{
    if (!mTable)
    {
        mAdapter = std::make_unique<TableViewAdapterLayer>();
        // The adapter gets its list before the table is created, because the table takes it as
        // data source from the start.
        mAdapter->setDataSource(mShowList);
        mAdapter->setOnClickListener(this);
        mTable = ui::TableView::create(mAdapter.get(), Size(kStripWidth, kStripHeight));
        mTable->setName(L::kTableView);
        mTable->setDelegate(mAdapter.get());
        mTable->setDirection(ui::ScrollView::Direction::HORIZONTAL);
        mTable->setAnchorPoint(Vec2(0, 0));
        mTable->setPosition(kStripPosition);
        mTable->setVerticalFillOrder(ui::TableView::VerticalFillOrder::TOP_DOWN);
        // A strip made while the loading box stands comes into view with the end of the loading.
        mTable->setVisible(!mLoading);
        if (Node* scene = getChildByName(L::kRoot))
            scene->addChild(mTable);
    }
    else
        mAdapter->setDataSource(mShowList);
    // Needed after either branch: a change to mShowList shows once the adapter has been given the
    // list and the table has been reloaded.
    mTable->reloadData();
}

// --- member changes ---------------------------------------------------------------------------------------

void OnlineRoomScene::battleUserChange(int action, int gameMode, std::shared_ptr<BattleUser> member)
{
    // Notices for another mode's room and notices without a member stop here, which is why the
    // three handlers below use `member` without testing it.
    if (gameMode != mGameMode || !member)
        return;
    switch (action)
    {
    case wire::MemberAction::Entered:
        addUserToRoom(std::move(member));
        break;
    case wire::MemberAction::Left:
        deleteUserToRoom(std::move(member));
        break;
    case wire::MemberAction::Changed:
        changeUserToRoom(std::move(member));
        break;
    default:
        break;
    }
}

// Expects a member that is not null. The client is told first, whatever the filter shows, because
// later filter changes rebuild the strip from its list.
void OnlineRoomScene::addUserToRoom(std::shared_ptr<BattleUser> member)
{
    log("addUserToRoom");
    OnlineCenter::getInstance()->changeBattleUser(member);
    // A second entry notice for a member already shown replaces the record where it stands instead
    // of adding another card.
    auto shown = findMember(mShowList, member->getUserID());
    if (shown != mShowList.end())
    {
        log("isChange:%d", static_cast<int>(shown - mShowList.begin()));
        *shown = member;
    }
    else
    {
        log("new :%d", static_cast<int>(mShowList.size()));
        // A member the filter leaves out gives 0 and is not added; the client has been told of the
        // member all the same.
        for (int n = timesShown(*member, mFilter); n > 0; --n)
            mShowList.push_back(member);
    }
    showStrip();
    log("addUserToRoom end");
}

void OnlineRoomScene::deleteUserToRoom(std::shared_ptr<BattleUser> member)
{
    log("deleteUserToRoom");
    OnlineCenter* client = OnlineCenter::getInstance();
    // This is a copy of the client's list. The shortened copy is handed back below, and a member
    // who was not in it leaves the list as it was.
    std::vector<std::shared_ptr<BattleUser>> members = client->getBattleUserList();
    auto gone = findMember(members, member->getUserID());
    if (gone != members.end())
        members.erase(gone);
    client->setBattleUserList(std::move(members));
    // The match goes by user id, not by pointer, since the push brings its own record of the
    // member.
    auto shown = findMember(mShowList, member->getUserID());
    if (shown != mShowList.end())
        mShowList.erase(shown);
    showStrip();
}

// Refreshes the record of a member already on the strip. Unlike addUserToRoom it does not ask the
// filter and adds no card for a member who is not shown.
void OnlineRoomScene::changeUserToRoom(std::shared_ptr<BattleUser> member)
{
    log("changeUserToRoom");
    OnlineCenter::getInstance()->changeBattleUser(member);
    auto shown = findMember(mShowList, member->getUserID());
    if (shown != mShowList.end())
        *shown = member;
    // showStrip makes the table and the adapter together, so this test covers mAdapter too. Before
    // the first list there is nothing to redraw.
    if (!mTable)
        return;
    mAdapter->setDataSource(mShowList);
    mTable->reloadData();
}

// --- answers and buttons ----------------------------------------------------------------------------------

void OnlineRoomScene::showBox(const char* key)
{
    OnlineMessageBox::show(this, Language::getStringByKey(key));
}

void OnlineRoomScene::showHomeBox(const char* key)
{
    // The loading must not end by removing this box: its OK is the only way out.
    stopLoading();
    // The callback captures nothing, so going home does not depend on the room still being there.
    if (AlertDailogLayer* box = OnlineMessageBox::show(this, Language::getStringByKey(key)))
        box->callback = []
        { Director::getInstance()->replaceScene(TransitionFade::create(kFade, screens::mainMenu())); };
    playEffect("audio/error.mp3");
}

void OnlineRoomScene::scutCallback(int actionId, std::string json)
{
    log("scutCallback: Action:%d, %s", actionId, json.c_str());
    BaseResult header(json);
    // The session is checked before the action id, so its end is noticed on any answer that
    // reaches this screen.
    if (header.getErrorCode() == kSessionEnded)
    {
        showHomeBox("online_start_error");
        return;
    }
    // The strip is not read from this answer here; it is built from the member list OnlineCenter
    // keeps.
    if (actionId == kEnterRoom)
        hasRoomUserChangeListener();
    else if (actionId == kFriends)
    {
        // The friends must be stored before the rebuild, because timesShown counts in mFriendList.
        mFriendList = OnlineUserFriendsProfile(json).getFriendList();
        hasRoomUserChangeListener();
    }
}

void OnlineRoomScene::newBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    // Null stands for a touch that has not ended, or for a sender that is no node.
    Node* node = OnlineScreenSetup::endedPress(sender, type);
    if (!node)
        return;
    const int tag = node->getTag();
    if (tag == L::kTagBack)
    {
        OnlineCenter* client = OnlineCenter::getInstance();
        // The listener is cleared at the press instead of being left to onExit, so no push opens a
        // dialog on a room the user is already leaving.
        client->setInviteListener(nullptr);
        client->clearBattleInfo();
        log("back");
        auto exit = std::make_unique<ExitRoomProtocol>();
        exit->setGameMode(mGameMode);
        // Sent without a receiver, since the screen goes away without waiting for the answer.
        client->send(std::move(exit), nullptr);
        playEffect("audio/back_listdemo.mp3");
        Director::getInstance()->replaceScene(TransitionFade::create(kFade, screens::onlineMenu()));
        return;
    }
    int filter = -1;
    switch (tag)
    {
    case L::kTagLocal:
        filter = kFilterLocal;
        break;
    case L::kTagGlobal:
        filter = kFilterGlobal;
        break;
    case L::kTagFriend:
        filter = kFilterFriend;
        break;
    case L::kTagVsHistory:
        filter = kFilterVsHistory;
        break;
    // Other tags return before mFilter is touched, so the starting value -1 is never stored.
    default:
        return;
    }
    // The chosen filter's button alone is disabled.
    for (size_t i = 0; i < mFilterButtons.size(); ++i)
        if (mFilterButtons[i])
            mFilterButtons[i]->setEnabled(static_cast<int>(i) != filter);
    mFilter = filter;
    // This must come before the rebuild, since it clears the mListReady that
    // hasRoomUserChangeListener sets. For every filter but friends the list is ready within this
    // call, yet the strip appears with the first tick, about 2 s later.
    startGetInfomation();
    // The friends are asked for anew at each press, and the strip is rebuilt when scutCallback
    // gets them.
    if (filter == kFilterFriend)
        OnlineCenter::getInstance()->send(std::make_unique<GetFriendsProtocol>(), this);
    else
        hasRoomUserChangeListener();
}

// --- invitations ------------------------------------------------------------------------------------------

void OnlineRoomScene::onClickListener(int, BattleUser* member)
{
    // A member who is already in a battle cannot be invited, so the click opens nothing.
    if (!member || member->isBattle())
        return;
    InviteUserDailog* dialog = InviteUserDailog::creatDailog(mGameMode, member);
    if (!dialog)
        return;
    // The dialog owns the request until its callback moves it on to the client. The raw `this`
    // fits a dialog that is a child of this layer.
    dialog->callback = [this](std::unique_ptr<InviteBattleProtocol> request)
    { OnlineCenter::getInstance()->send(std::move(request), this); };
    addChild(dialog);
}

void OnlineRoomScene::inviteCallback(std::string json)
{
    log("inviteCallback: %s", json.c_str());
    if (BaseResult(json).getErrorCode() == kSessionEnded)
    {
        showHomeBox("online_logined");
        return;
    }
    // Success here starts no match. A refusal by the other player arrives in rejectInviteListener,
    // and the match itself begins with readyGame.
    showBox(holdsTrue(json, "success") ? "wait_invite" : "invite_fail");
}

void OnlineRoomScene::hasInviteListener(std::string json)
{
    log("hasInviteListener: %s", json.c_str());
    auto invitation = std::make_unique<InviteBattleInfo>(json);
    // The inviter is looked up among all members, whatever the filter shows.
    std::vector<std::shared_ptr<BattleUser>> members = OnlineCenter::getInstance()->getBattleUserList();
    // An invitation from someone no longer in the list is dropped without a dialog, and its
    // unique_ptr frees it.
    auto inviter = findMember(members, invitation->getUserId());
    if (inviter == members.end())
        return;
    // release() gives the invitation away, so this method no longer frees it, even when no dialog
    // comes back.
    InviteUserResultDailog* dialog = InviteUserResultDailog::creatDailog(invitation.release(), inviter->get());
    if (!dialog)
        return;
    dialog->callback = [](std::unique_ptr<InviteBattleAgree> answer)
    { OnlineCenter::getInstance()->send(std::move(answer), nullptr); };
    addChild(dialog);
    playEffect("audio/option.mp3");
}

void OnlineRoomScene::rejectInviteListener(std::string json)
{
    // An agreement needs no message, because readyGame starts the match. An answer without a
    // readable "agree" counts as a refusal.
    if (holdsTrue(json, "agree"))
        return;
    showBox("invite_reject");
    playEffect("audio/error.mp3");
}

void OnlineRoomScene::readyGame()
{
    log("readyGame");
    // The result may be ignored: when it is false, the room stays on screen and goes on listening
    // for invitations.
    startRoomMatch();
}

bool OnlineRoomScene::startRoomMatch()
{
    const BattleRoomInfo* room = OnlineCenter::hasInstance() ? OnlineCenter::getInstance()->getBattleInfo() : nullptr;
    // A match is started only from a record the match screens can play: both players, and a count-up game
    // the rules know.
    if (!room || !room->getFirstUser() || !room->getLastUser())
    {
        log("readyGame: no match without a room record holding both players");
        return false;
    }
    // Mode and type are copied out here, before the listener and the old rules are cleared.
    const int mode = room->getGameMode();
    const int type = room->getGameType();
    // The type matters for mode 2 alone, where 2, 3 and 4 pass and 1 or 5 starts nothing.
    if (mode == 2 && (type < 2 || type > 4))
    {
        log("readyGame: no count-up game of type %d", type);
        return false;
    }
    // Cleared after the checks, because a refused start must leave the caller able to receive
    // invitations.
    OnlineCenter::getInstance()->setInviteListener(nullptr);
    Scene* next = nullptr;
    if (mode == 1)
    {
        // Each branch keeps the same order: drop the data of the last match, initialise the rules,
        // then create the screen that plays by them.
        OnlineCricketGameLogic::removeAllData();
        OnlineCricketGameLogic::getInstance()->init(CRICKET_STANDARD, 2);
        next = OnlineCricketGameScene::createScene();
    }
    else if (mode == 2)
    {
        OnlineCountUpGameLogic::removeAllData();
        // After the range check above, a type that is neither 2 nor 3 can only be 4, so HALF_IT
        // needs no test of its own.
        const CountUpType game = type == 2 ? COUNT_UP : type == 3 ? CRICKET_COUNT_UP : HALF_IT;
        OnlineCountUpGameLogic::getInstance()->init(2, game);
        next = OnlineCountUpGameScene::createScene();
    }
    else
    {
        // Any mode other than 1 and 2 is played as an 01 game, so 0 is not tested for.
        OnlineGameOneLogic::removeAllData();
        OnlineGameOneLogic::getInstance()->init(2);
        next = OnlineGameOneScene::createScene();
    }
    Director::getInstance()->replaceScene(TransitionFade::create(kFade, next));
    playEffect("audio/game_start.mp3");
    return true;
}

// --- kept, uncalled -----------------------------------------------------------------------------------

bool OnlineRoomScene::hideCard(BattleUser* member)
{
    if (!member)
        return false;
    if (mFilter == kFilterLocal)
        return member->getLang() != userCountry();
    if (mFilter == kFilterFriend)
        return timesShown(*member, mFilter) == 0;
    return false;
}

void OnlineRoomScene::idle()
{
    log("over");
    removeChildByTag(101, true);
}

void OnlineRoomScene::menuCloseCallback(Ref*)
{
    Director::getInstance()->end();
}

void OnlineRoomScene::selectedItemEvent(Ref* sender, ui::ListView::EventType type)
{
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END)
        return;
    if (auto* list = dynamic_cast<ui::ListView*>(sender))
        log("selectedItemEvent selectindex:%d", static_cast<int>(list->getCurSelectedIndex()));
}
