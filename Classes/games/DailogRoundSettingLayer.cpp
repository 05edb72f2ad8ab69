// The round-count dialog: layout, pop-in, the chosen limit's mark and the choices.
#include "games/DailogRoundSettingLayer.h"

#include "core/DialogLook.h"
#include "layouts/DailogRoundSettingLayerLayout.h"

using namespace engine;
namespace L = layouts::DailogRoundSettingLayer;

namespace
{

// The round buttons in RoundType order (the tag of each is its RoundType).
const char* const kRoundButtons[] = {L::kButton8Round, L::kButton12Round, L::kButton15Round, L::kButton20Round,
                                     L::kButtonInfinite};
constexpr int kRoundButtonCount = 5;

// The RoundType whose limit equals `total`, or -1.
int roundTypeOf(int total)
{
    for (int type = 0; type < kRoundButtonCount; ++type)
    {
        int limit = 0;
        if (roundLimitOf(type, limit) && limit == total)
            return type;
    }
    return -1;
}
} // namespace

DailogRoundSettingLayer* DailogRoundSettingLayer::create()
{
    return createRef<DailogRoundSettingLayer>();
}

DailogRoundSettingLayer* DailogRoundSettingLayer::creatDailog(int totalRound)
{
    DailogRoundSettingLayer* dialog = create();
    if (dialog)
        dialog->mTotalRound = totalRound;
    return dialog;
}

bool DailogRoundSettingLayer::init()
{
    if (!Layer::init())
        return false;
    Node* root = dialog_look::addLayout(this, L::kFile, L::kDailog);
    if (!root)
        return false;
    return true;
}

Node* DailogRoundSettingLayer::getRoot() const
{
    return getChildByName(L::kRoot);
}

void DailogRoundSettingLayer::setContext(std::string) {}

void DailogRoundSettingLayer::onEnter()
{
    Layer::onEnter();
    registerBtnListener();
    dialog_look::popIn(getRoot(), L::kDailog);
}

void DailogRoundSettingLayer::registerBtnListener()
{
    // A limit that no button stands for marks none.
    dialog_look::listenChoices(
        getRoot(), kRoundButtons, L::kButtonOk,
        [this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallback(sender, type); }, roundTypeOf(mTotalRound));
}

void DailogRoundSettingLayer::markChosen(int tag)
{
    dialog_look::markChosen(getRoot(), kRoundButtons, tag);
}

void DailogRoundSettingLayer::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    const std::optional<int> touched = dialog_look::choiceTouched(this, sender, type, L::kButtonOkName, mTag);
    if (!touched)
        return;
    const int tag = *touched;
    if (tag < 0 || tag >= kRoundButtonCount)
        return;
    // The receiver may close the dialog: keep it alive and run a copy of the function for the call.
    RefPtr<DailogRoundSettingLayer> keep(this);
    if (callback)
    {
        auto run = callback;
        run(static_cast<RoundType>(tag));
    }
    markChosen(tag);
}
