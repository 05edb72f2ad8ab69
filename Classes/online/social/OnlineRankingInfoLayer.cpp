// The ranking tab: the ranking and friend-list requests, the filters, the sort, the strip of cards and the
// own panel.
#include "online/social/OnlineRankingInfoLayer.h"

#include "core/Language.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/ListView_rankings_itemLayout.h"
#include "layouts/OnlineMyPageRankingLayerLayout.h"
#include "online/client/GetFriendsProtocol.h"
#include "online/client/JsonReader.h"
#include "online/client/OnlineCenter.h"
#include "online/client/OnlineUserFriendsProfile.h"
#include "online/client/OnlineUserProfile.h"
#include "online/client/SearchFilterProtocol.h"
#include "online/social/DailogSelectfilterLayer.h"
#include "online/social/OnlineDailogFrame.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/TableViewCell.h"
#include "ui/Text.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace engine;
namespace L = layouts::OnlineMyPageRankingLayer;
namespace Card = layouts::ListView_rankings_item;

namespace
{
// Pairs each filter key with the title shown for it, and titleOf searches it in order. The count
// in the type must match the rows: surplus slots would hold null pointers, which titleOf would
// then compare with a std::string.
constexpr std::array<std::pair<const char*, const char*>, 14> kTitles{{{"PPD", "01 Game"},
                                                                       {"MPD", "Cricket Game"},
                                                                       {"CountUp", "Count Up"},
                                                                       {"CCountUp", "Cricket Count Up"},
                                                                       {"HaftIt", "Haft it"},
                                                                       {"TITB", "3 In The Black"},
                                                                       {"Ton80", "Ton 80"},
                                                                       {"TIAB", "3 In A Bed"},
                                                                       {"WH", "White Horse"},
                                                                       {"HT", "Hat Trick"},
                                                                       {"HighTon", "High Ton"},
                                                                       {"LowTon", "Low Ton"},
                                                                       {"DB", "D-Bull"},
                                                                       {"SB", "S-Bull"}}};
// The strip made in initPlayerInfo is 1356 wide, so four whole cards of 300 fit and a part of the
// fifth shows.
const Size kCardSize(300, 447);
} // namespace

OnlineRankingInfoLayer* OnlineRankingInfoLayer::create()
{
    return createRef<OnlineRankingInfoLayer>();
}

OnlineRankingInfoLayer::~OnlineRankingInfoLayer()
{
    // The strip outlives this part of the tab by a moment: it must not ask a data source that is gone.
    if (Node* view = mRoot ? ui::lookupNode(mRoot, L::kPanelView) : nullptr)
        if (auto* table = dynamic_cast<ui::TableView*>(view->getChildByName(kTableName)))
        {
            table->setDataSource(nullptr);
            table->setDelegate(nullptr);
        }
}

bool OnlineRankingInfoLayer::init()
{
    if (!Layer::init())
        return false;
    mRoot = social_card::initTab(this, "OnlineRankingInfoLayer", L::kFile);
    return true;
}

void OnlineRankingInfoLayer::onEnter()
{
    Layer::onEnter();
    installEventListener();
    requestRanking("PPD");
}

// Stores the own id and language before sending. The filter, the sort and isOwnIndex work from
// these copies, so they need no profile when the answer arrives.
void OnlineRankingInfoLayer::requestRanking(const std::string& key)
{
    const OnlineUserProfile* own = OnlineDailogFrame::ownProfile();
    // After the connection closed there is nobody to ask for.
    if (!own)
        return;
    mOwnId = own->getUserID();
    mOwnLang = own->getLang();
    mHasOwn = true;
    auto request = std::make_unique<SearchFilterProtocol>();
    request->setFilter(key);
    OnlineCenter::getInstance()->send(std::move(request), this);
}

void OnlineRankingInfoLayer::installEventListener()
{
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallBack(sender, type); };
    mSelectType = ui::findNode<ui::Button>(mRoot, L::kButtonSelectType);
    mCountry = ui::findNode<ui::Button>(mRoot, L::kButtonCountry);
    mGlobal = ui::findNode<ui::Button>(mRoot, L::kButtonGlobal);
    mFriend = ui::findNode<ui::Button>(mRoot, L::kButtonFriend);
    for (ui::Button* button : {mSelectType, mCountry, mGlobal, mFriend})
        if (button)
            button->addTouchEventListener(handler);
}

// Country and global only filter the ranking already held and repaint at once. Friends first needs
// the friend list from the server, so its repaint waits for scutCallback.
void OnlineRankingInfoLayer::BtnCallBack(Ref* sender, ui::Widget::TouchEventType type)
{
    log("<%s> BtnCallBack", mTag);
    auto* widget = dynamic_cast<Node*>(sender);
    if (type != ui::Widget::TouchEventType::ENDED || !widget)
        return;
    // Disables the chosen filter and enables the other two. The type button is not in the list, so
    // it stays as it is.
    auto choose = [this](ui::Button* chosen)
    {
        for (ui::Button* button : {mCountry, mGlobal, mFriend})
            if (button)
                button->setEnabled(button != chosen);
    };
    switch (widget->getTag())
    {
    case L::kTagCountry:
        choose(mCountry);
        mFilterMode = kOwnCountry;
        initPlayerInfo();
        break;
    case L::kTagGlobal:
        choose(mGlobal);
        mFilterMode = kAll;
        initPlayerInfo();
        break;
    case L::kTagFriend:
        choose(mFriend);
        // The mode is set before the friend list arrives. A ranking answer that comes in between
        // is therefore already filtered by friends, using the ids held from before.
        mFilterMode = kFriends;
        if (OnlineDailogFrame::ownProfile())
            OnlineCenter::getInstance()->send(std::make_unique<GetFriendsProtocol>(), this);
        break;
    case L::kTagSelectType:
        if (DailogSelectfilterLayer* dialog = DailogSelectfilterLayer::creatDailog())
        {
            social_card::addToRunningScene(dialog);
            // The dialog sits on the running scene and not in this tab, so it can still be open
            // after the tab was removed. The callback uses `this` and is therefore tied to mLife.
            dialog->callback =
                social_card::whileAlive(mLife.watch(), [this](const std::string& key) { onFilterChosen(key); });
        }
        break;
    default:
        break;
    }
}

// Hides the own panel and the strip, because until the answer arrives they still show the ranking
// of the previous key. initPlayerInfo shows the strip again, and setMyInfo decides about the
// panel.
void OnlineRankingInfoLayer::onFilterChosen(const std::string& key)
{
    if (Node* own = ui::findNode<Node>(mRoot, L::kPanelPlayer))
        own->setVisible(false);
    if (Node* view = ui::findNode<Node>(mRoot, L::kPanelView))
        if (Node* table = view->getChildByName(kTableName))
            table->setVisible(false);
    requestRanking(key);
}

void OnlineRankingInfoLayer::readRanking(const std::string& json)
{
    // mShown points into mFull, so it is emptied first and no pointer to a deleted user remains.
    // It stays empty until initPlayerInfo fills it again, which scutCallback calls right after
    // this method.
    mShown.clear();
    mFull.clear();
    JsonReader reader(json, true);
    if (!reader.root())
        return;
    if (const rapidjson::Value* result = JsonReader::array(*reader.root(), "result"))
        for (const rapidjson::Value& entry : result->GetArray())
        {
            if (!entry.IsObject())
                continue;
            // Members that cannot be read keep the defaults of RankingUser, and the entry still
            // takes a place in the ranking.
            auto user = std::make_unique<RankingUser>();
            int id = 0;
            if (reader.readInt(entry, "UserID", id))
                user->setUserID(id);
            std::string text;
            if (reader.readText(entry, "nickName", text))
                user->setNickName(text);
            float value = 0;
            if (reader.readNumber(entry, "value", value))
                user->setValue(value);
            text.clear();
            // A null language counts as "TW", so such a user also appears in the country filter of
            // an own user whose language is "TW". An absent member leaves the language unset.
            if (JsonReader::isNull(entry, "lang"))
                user->setLang("TW");
            else if (reader.readText(entry, "lang", text))
                user->setLang(text);
            text.clear();
            if (JsonReader::isNull(entry, "HeadIcon"))
                user->setHeadIcon("def.jpg");
            else if (reader.readText(entry, "HeadIcon", text))
                user->setHeadIcon(text);
            // The vector owns each user through a pointer, so its growth does not move the users
            // themselves and the raw pointers in mShown stay valid until mFull is cleared.
            mFull.push_back(std::move(user));
        }
    std::string key;
    // The title follows the key named in the answer and not the one chosen in the dialog, so it
    // belongs to the rows just read.
    if (reader.readText(*reader.root(), "filter", key))
        setFilterText(key);
}

void OnlineRankingInfoLayer::scutCallback(int actionId, std::string json)
{
    if (actionId == wire::ActionId::SearchFilter)
    {
        readRanking(json);
        initPlayerInfo();
    }
    else if (actionId == wire::ActionId::GetFriends)
    {
        const OnlineUserProfile* own = OnlineDailogFrame::ownProfile();
        if (!own)
            return;
        mFriendIds.clear();
        for (const auto& f : OnlineUserFriendsProfile(json).getFriendList())
            mFriendIds.push_back(f->getUserID());
        // The friend filter keeps only ids in this list. Without the own id, the own entry would
        // be missing from the friends ranking and its panel would be hidden.
        mFriendIds.push_back(own->getUserID());
        initPlayerInfo();
    }
}

// Rebuilds mShown from mFull, in the server's order. With friend 3 and own id 7, mFriendIds is {3,
// 7}, and of the users 3, 5 and 7 the friends mode keeps 3 and 7. An unknown mode leaves the list
// empty.
void OnlineRankingInfoLayer::filterUser(int mode)
{
    mShown.clear();
    for (const auto& user : mFull)
    {
        if (mode == kOwnCountry)
        {
            if (mHasOwn && user->getLang() == mOwnLang)
                mShown.push_back(user.get());
        }
        else if (mode == kAll)
            mShown.push_back(user.get());
        else if (mode == kFriends)
            for (int id : mFriendIds)
                if (id == user->getUserID())
                    mShown.push_back(user.get());
    }
}

// Places are counted within the filtered list, so the same user can have another place under
// another filter. The sort is stable: values 40.5, 52 and 40.5 give 52 place 0, and the two equal
// ones get 1 and 2 in their earlier order. Returns null if the own user is not in the list.
RankingUser* OnlineRankingInfoLayer::sortByValueAndGetMyInfo(std::vector<RankingUser*>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const RankingUser* a, const RankingUser* b) { return a->getValue() > b->getValue(); });
    RankingUser* own = nullptr;
    for (size_t i = 0; i < list.size(); ++i)
    {
        list[i]->setRanking(static_cast<int>(i));
        if (mHasOwn && list[i]->getUserID() == mOwnId)
            own = list[i];
    }
    return own;
}

void OnlineRankingInfoLayer::showTopImage(Node* layout, int place)
{
    social_card::showTopImage(layout, place);
}

// Fills a strip card and the own panel alike, since both use the same child paths. The fixed own
// panel passes true for `reusePicture`, the strip passes false, because its cell may have shown
// another user before.
void OnlineRankingInfoLayer::fillCard(Node* card, const RankingUser& user, bool reusePicture)
{
    if (!card)
        return;
    if (auto* name = ui::findNode<ui::Text>(card, social_card::kName))
        name->setString(user.getNickName());
    if (auto* level = ui::findNode<ui::Text>(card, social_card::kLevel))
        level->setString(social_card::twoDecimals(user.getValue()));
    if (auto* top = ui::findNode<ui::Text>(card, social_card::kTop))
        top->setString(social_card::twoDigits(user.getRanking() + 1));
    if (auto* flag = ui::findNode<ui::ImageView>(card, social_card::kFlag))
        flag->loadTexture(Language::getCountryIcon(user.getLang()));
    showTopImage(ui::findNode<Node>(card, social_card::kPanelTop), user.getRanking());
    social_card::putUserPicture(ui::findNode<Node>(card, social_card::kPicture), user.getHeadIcon(), reusePicture);
}

void OnlineRankingInfoLayer::setMyInfo(RankingUser* own)
{
    Node* panel = ui::findNode<Node>(mRoot, L::kPanelPlayer);
    if (!panel)
        return;
    // Without an own entry in the shown ranking the panel would show somebody's earlier place.
    panel->setVisible(own != nullptr);
    if (own)
        fillCard(panel, *own, true);
}

void OnlineRankingInfoLayer::setFilterText(const std::string& key)
{
    std::string title = titleOf(key);
    // An unknown key keeps the title shown so far instead of blanking it.
    if (title.empty())
        return;
    if (auto* text = ui::findNode<ui::Text>(mRoot, L::kTextSelectType))
        text->setString(title);
}

// Only an exact match counts, including case: "Ton80" gives "Ton 80", while "ton80" gives the
// empty string that setFilterText takes as unknown.
std::string OnlineRankingInfoLayer::titleOf(const std::string& key)
{
    for (const auto& [k, title] : kTitles)
        if (key == k)
            return title;
    return {};
}

// The order is fixed: filter, sort and number, own panel, then reload. The strip reads its count,
// sizes and cards from mShown through the methods below, so the list must be complete before
// reloadData.
void OnlineRankingInfoLayer::initPlayerInfo()
{
    filterUser(mFilterMode);
    setMyInfo(sortByValueAndGetMyInfo(mShown));
    Node* view = ui::findNode<Node>(mRoot, L::kPanelView);
    if (!view)
        return;
    auto* table = dynamic_cast<ui::TableView*>(view->getChildByName(kTableName));
    // The strip is built at the first call and found by its name afterwards. onFilterChosen and
    // the destructor look for the same name.
    if (!table)
    {
        table = ui::TableView::create(this, Size(1356, 450));
        if (!table)
            return;
        table->setDelegate(this);
        table->setName(kTableName);
        table->setDirection(ui::ScrollView::Direction::HORIZONTAL);
        table->setAnchorPoint(Vec2(0, 0));
        table->setPosition(Vec2(564, 191));
        table->setVerticalFillOrder(ui::TableView::VerticalFillOrder::TOP_DOWN);
        view->addChild(table);
    }
    // Undoes the hiding by onFilterChosen, which also applies to a strip that was built earlier.
    table->setVisible(true);
    table->reloadData();
}

ui::TableViewCell* OnlineRankingInfoLayer::tableCellAtIndex(ui::TableView* table, ssize_t idx)
{
    log("<%s> tableCellAtIndex:%d", mTag, static_cast<int>(idx));
    ui::TableViewCell* cell = table->dequeueCell();
    // A reused cell brings its card along under this name. If there is no cell, or it has no card,
    // a new one is built from the layout file.
    Node* card = cell ? cell->getChildByName(Card::kPanel) : nullptr;
    if (!cell || !card)
    {
        cell = ui::TableViewCell::create();
        Node* file = ui::LayoutLoader::load(Card::kFile);
        card = file ? ui::findNode<Node>(file, Card::kPanel) : nullptr;
        if (card)
        {
            // Leaving the old parent can release the last reference to the card. This one holds it
            // until the cell has taken it over.
            RefPtr<Node> keep(card);
            card->removeFromParentAndCleanup(false);
            card->setAnchorPoint(Vec2(0, 0));
            card->setPosition(Vec2(0, 0));
            cell->addChild(card);
        }
    }
    // The sign is checked before the cast, because a negative index would turn into a huge
    // unsigned number. An index outside the list leaves the card unfilled.
    if (idx >= 0 && static_cast<size_t>(idx) < mShown.size())
        fillCard(card, *mShown[static_cast<size_t>(idx)], false);
    // The own entry's card takes no room, and its filled layout would be painted over the next card (or
    // after the last): its place shows only in the own panel. A reused cell shows its card again.
    if (card)
        card->setVisible(!isOwnIndex(idx));
    return cell;
}

// Decides both the size and the visibility of a card, so the two cannot disagree. The range checks
// come first and stop the expression before mShown is read out of bounds.
bool OnlineRankingInfoLayer::isOwnIndex(ssize_t idx) const
{
    return idx >= 0 && static_cast<size_t>(idx) < mShown.size() && mHasOwn &&
           mShown[static_cast<size_t>(idx)]->getUserID() == mOwnId;
}

// The own entry is counted too, so a cell's index stays equal to the index in mShown.
ssize_t OnlineRankingInfoLayer::numberOfCellsInTableView(ui::TableView*)
{
    return static_cast<ssize_t>(mShown.size());
}

// With five users and the own one at index 2, the widths are 300, 300, 0, 300 and 300. The strip
// then shows places 1, 2, 4 and 5 without a gap.
Size OnlineRankingInfoLayer::tableCellSizeForIndex(ui::TableView*, ssize_t idx)
{
    return isOwnIndex(idx) ? Size(0, 0) : kCardSize;
}

void OnlineRankingInfoLayer::tableCellTouched(ui::TableView*, ui::TableViewCell* cell)
{
    log("table cell touched at index:%d", cell ? static_cast<int>(cell->getIdx()) : -1);
}
