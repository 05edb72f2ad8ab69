// The friends tab: the friend-list request, the rows and own panel, the sorts and the dialogs.
#include "online/social/OnlineFriendInfoLayer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/ListView_friends_itemLayout.h"
#include "layouts/OnlineMyPageFriendLayerLayout.h"
#include "online/client/GetFriendsProtocol.h"
#include "online/client/OnlineCenter.h"
#include "online/client/OnlineUserFriendsProfile.h"
#include "online/client/OnlineUserProfile.h"
#include "online/common/OnlineMessageBox.h"
#include "online/social/DailogAddFriendLayer.h"
#include "online/social/DailogFriendInfoLayer.h"
#include "online/social/DailogSearchVexloIDLayer.h"
#include "online/social/OnlineDailogFrame.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"

#include <algorithm>

using namespace engine;
namespace L = layouts::OnlineMyPageFriendLayer;
namespace Row = layouts::ListView_friends_item;

OnlineFriendInfoLayer* OnlineFriendInfoLayer::create()
{
    return createRef<OnlineFriendInfoLayer>();
}

bool OnlineFriendInfoLayer::init()
{
    if (!Layer::init())
        return false;
    mRoot = social_card::initTab(this, "OnlineFriendInfoLayer", L::kFile);
    return true;
}

void OnlineFriendInfoLayer::onEnter()
{
    Layer::onEnter();
    installEventListener();
    requestFriends();
}

void OnlineFriendInfoLayer::requestFriends()
{
    // After the connection closed there is nobody to ask for.
    if (!OnlineDailogFrame::ownProfile())
        return;
    // Passing this as receiver brings the answer to scutCallback, which rebuilds the list.
    OnlineCenter::getInstance()->send(std::make_unique<GetFriendsProtocol>(), this);
}

void OnlineFriendInfoLayer::installEventListener()
{
    log("<%s> installEventListener", mTag);
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallBack(sender, type); };
    // A button absent from the layout stays null, so the later uses of these pointers test them
    // first.
    mSearch = ui::findNode<ui::Button>(mRoot, L::kButtonSerach);
    mRating = ui::findNode<ui::Button>(mRoot, L::kButtonRating);
    mName = ui::findNode<ui::Button>(mRoot, L::kButtonName);
    for (ui::Button* button : {mSearch, mRating, mName})
        if (button)
            button->addTouchEventListener(handler);
}

void OnlineFriendInfoLayer::scutCallback(int actionId, std::string json)
{
    if (actionId != wire::ActionId::GetFriends)
        return;
    // Asked again although requestFriends checked it: the connection may have closed between the
    // request and its answer, and the own entry below needs the profile.
    const OnlineUserProfile* own = OnlineDailogFrame::ownProfile();
    if (!own)
        return;
    mList = OnlineUserFriendsProfile(json).getFriendList();
    mOwnId = own->getUserID();
    // A copy: the client's own profile goes when the connection closes, this list stays with the tab.
    mList.push_back(std::make_shared<OnlineUserProfile>(*own));
    // Dialogs opened from an earlier list may still refer to its profiles. Sharing them here keeps
    // them alive after mList is replaced, for as long as the tab lives.
    mHeld.insert(mHeld.end(), mList.begin(), mList.end());
    initFriendsInfo();
}

void OnlineFriendInfoLayer::showTopImage(Node* layout, int position)
{
    social_card::showTopImage(layout, position);
}

void OnlineFriendInfoLayer::initFriendsInfo()
{
    auto* list = ui::findNode<ui::ListView>(mRoot, L::kListView);
    if (!list)
        return;
    list->addEventListener([this](Ref* sender, ui::ListView::EventType type) { ListViewCallBack(sender, type); });
    // The rows are rebuilt from mList in its current order, so a caller sorts or replaces mList
    // first. Before a sort the own entry is last: with three friends it has index 3.
    list->removeAllItems();
    Node* own = ui::findNode<Node>(mRoot, L::kPanelPlayer);
    for (size_t i = 0; i < mList.size(); ++i)
    {
        const OnlineUserProfile& entry = *mList[i];
        Node* file = ui::LayoutLoader::load(Row::kFile);
        auto* row = file ? ui::findNode<ui::Widget>(file, Row::kPanel) : nullptr;
        if (!row)
            continue;
        // The loaded file's tree holds the row, and removing it drops that reference. This one
        // keeps the row alive until the list takes it.
        RefPtr<ui::Widget> keep(row);
        row->removeFromParentAndCleanup(false);
        row->setTouchEnabled(true);
        if (entry.getUserID() == mOwnId)
        {
            // The own entry keeps its place in the list but takes no room and cannot be touched; its
            // place shows in the panel. Its unfilled row would still be painted over the next row (or the
            // last friend's): it shows nothing.
            row->setContentSize(Size(0, 0));
            row->setVisible(false);
            if (own)
            {
                own->setVisible(true);
                social_card::fillFriendRow(own, entry, static_cast<int>(i));
            }
        }
        else
            social_card::fillFriendRow(row, entry, static_cast<int>(i));
        // The own entry's hidden row is added too, because ListViewCallBack uses the list's index
        // directly on mList. Left out, it would make each row after it open the profile one place
        // too early.
        list->pushBackCustomItem(row);
    }
}

void OnlineFriendInfoLayer::BtnCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    log("<%s> BtnCallBack", mTag);
    auto* widget = dynamic_cast<Node*>(sender);
    if (type != ui::Widget::TouchEventType::ENDED || !widget)
        return;
    switch (widget->getTag())
    {
    case L::kTagRating:
        // The button of the sort in force is disabled and the other enabled, so the pair works as
        // a switch. Both sorts reorder mList itself, which keeps the row indices and the entries
        // in step.
        if (mRating)
            mRating->setEnabled(false);
        if (mName)
            mName->setEnabled(true);
        sortByRT(mList);
        initFriendsInfo();
        break;
    case L::kTagName:
        if (mRating)
            mRating->setEnabled(true);
        if (mName)
            mName->setEnabled(false);
        sortByName(mList);
        initFriendsInfo();
        break;
    case L::kTagSerach:
        if (DailogSearchVexloIDLayer* dialog = DailogSearchVexloIDLayer::creatDailog())
        {
            social_card::addToRunningScene(dialog);
            // The search may end after the tab is gone, so the function carries a watch on mLife
            // and tests it before touching a member.
            dialog->callback = [this, watch = mLife.watch()](OnlineUserProfile* found)
            {
                // The found profile is the tab's from here on; it dies with the call when the tab is gone.
                std::shared_ptr<OnlineUserProfile> held(found);
                if (watch.expired())
                    return;
                if (!held)
                {
                    OnlineDailogFrame::showMessage("查無結果", OnlineMessageBox::kOnlineLook);
                    return;
                }
                // Has to come before showSearchResult, which looks the profile up in mHeld by its
                // pointer to give the dialog a share in it.
                mHeld.push_back(held);
                showSearchResult(held.get());
            };
        }
        break;
    default:
        break;
    }
}

void OnlineFriendInfoLayer::ListViewCallBack(Ref* sender, ui::ListView::EventType type)
{
    auto* list = dynamic_cast<ui::ListView*>(sender);
    if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END || !list)
        return;
    ssize_t index = list->getCurSelectedIndex();
    log("selectedItemEvent selectindex:%d", static_cast<int>(index));
    // Covers a list without a selection, whose index is negative, and an index beyond the entries
    // of mList.
    if (index < 0 || static_cast<size_t>(index) >= mList.size())
        return;
    const std::shared_ptr<OnlineUserProfile>& entry = mList[static_cast<size_t>(index)];
    DailogFriendInfoLayer* dialog = DailogFriendInfoLayer::creatDailog(entry.get());
    if (!dialog)
        return;
    // The dialog hangs on the running scene and can outlast this tab together with mList and
    // mHeld, so it takes its own share of the profile.
    dialog->keepAlive(entry);
    social_card::addToRunningScene(dialog);
    // The refresh asks the server for the friends again rather than taking the entry out of mList
    // here.
    dialog->callback = social_card::afterOutcome(mLife.watch(), "刪除失敗,請重試", [this] { requestFriends(); });
}

void OnlineFriendInfoLayer::showSearchResult(OnlineUserProfile* profile)
{
    log("<%s> showSearchResult", mTag);
    // The dialog is built on the plain pointer; the loop below then finds the matching shared
    // owner in mHeld and hands it over.
    DailogAddFriendLayer* dialog = DailogAddFriendLayer::creatDailog(profile);
    if (!dialog)
        return;
    // The found profile outlives this tab while its dialog is open.
    for (const auto& held : mHeld)
        if (held.get() == profile)
            dialog->keepAlive(held);
    social_card::addToRunningScene(dialog);
    dialog->callback = social_card::afterOutcome(mLife.watch(), "加入好友失敗,請重試", [this] { requestFriends(); });
}

void OnlineFriendInfoLayer::sortByRT(List& list)
{
    // Highest ranking first, and equal rankings keep their order: 5, 9, 5 becomes 9, 5, 5 with the
    // two fives as they stood. The comparison must stay strict, since sorting requires that equal
    // entries are not "before" each other.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->getRanking() > b->getRanking(); });
}

void OnlineFriendInfoLayer::sortByName(List& list)
{
    // Orders by the length of the nickname, longest first, not by its letters: "Alexander" with 9
    // comes before "Bob" with 3. Names of equal length keep their earlier order, so a preceding
    // sort by ranking still shows among them.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->getNickName().size() > b->getNickName().size(); });
}
