// The confirmation box: layout, pop-in on entry, the dictionary titles and the two buttons.
#include "core/DailogLayer.h"

#include "core/DialogLook.h"
#include "core/Language.h"
#include "engine/Log.h"
#include "layouts/DailogLayerLayout.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/Text.h"

using namespace engine;
namespace L = layouts::DailogLayer;

namespace
{
// Asks a question with two buttons and tells them apart by their tags. The box is built with its
// panel at scale 0 and its text set; entering a scene then binds the buttons and grows the panel.
// Both buttons share one handler: OK runs the caller's function and leaves removal to it, while
// Cancel removes the box without calling anyone.
constexpr int kOkTag = 0;
constexpr int kCancelTag = 1;
} // namespace

DailogLayer* DailogLayer::create()
{
    return createRef<DailogLayer>();
}

DailogLayer* DailogLayer::creatDailog(std::string text)
{
    DailogLayer* box = create();
    if (box)
        box->setContext(std::move(text));
    return box;
}

bool DailogLayer::init()
{
    if (!Layer::init())
        return false;
    // Without a layout init fails, so a box that was built has a root to find its text and buttons
    // in.
    return dialog_look::addLayout(this, L::kFile, L::kDailog) != nullptr;
}

Node* DailogLayer::getRoot() const
{
    return getChildByName(L::kRoot);
}

void DailogLayer::setContext(std::string text)
{
    message = std::move(text);
    dialog_look::setText(getRoot(), L::kText, message);
}

void DailogLayer::onEnter()
{
    Layer::onEnter();
    registerBtnListener();
    dialog_look::popIn(getRoot(), L::kDailog);
}

void DailogLayer::registerBtnListener()
{
    Node* root = getRoot();
    if (!root)
        return;
    // Captures the bare pointer: the buttons are descendants of this box.
    auto handler = [this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallback(sender, type); };
    auto* cancel = ui::findNode<ui::Button>(root, L::kButtonCancel);
    auto* ok = ui::findNode<ui::Button>(root, L::kButtonOk);
    if (cancel)
        cancel->addTouchEventListener(handler);
    if (ok)
        ok->addTouchEventListener(handler);
    // The titles come from the dictionary at each entry and replace those of the layout.
    if (ok)
        ok->setTitleText(Language::getStringByKey("yes"));
    if (cancel)
        cancel->setTitleText(Language::getStringByKey("no"));
}

void DailogLayer::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    // One press sends several touch events; acting on the end alone gives one answer per press.
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> BtnCallback", mTag);
    auto* widget = dynamic_cast<Node*>(sender);
    if (!widget || mClosing)
        return;
    if (widget->getTag() == kOkTag)
    {
        // The result function usually removes this box, often with its parent: keep the box alive for
        // the call and run a copy, since the function object dies with the box.
        RefPtr<DailogLayer> keep(this);
        if (callback)
        {
            auto run = callback;
            run(CLICK_OK);
        }
    }
    else if (widget->getTag() == kCancelTag)
    {
        mClosing = true;
        // The parent may hold the last reference, so this one keeps the box alive until the
        // removal has returned.
        RefPtr<DailogLayer> keep(this);
        removeFromParentAndCleanup(true);
    }
}
