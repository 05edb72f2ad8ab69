// The online dialogs' shared frame: layout, pop-in, tagged buttons, answer header and closing.
#include "online/social/OnlineDailogFrame.h"

#include "core/DialogLook.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "online/client/BaseResult.h"
#include "online/client/LogRedaction.h"
#include "online/client/OnlineCenter.h"
#include "online/common/OnlineMessageBox.h"
#include "ui/Button.h"
#include "ui/FindNode.h"

using namespace engine;

bool OnlineDailogFrame::init()
{
    if (!Layer::init())
        return false;
    // Found by its class name on the scene (the driver's paths, a screen looking for its dialog).
    setName(mTag);
    dialog_look::addLayout(this, mFile, kPanel);
    return true;
}

void OnlineDailogFrame::onEnter()
{
    Layer::onEnter();
    regViewItem();
    dialog_look::popIn(getRoot(), kPanel);
}

Node* OnlineDailogFrame::getRoot() const
{
    return getChildByName(kRoot);
}

Node* OnlineDailogFrame::getPanel() const
{
    Node* root = getRoot();
    return root ? root->getChildByName(kPanel) : nullptr;
}

void OnlineDailogFrame::listen(std::initializer_list<const char*> buttons)
{
    Node* root = getRoot();
    if (!root)
        return;
    for (const char* path : buttons)
        if (auto* button = ui::findNode<ui::Button>(root, path))
            button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { BtnCallback(sender, type); });
}

void OnlineDailogFrame::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> BtnCallback", mTag);
    auto* widget = dynamic_cast<Node*>(sender);
    if (!widget || mClosed)
        return;
    // A button may close the dialog, and its result function may remove more: keep it alive meanwhile.
    RefPtr<OnlineDailogFrame> keep(this);
    onButton(widget->getTag());
}

OnlineUserProfile* OnlineDailogFrame::ownProfile()
{
    return OnlineCenter::hasInstance() ? OnlineCenter::getInstance()->getUserProfile() : nullptr;
}

void OnlineDailogFrame::showMessage(const std::string& text, const char* look)
{
    if (Scene* running = Director::getInstance()->getRunningScene())
        OnlineMessageBox::show(running, text, look);
}

bool OnlineDailogFrame::answerDone(const std::string& json, int actionId)
{
    BaseResult header(json);
    return header.getErrorCode() == 0 && header.hasActionID() && header.getActionID() == actionId;
}

std::string OnlineDailogFrame::masked(const std::string& json)
{
    // The client's own redaction: session ids and passwords by their parsed names, also inside JSON
    // carried as text.
    return LogRedaction::received(json);
}

void OnlineDailogFrame::logAnswer(const std::string& json) const
{
    log("<%s> scutCallback:%s", mTag, masked(json).c_str());
}

void OnlineDailogFrame::close()
{
    if (mClosed)
        return;
    mClosed = true;
    // Closed means done, also while something still holds the dialog: no answer reaches it any more.
    OnlineCenter::withdraw(static_cast<ScutCallBack*>(this));
    RefPtr<OnlineDailogFrame> keep(this);
    removeFromParentAndCleanup(true);
}
