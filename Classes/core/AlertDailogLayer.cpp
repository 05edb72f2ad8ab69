// The message box: layout, pop-in on entry, and the OK button.
#include "core/AlertDailogLayer.h"

#include "audio/SoundEngine.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "layouts/AlertDailogLayerLayout.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

using namespace engine;
namespace L = layouts::AlertDailogLayer;

namespace
{
constexpr const char* kEnterSound = "audio/btn.mp3";
constexpr float kPopInSeconds = 0.2f;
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
    Node* root = ui::LayoutLoader::loadSized(file);
    if (!root)
        return false;
    setName(kName);
    addChild(root);
    if (Node* panel = ui::findNode<Node>(root, L::kDailog))
        panel->setScale(0);
    return true;
}

Node* AlertDailogLayer::getRoot() const
{
    return getChildByName(L::kRoot);
}

void AlertDailogLayer::setContext(std::string text)
{
    message = std::move(text);
    if (Node* root = getRoot())
    {
        if (auto* label = ui::findNode<ui::Text>(root, L::kText))
            label->setString(message);
    }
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
    SoundEngine::getInstance()->playEffect(kEnterSound, false, 1.0f, 0.0f, 1.0f);
    if (Node* root = getRoot())
    {
        if (Node* panel = ui::findNode<Node>(root, L::kDailog))
            panel->runAction(ScaleTo::create(kPopInSeconds, 1.0f));
    }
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
