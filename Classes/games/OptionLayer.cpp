// The in-game option menu: layout, slide-in, labels, confirmations and the choices it reports.
#include "games/OptionLayer.h"

#include "audio/SoundEngine.h"
#include "board/CCBluetooth.h"
#include "core/DailogLayer.h"
#include "core/Language.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/option_LayerLayout.h"
#include "ui/FindNode.h"
#include "ui/Helper.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <climits>

using namespace engine;
namespace L = layouts::option_Layer;

namespace
{
constexpr const char* kOpenSound = "audio/option.mp3";
constexpr float kSlideSeconds = 0.1f;
// BtnCallback tells a touch on the backdrop from one on an entry by this tag alone, so no entry in
// kEntries may use it.
constexpr int kBackdropTag = 58;
const Color4B kPressedText(255, 255, 0, 255);
const Color4B kNormalText(255, 255, 255, 255);
const Color4B kRoundDisabledText(100, 100, 100, 255);
const Color4B kConnectDisabledText(125, 125, 125, 255);

struct Entry
{
    const char* path;
    // Nothing here sets a tag on a button: the loaded layout must give it this same number, or
    // entryByTag finds nothing and the choice is ignored.
    int tag;
    const char* labelKey;
    OptionLayerCallback::Type type;
    // The question asked before the choice is reported; null for a choice reported at once.
    const char* confirmKey;
};

// The order matters: registerBtnListener stores the button of row n in the n-th of its fields, so
// a row added or moved here needs the same change there.
const Entry kEntries[] = {
    {L::kBtnRoundSetting, 1, "Roundsetting", OptionLayerCallback::ROUND_SETTING, nullptr},
    {L::kBtnResetDartCount, 2, "Rethrow", OptionLayerCallback::RESET_DART, "Rethrow_msg"},
    {L::kBtnRestartGame, 3, "Restart", OptionLayerCallback::RESTART_GAME, "Restart_msg"},
    {L::kBtnBackMainview, 4, "Backmenu", OptionLayerCallback::BACK_MAINVIEW, "Backmenu_msg"},
    {L::kBtnChangePlayer, 5, "Playerchange", OptionLayerCallback::CHANGE_PLAYER, "Playerchange_msg"},
    {L::kBtnHelp, 6, "Rules", OptionLayerCallback::GAME_HELP, nullptr},
    {L::kBtnConnectBle, 7, "Connect", OptionLayerCallback::CONNECT_BLE, nullptr},
};

const Entry* entryByTag(int tag)
{
    for (const Entry& entry : kEntries)
    {
        if (entry.tag == tag)
            return &entry;
    }
    return nullptr;
}

ui::Text* entryText(Node* entry)
{
    return entry ? ui::findNode<ui::Text>(entry, L::kEntryText) : nullptr;
}
} // namespace

// On false `limit` keeps its old value, so the caller must check the result. INT_MAX stands for no
// limit, which game_screen::roundCount writes as "3/MAX".
bool roundLimitOf(int roundType, int& limit)
{
    switch (roundType)
    {
    case ROUND_8:
        limit = 8;
        return true;
    case ROUND_10:
        limit = 10;
        return true;
    case ROUND_15:
        limit = 15;
        return true;
    case ROUND_20:
        limit = 20;
        return true;
    case ROUND_INFINITE:
        limit = INT_MAX;
        return true;
    default:
        return false;
    }
}

OptionLayer* OptionLayer::create()
{
    return createRef<OptionLayer>();
}

bool OptionLayer::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::load(L::kFile);
    if (!root)
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    root->setContentSize(visible);
    if (Node* backdrop = ui::findNode<Node>(root, L::kBg))
        backdrop->setContentSize(visible);
    // The panel waits just beyond the right edge until the menu enters.
    if (Node* panel = ui::findNode<Node>(root, L::kOption))
    {
        // With the anchor on the panel's left edge, x is where that edge stands. On a screen 1280
        // wide a panel of 400 starts at 1280, just out of sight, and onEnter brings it to 880,
        // flush with the right edge.
        panel->setAnchorPoint(Vec2(0, 0.5f));
        panel->setPosition(visible.width, visible.height / 2);
    }
    ui::Helper::doLayout(root);
    addChild(root);
    // The state is read once: connecting while the menu is open does not change it.
    if (bluetooth_plugin::CCBluetooth::getBLeConnectState())
    {
        if (auto* connect = ui::findNode<ui::Button>(root, L::kBtnConnectBle))
        {
            connect->setEnabled(false);
            // The grey lasts because registerBtnListener, run later from onEnter, writes the
            // label's string but not its colour.
            if (ui::Text* text = entryText(connect))
                text->setTextColor(kConnectDisabledText);
        }
    }
    return true;
}

// Looked up by name on each call, so it gives null once a backdrop touch has removed the children;
// callers check for that.
Node* OptionLayer::getRoot() const
{
    return getChildByName(L::kRoot);
}

void OptionLayer::setOptionCallback(OptionLayerCallback* cb)
{
    mCallback = cb;
}

void OptionLayer::RoundSettingDisable()
{
    Node* root = getRoot();
    auto* round = root ? ui::findNode<ui::Button>(root, L::kBtnRoundSetting) : nullptr;
    if (!round)
        return;
    round->setEnabled(false);
    if (ui::Text* text = entryText(round))
        text->setTextColor(kRoundDisabledText);
}

void OptionLayer::onEnter()
{
    Layer::onEnter();
    registerBtnListener();
    if (Node* root = getRoot())
    {
        if (Node* panel = ui::findNode<Node>(root, L::kOption))
        {
            const float width = panel->getContentSize().width;
            // The move is relative, so it ends in the right place only from the position that init
            // gave the panel.
            panel->runAction(MoveBy::create(kSlideSeconds, Vec2(-width, 0)));
        }
    }
    SoundEngine::getInstance()->playEffect(kOpenSound);
}

void OptionLayer::registerBtnListener()
{
    Node* root = getRoot();
    if (!root)
        return;
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallback(sender, type); };
    if (auto* backdrop = ui::findNode<ui::Widget>(root, L::kBg))
        backdrop->addTouchEventListener(handler);
    ui::Button** fields[] = {&mRoundSettingBtn, &mResetDartBtn, &mRestartBtn, &mBackMainBtn,
                             &mChangePlayerBtn, &mHelpBtn,      &mConnectBtn};
    int i = 0;
    for (const Entry& entry : kEntries)
    {
        // The field is written and the index advanced before the null check, so a button missing
        // from the layout leaves its own field null and the later ones still line up.
        auto* button = ui::findNode<ui::Button>(root, entry.path);
        *fields[i++] = button;
        if (!button)
            continue;
        button->addTouchEventListener(handler);
        if (ui::Text* text = entryText(button))
            text->setString(Language::getStringByKey(entry.labelKey));
    }
}

// Handles the backdrop and every entry. For example, tag 2 turns its label yellow on BEGAN and
// white on ENDED, then entryByTag gives RESET_DART with "Rethrow_msg", so confirm asks first; tag
// 6 has no question and is reported at once.
void OptionLayer::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    auto* widget = dynamic_cast<Node*>(sender);
    // Once closing has begun, further touches are dropped, so a menu on its way out reports
    // nothing more.
    if (!widget || mClosing)
        return;
    const int tag = widget->getTag();
    if (tag != kBackdropTag)
    {
        // The entry's label lights up while it is held.
        if (ui::Text* text = entryText(widget))
        {
            if (type == ui::Widget::TouchEventType::BEGAN)
                text->setTextColor(kPressedText);
            else if (type == ui::Widget::TouchEventType::CANCELED || type == ui::Widget::TouchEventType::ENDED)
                text->setTextColor(kNormalText);
        }
    }
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> BtnCallback", mTag);
    if (tag == kBackdropTag)
    {
        log("<%s> touch other", mTag);
        mClosing = true;
        // Removal from the parent may release the last reference while this method is still
        // running; `keep` holds the menu until it returns. The receiver is not told of this way of
        // closing.
        RefPtr<OptionLayer> keep(this);
        removeAllChildrenWithCleanup(true);
        removeFromParentAndCleanup(true);
        return;
    }
    const Entry* entry = entryByTag(tag);
    if (!entry)
        return;
    log("<%s> Click: %s", mTag, OptionLayerCallback::typeName(entry->type));
    if (entry->confirmKey)
        confirm(entry->type, entry->confirmKey);
    else
        report(entry->type);
}

void OptionLayer::report(OptionLayerCallback::Type type)
{
    if (mCallback)
        mCallback->optionCallback(type);
}

void OptionLayer::confirm(OptionLayerCallback::Type type, const char* messageKey)
{
    DailogLayer* box = DailogLayer::creatDailog(Language::getStringByKey(messageKey));
    if (!box)
        return;
    addChild(box);
    box->callback = [this, type](ClickType answer)
    {
        // Any answer but OK leaves the menu open for another choice; the mClosing test stops a
        // second confirmation from reporting again.
        if (answer != CLICK_OK || mClosing)
            return;
        // Set before the report, so touches or answers that arrive while the receiver is at work
        // are ignored.
        mClosing = true;
        // The receiver may replace the scene or restart the game; the menu and its box go either way.
        RefPtr<OptionLayer> keep(this);
        report(type);
        // Comes after the report, which may already have detached the menu; `keep` is what makes
        // the object still valid for this call.
        removeFromParentAndCleanup(true);
    };
}
