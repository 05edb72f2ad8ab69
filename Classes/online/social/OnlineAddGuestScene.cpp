// The online guest list: its layout and lights, the stored guests in a strip of member cards, the refresh
// from the server, and the add, detail and back buttons.
#include "online/social/OnlineAddGuestScene.h"

#include "audio/SoundEngine.h"
#include "core/Screens.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/OnlineAddGuestSceneLayout.h"
#include "online/client/GetUserDataProtocol.h"
#include "online/client/GuestProfiles.h"
#include "online/client/JsonReader.h"
#include "online/client/OnlineCenter.h"
#include "online/client/OnlineUserProfile.h"
#include "online/common/MemberCard.h"
#include "online/common/OnlineMessageBox.h"
#include "online/common/OnlineScreenSetup.h"
#include "online/social/DailogAddGuestLayer.h"
#include "online/social/DailogLocalAddGuestLayer.h"
#include "online/social/DailogLocalFriendInfoLayer.h"
#include "online/social/OnlineDailogFrame.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"
#include "ui/TableViewCell.h"

#include <algorithm>

using namespace engine;
namespace L = layouts::OnlineAddGuestScene;

namespace
{
// Cell size within the 1700 x 450 table: five cards take 1500, so a sixth shows 200 of its 300
// width and the strip scrolls sideways.
const Size kCardSize(300, 447);
// tableCellAtIndex finds the card in a reused cell by this name, so it has to equal the name of
// the node that MemberCard::loadCard returns. Otherwise reused cells are thrown away and built
// anew.
constexpr const char* kCardName = "Panel";

} // namespace

Scene* OnlineAddGuestScene::createScene(std::string mode)
{
    // The scene comes back even if the layer could not be made; it is then empty.
    Scene* scene = Scene::create();
    if (OnlineAddGuestScene* layer = create(std::move(mode)))
        scene->addChild(layer);
    return scene;
}

OnlineAddGuestScene* OnlineAddGuestScene::create(std::string mode)
{
    auto* screen = new OnlineAddGuestScene();
    // The mode is set before init so that the screen has it from the start. Until autorelease
    // below, this function owns the object, hence the plain delete when init fails.
    screen->mMode = std::move(mode);
    if (!screen->init())
    {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

OnlineAddGuestScene::~OnlineAddGuestScene()
{
    // The table keeps plain pointers to this object as its data source and delegate. It is a
    // child, which the base class lets go after this body and after mGuests is destroyed, so both
    // pointers are cleared here while the object is still whole.
    if (Node* table = getLayoutRoot() ? getLayoutRoot()->getChildByName(kTableName) : nullptr)
        if (auto* view = dynamic_cast<ui::TableView*>(table))
        {
            view->setDataSource(nullptr);
            view->setDelegate(nullptr);
        }
}

Node* OnlineAddGuestScene::getLayoutRoot() const
{
    return getChildByName(L::kRoot);
}

bool OnlineAddGuestScene::init()
{
    if (!Layer::init())
        return false;
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { newBtnCallback(sender, type); };
    if (Node* root = OnlineScreenSetup::prepare(this, L::kFile, handler))
        mBack = OnlineScreenSetup::bindButton(root, L::kButtonBack, handler);
    return true;
}

void OnlineAddGuestScene::onEnter()
{
    Layer::onEnter();
    if (Node* root = getLayoutRoot())
        mAdd = OnlineScreenSetup::bindButton(root, L::kButtonAdd,
                                             [this](Ref* sender, ui::Widget::TouchEventType type)
                                             { newBtnCallback(sender, type); });
    // The stored list has to be loaded first, since the request takes its ids from mGuests. The
    // cards are then shown from the stored data without waiting for the answer, which arrives in
    // scutCallback and shows them again.
    reloadGuests();
    auto request = std::make_unique<GetUserDataProtocol>();
    for (const auto& guest : mGuests)
        request->userIds.push_back(guest->getUserID());
    OnlineCenter::getInstance()->send(std::move(request), this);
    initPlayerInfo();
}

void OnlineAddGuestScene::reloadGuests()
{
    // Open dialogs hold plain pointers to these profiles. Moving the unique_ptr leaves each
    // profile at its address, so such a pointer stays valid after the reload. The price is that
    // mKept grows with each reload until the scene goes.
    for (std::unique_ptr<OnlineUserProfile>& guest : mGuests)
        mKept.push_back(std::move(guest));
    mGuests.clear();
    for (OnlineUserProfile& guest : storedGuestProfiles())
        mGuests.push_back(std::make_unique<OnlineUserProfile>(std::move(guest)));
}

void OnlineAddGuestScene::reloadAndShow()
{
    reloadGuests();
    initPlayerInfo();
}

void OnlineAddGuestScene::initPlayerInfo()
{
    Node* root = getLayoutRoot();
    if (!root)
        return;
    // The table is made once and found again by its name on later calls, which then merely reload
    // it. The destructor looks for it under the same name.
    auto* table = dynamic_cast<ui::TableView*>(root->getChildByName(kTableName));
    if (!table)
    {
        table = ui::TableView::create(this, Size(1700, 450));
        if (!table)
            return;
        table->setDelegate(this);
        table->setName(kTableName);
        table->setDirection(ui::ScrollView::Direction::HORIZONTAL);
        table->setVerticalFillOrder(ui::TableView::VerticalFillOrder::TOP_DOWN);
        table->setAnchorPoint(Vec2(0, 0));
        table->setPosition(Vec2(151, 95));
        root->addChild(table);
    }
    table->setVisible(true);
    // Makes the table ask numberOfCellsInTableView and tableCellAtIndex again. mGuests must be up
    // to date by now, which is why reloadAndShow loads before it shows.
    table->reloadData();
}

ui::TableViewCell* OnlineAddGuestScene::tableCellAtIndex(ui::TableView* table, ssize_t idx)
{
    log("===>> tableCellAtIndex:%d", static_cast<int>(idx));
    // Gives a cell that scrolled out of view, or null when there is none to reuse. A reused cell
    // still shows its former guest until fillGuest below overwrites it.
    ui::TableViewCell* cell = table->dequeueCell();
    Node* card = cell ? cell->getChildByName(kCardName) : nullptr;
    if (!cell || !card)
    {
        cell = ui::TableViewCell::create();
        card = MemberCard::loadCard();
        if (card)
            cell->addChild(card);
    }
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // number.
    if (idx >= 0 && static_cast<size_t>(idx) < mGuests.size())
        MemberCard::fillGuest(card, *mGuests[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t OnlineAddGuestScene::numberOfCellsInTableView(ui::TableView*)
{
    return static_cast<ssize_t>(mGuests.size());
}

Size OnlineAddGuestScene::tableCellSizeForIndex(ui::TableView*, ssize_t)
{
    return kCardSize;
}

void OnlineAddGuestScene::tableCellTouched(ui::TableView*, ui::TableViewCell* cell)
{
    if (!cell || cell->getIdx() < 0 || static_cast<size_t>(cell->getIdx()) >= mGuests.size())
        return;
    // The dialog gets a plain pointer into mGuests. It outlasts a reload because reloadGuests
    // moves the profile to mKept instead of destroying it.
    DailogLocalFriendInfoLayer* dialog =
        DailogLocalFriendInfoLayer::creatDailog(mGuests[static_cast<size_t>(cell->getIdx())].get());
    if (!dialog)
        return;
    social_card::addToRunningScene(dialog);
    // The function captures this, and the dialog sits on the running scene rather than under this
    // layer. The watch on mLife goes along so that the end of this screen can be noticed.
    dialog->callback = social_card::afterOutcome(mLife.watch(), "刪除失敗,請重試", [this] { reloadAndShow(); });
}

void OnlineAddGuestScene::newBtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    Node* widget = OnlineScreenSetup::endedPress(sender, type);
    if (!widget)
        return;
    switch (widget->getTag())
    {
    case L::kTagBack:
        Director::getInstance()->replaceScene(TransitionFade::create(0.4f, screens::selectPlayer(mMode)));
        SoundEngine::getInstance()->playEffect("audio/decision4demo.mp3");
        break;
    case L::kTagAdd:
        openAccountDialog();
        break;
    default:
        break;
    }
}

void OnlineAddGuestScene::openAccountDialog()
{
    DailogAddGuestLayer* dialog = DailogAddGuestLayer::creatDailog();
    if (!dialog)
        return;
    social_card::addToRunningScene(dialog);
    // Adding takes two dialogs: the account dialog's answer becomes a profile, the second dialog
    // offers it for storing, and its callback reloads the list.
    dialog->callback = social_card::whileAlive(
        mLife.watch(),
        [this](bool success, const std::string& json)
        {
            if (!success)
            {
                OnlineDailogFrame::showMessage("Add Guest fail,Please confirm the account password",
                                               OnlineMessageBox::kOnlineLook);
                return;
            }
            // The profile goes into mKept before its plain pointer reaches the second dialog.
            // Later growth of the vector moves the unique_ptr, not the profile, so the pointer
            // holds.
            OnlineUserProfile* found = mKept.emplace_back(std::make_unique<OnlineUserProfile>(json)).get();
            DailogLocalAddGuestLayer* store = DailogLocalAddGuestLayer::creatDailog(found);
            if (!store)
                return;
            social_card::addToRunningScene(store);
            // The outcome is ignored: the list is read from the database again either way.
            store->callback = social_card::whileAlive(mLife.watch(), [this](bool) { reloadAndShow(); });
        });
}

void OnlineAddGuestScene::scutCallback(int actionId, std::string json)
{
    log("scutCallback: Action:%d, %s", actionId, OnlineDailogFrame::masked(json).c_str());
    if (actionId != wire::ActionId::GetUserData)
        return;
    JsonReader reader(json, true);
    // With an unreadable answer or no "result" array the loop is skipped, and the stored guests
    // are shown as they are.
    const rapidjson::Value* result = reader.root() ? JsonReader::array(*reader.root(), "result") : nullptr;
    if (result)
        for (const rapidjson::Value& entry : result->GetArray())
        {
            int id = 0;
            if (!entry.IsObject() || !reader.readInt(entry, "UserId", id))
                continue;
            // Entries are matched by user id, and one without a stored guest is passed over, so
            // the answer can update guests but not add them.
            auto stored =
                std::find_if(mGuests.begin(), mGuests.end(),
                             [id](const std::unique_ptr<OnlineUserProfile>& g) { return g->getUserID() == id; });
            if (stored == mGuests.end())
                continue;
            // What the answer leaves out, or gives in another type, keeps what is stored: counted as 0 or
            // empty it would wipe the guest's statistics.
            OnlineUserProfile g = **stored;
            std::string text;
            if (reader.readText(entry, "NickName", text))
                g.setNickName(text);
            // Null differs from a missing field here: a null HeadIcon clears the picture and a
            // null Lang becomes "TW", while a missing one keeps the stored value.
            if (JsonReader::isNull(entry, "HeadIcon"))
                g.setHeadIcon("");
            else if (reader.readText(entry, "HeadIcon", text))
                g.setHeadIcon(text);
            if (JsonReader::isNull(entry, "Lang"))
                g.setLang("TW");
            else if (reader.readText(entry, "Lang", text))
                g.setLang(text);
            // Shared by the four reads below, and copied to the profile only after a successful
            // read. With a stored PPD of 25 and an answer holding just MPD 2.4, the guest is
            // written back with 25 and 2.4.
            float value = 0;
            if (reader.readNumber(entry, "PPR", value))
                g.setPPR(value);
            if (reader.readNumber(entry, "PPD", value))
                g.setPPD(value);
            if (reader.readNumber(entry, "MPR", value))
                g.setMPR(value);
            if (reader.readNumber(entry, "MPD", value))
                g.setMPD(value);
            // A nickname another stored player bears is not taken over: the guest keeps the name stored for it.
            if (!SqlUtil::updateGuest(id, g.getNickName(), g.getHeadIcon(), g.getLang(), g.getPPR(), g.getPPD(),
                                      g.getMPR(), g.getMPD()) &&
                SqlUtil::lastFailure() == SqlUtil::Failure::NameTaken)
                SqlUtil::updateGuest(id, (*stored)->getNickName(), g.getHeadIcon(), g.getLang(), g.getPPR(), g.getPPD(),
                                     g.getMPR(), g.getMPD());
        }
    // The loop changed copies and the database, not mGuests, so the new values show up only
    // through this reload.
    reloadAndShow();
}

void OnlineAddGuestScene::idle(float)
{
    log("over");
    removeChildByTag(101, true);
}

void OnlineAddGuestScene::menuCloseCallback(Ref*)
{
    Director::getInstance()->end();
}
