// The shared parts of the party role choices.
#include "games/party/RoleChoiceParts.h"

#include "board/BleCtrlLayer.h"
#include "core/GuestRecord.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "games/PartyAnimations.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <memory>

using namespace engine;

namespace role_choice
{
namespace
{
// Builds the candidate names, wires the cards and drives the list that puts a player on one. A
// screen opens through openScreen; a tap then goes through tappedCard, and showNameList hands back
// an index into the same candidates it was given, so the caller has to keep that order to find the
// player. The functions keep no state between calls: the list is found again by its name in the
// container, and the back effect lives in the caller's RefPtr.
constexpr const char* kListName = "listView";
const Size kListSize(300, 300);
const Size kItemSize(300, 100);
constexpr float kItemFontSize = 40;
// The list's gravity as the engine numbers it.
constexpr int kListGravity = 5;
constexpr float kCardSeconds = 0.2f;
constexpr float kEmptyScale = 0.85f;
constexpr float kEffectScale = 2.0f;
// Over the cards.
constexpr int kListZOrder = 10;

Player candidate(int userId, std::string name, bool master)
{
    Player player;
    player.userId = userId;
    player.name = std::move(name);
    player.isMaster = master;
    return player;
}
} // namespace

std::vector<Player> candidates(const char* tag, const std::function<bool(int)>& isSelected)
{
    log("<%s> initObject", tag);
    std::vector<Player> all;
    all.push_back(candidate(kOwnerId, SqlUtil::getMyName(), true));
    for (const GuestRecord& guest : SqlUtil::getAllGuestRecords())
        all.push_back(candidate(guest.userId, guest.name, false));
    all.push_back(candidate(kGuestId, kGuestName, false));
    std::vector<Player> kept;
    for (Player& player : all)
    {
        // An empty `isSelected` filters nobody out, so the full list comes back in its original
        // order.
        if (isSelected && isSelected(player.userId))
            continue;
        log("<%s> showPlayerNamelist: %s", tag, player.name.c_str());
        // The move comes after the log line, which still needs the name.
        kept.push_back(std::move(player));
    }
    return kept;
}

Node* openScreen(Node* screen, const char* file, const char* cardsPath, int cardCount, ui::ScrollView*& cards,
                 const ui::Widget::ccWidgetTouchCallback& onTap)
{
    Node* root = ui::LayoutLoader::loadSized(file);
    // Leaving here also leaves `cards` unwritten, so the caller keeps whatever pointer it had
    // before.
    if (!root)
        return nullptr;
    screen->addChild(root);
    BleCtrlLayer::addTo(screen);
    cards = ui::findNode<ui::ScrollView>(root, cardsPath);
    // A wrong `cardsPath` gives null `cards`, which wireCards ignores: the screen still opens, but
    // its cards don't react.
    wireCards(cards, cardCount, onTap);
    return root;
}

void wireCards(ui::ScrollView* cards, int count, const ui::Widget::ccWidgetTouchCallback& onTap)
{
    if (!cards)
        return;
    // Cards are found by tag, not by child order; a tag without a widget is skipped and the rest
    // are still wired.
    for (int tag = 0; tag < count; ++tag)
        if (auto* card = cards->getChildByTag<ui::Widget>(tag))
        {
            card->setTouchEnabled(true);
            card->addTouchEventListener(onTap);
        }
}

int tappedCard(Ref* sender, int count)
{
    auto* card = dynamic_cast<Node*>(sender);
    if (!card)
        return -1;
    const int tag = card->getTag();
    // With a count of 10, tags 0 to 9 pass; 10, or a node's negative tag, gives -1.
    return tag >= 0 && tag < count ? tag : -1;
}

void showNameList(Node* container, const std::vector<Player>& candidates, const Vec2& position,
                  std::function<void(int)> onChoose)
{
    if (!container)
        return;
    // The list is looked up by name, so the earlier one has to go first; otherwise two children
    // would share that name and a later removeNameList could leave one behind.
    removeNameList(container);
    ui::ListView* list = ui::ListView::create();
    list->setName(kListName);
    list->setDirection(ui::ScrollView::Direction::VERTICAL);
    list->setContentSize(kListSize);
    list->setGravity(static_cast<ui::ListView::Gravity>(kListGravity));
    list->setAnchorPoint(Vec2(0.5f, 1));
    list->setPosition(position);
    for (const Player& player : candidates)
    {
        ui::Text* item = ui::Text::create(player.name, "", kItemFontSize);
        // Named by its text, so that a driver can pick a name.
        item->setName(player.name);
        item->setTouchEnabled(true);
        item->setTextAreaSize(kItemSize);
        item->setTextHorizontalAlignment(TextHAlignment::CENTER);
        item->setTextVerticalAlignment(ui::TextVAlignment::CENTER);
        item->setAnchorPoint(Vec2(0.5f, 0.5f));
        list->pushBackCustomItem(item);
    }
    // Items were pushed in the order of `candidates`, so the selected index is also the
    // candidate's index.
    list->addEventListener(
        [onChoose = std::move(onChoose)](Ref* sender, ui::ListView::EventType type)
        {
            log("clickItemCallback");
            // One tap reports both a start and an end of the selection; acting on the end alone
            // calls `onChoose` once.
            if (type != ui::ListView::EventType::ON_SELECTED_ITEM_END)
                return;
            auto* view = dynamic_cast<ui::ListView*>(sender);
            if (!view)
                return;
            const int index = static_cast<int>(view->getCurSelectedIndex());
            log("clickItemCallback selectindex:%d", index);
            // The index is negative while nothing is selected, and it is tested first because the
            // cast to size_t would turn -1 into a huge number.
            if (index < 0 || static_cast<size_t>(index) >= view->getItems().size())
                return;
            if (auto* item = dynamic_cast<ui::Text*>(view->getItem(index)))
                log("select %s", item->getString().c_str());
            // Touch goes off before `onChoose` runs, since that callback may remove this list;
            // `view` isn't used after it.
            view->setTouchEnabled(false);
            if (onChoose)
                onChoose(index);
        });
    container->addChild(list, kListZOrder);
}

void removeNameList(Node* container)
{
    if (container)
        container->removeChildByName(kListName, true);
}

void showAssignedCard(Node* card, const std::string& picture, const std::string& name)
{
    if (!card)
        return;
    if (auto* layout = dynamic_cast<ui::Layout*>(card))
        layout->setBackGroundImage(picture);
    card->runAction(ScaleTo::create(kCardSeconds, 1.0f));
    // A card without a "TextView" child still changes its picture and scale, only without a name.
    if (Node* view = card->getChildByName("TextView"))
    {
        view->setVisible(true);
        if (auto* text = ui::findNode<ui::Text>(view, "Text"))
            text->setString(name);
    }
}

void showEmptyCard(Node* card, const std::string& picture)
{
    if (!card)
        return;
    if (auto* layout = dynamic_cast<ui::Layout*>(card))
        layout->setBackGroundImage(picture);
    // The empty card shrinks to 0.85 over 0.2 s, and showAssignedCard brings it back to 1.0 in the
    // same time.
    card->runAction(ScaleTo::create(kCardSeconds, kEmptyScale));
    if (Node* view = card->getChildByName("TextView"))
    {
        view->setVisible(false);
        if (auto* text = ui::findNode<ui::Text>(view, "Text"))
            text->setString("");
    }
}

void updateStartButton(Node* root, const char* path, int placedPlayers, int needed)
{
    // A null root or a wrong path gives no button, and the call then does nothing.
    if (auto* start = root ? ui::findNode<ui::Button>(root, path) : nullptr)
        start->setEnabled(placedPlayers >= needed);
}

void showBackEffect(ui::Button* back, RefPtr<Sprite>& effect)
{
    if (!back)
        return;
    // An effect that played to its end has already left the button but is still held by `effect`,
    // hence the test for a parent.
    if (effect && effect->getParent())
        effect->removeFromParentAndCleanup(true);
    effect = Sprite::create();
    const Size size = back->getContentSize();
    effect->setPosition(size.width / 2, size.height / 2);
    back->addChild(effect.get());
    effect->setScale(kEffectScale);
    // The callback captures this sprite rather than `effect`, which may refer to a newer sprite by
    // the time the animation ends.
    Sprite* shown = effect.get();
    party::animateOnce(shown, "btn_option",
                       [shown]
                       {
                           log("btnOptionAnimationEnd");
                           shown->removeFromParentAndCleanup(true);
                       });
}

} // namespace role_choice
