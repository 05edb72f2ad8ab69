// The message box: layout, pop-in on entry, and the OK button.
#include "core/AlertDailogLayer.h"

#include "core/DialogLook.h"
#include "engine/Log.h"
#include "layouts/AlertDailogLayerLayout.h"
#include "ui/Button.h"
#include "ui/FindNode.h"

using namespace engine;
namespace L = layouts::AlertDailogLayer;

namespace
{
constexpr int kOkTag = 0;
} // namespace

AlertDailogLayer* AlertDailogLayer::create()
{
    return createRef<AlertDailogLayer>();
}

AlertDailogLayer* AlertDailogLayer::creatDailog(std::string text)
{
    AlertDailogLayer* box = create();
    if (box)
        box->setContext(std::move(text));
    return box;
}

bool AlertDailogLayer::init()
{
    if (!Layer::init())
        return false;
    return loadCsb(L::kFile);
}

bool AlertDailogLayer::loadCsb(const std::string& file)
{
    setName(kName);
    return dialog_look::addLayout(this, file, L::kDailog) != nullptr;
}

Node* AlertDailogLayer::getRoot() const
{
    return getChildByName(L::kRoot);
}

void AlertDailogLayer::setContext(std::string text)
{
    message = std::move(text);
    dialog_look::setText(getRoot(), L::kText, message);
}

void AlertDailogLayer::changeCsb(std::string file)
{
    removeAllChildren();
    loadCsb(file);
    setContext(std::string(message));
}

void AlertDailogLayer::onEnter()
{
    Layer::onEnter();
    registerBtnListener();
    dialog_look::popIn(getRoot(), L::kDailog);
}

void AlertDailogLayer::registerBtnListener()
{
    Node* root = getRoot();
    // A look without an OK button (the waiting look) gives a box that only its parent's removal ends.
    auto* ok = root ? ui::lookupNode(root, L::kButtonOk) : nullptr;
    if (auto* button = dynamic_cast<ui::Widget*>(ok))
        button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                      { BtnCallback(sender, type); });
}

void AlertDailogLayer::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> BtnCallback", mTag);
    auto* widget = dynamic_cast<Node*>(sender);
    if (!widget || widget->getTag() != kOkTag || mClosing)
        return;
    mClosing = true;
    // The result function may remove this box or its parent: keep the box alive until it has removed
    // itself, and run a copy, since the function object dies with the box.
    RefPtr<AlertDailogLayer> keep(this);
    if (callback)
    {
        auto run = callback;
        run();
    }
    removeFromParentAndCleanup(true);
}
