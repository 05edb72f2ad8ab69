// The RPG level dialog: layout, pop-in, the mark of the level in force and the choices.
#include "games/party/DailogLevelLayer.h"

#include "core/DialogLook.h"
#include "games/party/RPGGameLogic.h"
#include "layouts/DailogLevelLayerLayout.h"

using namespace engine;
namespace L = layouts::DailogLevelLayer;

namespace
{
// The level buttons in level order; each one's tag is its level + 1.
const char* const kLevelButtons[] = {L::kButtonBeginner, L::kButtonHard, L::kButtonLegend};
// This has to match the length of kLevelButtons, as BtnCallback uses it to bound the tag.
constexpr int kLevels = 3;
} // namespace

DailogLevelLayer* DailogLevelLayer::create()
{
    return createRef<DailogLevelLayer>();
}

DailogLevelLayer* DailogLevelLayer::creatDailog()
{
    return create();
}

bool DailogLevelLayer::init()
{
    if (!Layer::init())
        return false;
    // A layout that cannot be added makes init() fail, so no half-built dialog is handed out.
    return dialog_look::addLayout(this, L::kFile, L::kDailog) != nullptr;
}

Node* DailogLevelLayer::getRoot() const
{
    return getChildByName(L::kRoot);
}

// The listeners are set on entry, so the marked button follows the level the rules object holds at
// that moment.
void DailogLevelLayer::onEnter()
{
    Layer::onEnter();
    registerBtnListener();
    dialog_look::popIn(getRoot(), L::kDailog);
}

void DailogLevelLayer::registerBtnListener()
{
    dialog_look::listenChoices(
        getRoot(), kLevelButtons, L::kButtonOk,
        [this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallback(sender, type); },
        static_cast<int>(RPGGameLogic::getInstance()->getGameLevel()));
}

void DailogLevelLayer::markChosen(int tag)
{
    // Tags start at 1 and the button list at 0, so tag 3 marks entry 2, the last level.
    dialog_look::markChosen(getRoot(), kLevelButtons, tag - 1);
}

void DailogLevelLayer::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    const std::optional<int> touched = dialog_look::choiceTouched(this, sender, type, L::kButtonOkName, mTag);
    if (!touched)
        return;
    const int tag = *touched;
    // A tag outside 1 to 3 matches no level and is dropped before the cast; tag 2, for example,
    // becomes level value 1.
    if (tag < 1 || tag > kLevels)
        return;
    RPGGameLogic::getInstance()->setGameLevel(static_cast<GameLevel>(tag - 1));
    markChosen(tag);
}
