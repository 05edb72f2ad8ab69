// The social-id dialog: the id typed, sent with OK, the answer reported; cancel leaves without a word.
#include "online/social/DailogEditSNSLayer.h"

#include "core/DialogLook.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "layouts/DailogEditSNSLayerLayout.h"
#include "online/client/BaseResult.h"
#include "online/client/EditSNSProtocol.h"
#include "online/client/JsonReader.h"
#include "online/client/OnlineCenter.h"
#include "online/client/TypedValue.h"
#include "online/common/OnlineMessageBox.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"
#include "wire/Vocabulary.h"

#include <array>

using namespace engine;
namespace L = layouts::DailogEditSNSLayer;

namespace
{
} // namespace

// Edits one social id in a single exchange with the server. init swaps the layout's text field for
// an edit box, and initView, which needs that box, then sets the title and the current id.
// Entering the screen connects the buttons; OK checks the text and sends it in the field that
// belongs to the type. The first answer, good or bad, is reported to the opener and closes the
// dialog.
DailogEditSNSLayer* DailogEditSNSLayer::creatDailog(int type, std::string value)
{
    DailogEditSNSLayer* dialog = create();
    // A dialog that could not be built has no layout to fill, so the null is passed on untouched.
    if (dialog)
        dialog->initView(type, std::move(value));
    return dialog;
}

DailogEditSNSLayer* DailogEditSNSLayer::create()
{
    return createRef<DailogEditSNSLayer>();
}

bool DailogEditSNSLayer::init()
{
    if (!Layer::init())
        return false;
    // Scripts and tests find the dialog by its class name.
    setName(mTag);
    Node* loaded = dialog_look::addLayout(this, L::kFile, L::kDailog);
    if (!loaded)
        return false;
    // The transparent background leaves the layout's own artwork visible behind the box.
    dialog_look::replaceByEditBox(ui::findNode<Node>(loaded, L::kDailog),
                                  {L::kEditTextName, Size(750, 100), "Res/btn_transparent_bg.png",
                                   Vec2(177.68f, 294.75f), Vec2(0, 0.5f), "", -1,
                                   ui::EditBox::InputMode::EMAIL_ADDRESS});
    return true;
}

Node* DailogEditSNSLayer::root() const
{
    return getChildByName(L::kRoot);
}

const char* DailogEditSNSLayer::titleOf(int type)
{
    switch (type)
    {
    case kLine:
        return "Line";
    case kInstagram:
        return "Instagram";
    case kWhatsApp:
        return "Whatsapp";
    default:
        return "Facebook";
    }
}

void DailogEditSNSLayer::initView(int type, std::string value)
{
    log("<%s> initView str:%s", mTag, value.c_str());
    mType = type;
    dialog_look::setText(root(), L::kTextTitle, titleOf(type));
    // Without the box the dialog still opens with its title, only the current id is not shown.
    if (auto* box = ui::findNode<ui::EditBox>(root(), L::kEditText))
        box->setText(value);
}

void DailogEditSNSLayer::onEnter()
{
    Layer::onEnter();
    regViewItem();
    dialog_look::popIn(root(), L::kDailog);
}

void DailogEditSNSLayer::onExit()
{
    // Withdrawn before the base class leaves the scene, so that no late answer reaches a dialog
    // that is off the screen.
    OnlineCenter::withdraw(this);
    Layer::onExit();
}

void DailogEditSNSLayer::regViewItem()
{
    // Cancel shares the handler: without it an OK that is never answered would hold the user here.
    static constexpr std::array<const char*, 2> kButtons{L::kButtonOk, L::kButtonCancel};
    dialog_look::listen(root(), kButtons,
                        [this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallback(sender, type); });
}

void DailogEditSNSLayer::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    // One tap delivers several touch events; acting on the end alone sends one request per tap.
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> BtnCallback", mTag);
    auto* node = dynamic_cast<Node*>(sender);
    if (!node)
        return;
    // Cancel is handled before the box is read, so a text that would be refused cannot keep the
    // user from leaving.
    if (node->getTag() == L::kTagCancel)
    {
        close();
        return;
    }
    if (node->getTag() != L::kTagOk)
        return;
    auto* box = ui::findNode<ui::EditBox>(root(), L::kEditText);
    // Kept in a member because the answer arrives later and the opener is then told this text.
    mText = box ? box->getText() : std::string();
    if (const std::string refusal = TypedValue::refusal({&mText}); !refusal.empty())
    {
        // The message goes on the running scene, not into this dialog. Without a running scene
        // nothing is shown, but the refused text is still not sent.
        if (Scene* running = Director::getInstance()->getRunningScene())
            OnlineMessageBox::show(running, refusal, OnlineMessageBox::kOnlineLook);
        return;
    }
    auto request = std::make_unique<EditSNSProtocol>();
    // One field is filled per request. With type 2, for example, the text goes into instagram and
    // the type sent is 2; Facebook, type 0, takes the default branch, as it does in titleOf.
    switch (mType)
    {
    case kLine:
        request->line = mText;
        break;
    case kInstagram:
        request->instagram = mText;
        break;
    case kWhatsApp:
        request->whatsApp = mText;
        break;
    default:
        request->facebook = mText;
        break;
    }
    request->type = mType;
    OnlineCenter::getInstance()->send(std::move(request), this);
}

void DailogEditSNSLayer::scutCallback(int, std::string json)
{
    log("<%s> scutCallback:%s", mTag, json.c_str());
    BaseResult header(json);
    bool success = false;
    // The answer must be free of errors and belong to this action before its body is read;
    // otherwise success stays false and is reported so.
    if (header.getErrorCode() == 0 && header.getActionID() == wire::ActionId::EditSNS)
    {
        JsonReader reader(json);
        if (reader.root())
            reader.readBool(*reader.root(), "success", success);
    }
    // The opener's function may let go of the last reference to this dialog.
    RefPtr<DailogEditSNSLayer> keep(this);
    if (callback)
    {
        // A copy is called because the opener may reset the member during the call, which would
        // destroy the function while it runs.
        auto report = callback;
        report(mType, success, mText);
    }
    close();
}

void DailogEditSNSLayer::close()
{
    // Removal from the parent may release the last reference, so the dialog is held until this
    // method returns.
    RefPtr<DailogEditSNSLayer> keep(this);
    OnlineCenter::withdraw(this);
    removeFromParentAndCleanup(true);
}
