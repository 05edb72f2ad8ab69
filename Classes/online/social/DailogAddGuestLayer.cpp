// The guest account dialog: two edit boxes, the checks in order, the request and the answer.
#include "online/social/DailogAddGuestLayer.h"

#include "layouts/DailogAddGuestLayerLayout.h"
#include "online/client/AddGuestProtocol.h"
#include "online/client/JsonReader.h"
#include "online/client/OnlineCenter.h"
#include "online/client/TypedValue.h"
#include "online/common/OnlineMessageBox.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"
#include "wire/Vocabulary.h"

using namespace engine;
namespace L = layouts::DailogAddGuestLayer;

namespace
{

// Collects an account and a password and has the server check them. init lays two edit boxes over
// the panel, and request reads them back by the names makeBox gave them, so those names tie the
// two steps together. The input checks run before anything is sent; the answer comes back through
// scutCallback, which reports it and then decides whether the dialog closes.
ui::EditBox* makeBox(const char* name, float y, const char* placeholder)
{
    auto* box = ui::EditBox::create(Size(837, 102), "Res/online/frame53.png");
    if (!box)
        return nullptr;
    box->setName(name);
    box->setAnchorPoint(Vec2(0, 0));
    box->setPosition(Vec2(484.28f, y));
    box->setFontSize(50);
    box->setFontColor(Color3B{0, 0, 0});
    box->setPlaceHolder(placeholder);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    return box;
}
} // namespace

DailogAddGuestLayer* DailogAddGuestLayer::create()
{
    return createRef<DailogAddGuestLayer>();
}

DailogAddGuestLayer* DailogAddGuestLayer::creatDailog()
{
    return create();
}

bool DailogAddGuestLayer::init()
{
    if (!OnlineDailogFrame::init())
        return false;
    Node* root = getRoot();
    // The edit boxes added below stand in for these two labels.
    for (const char* label : {L::kMailLabel, L::kPasswordLabel})
        if (Node* node = ui::findNode<Node>(root, label))
            node->setVisible(false);
    Node* panel = getPanel();
    // A missing panel does not fail the dialog: it opens without boxes, and request then reads an
    // empty account and stops at its first check.
    if (!panel)
        return true;
    // The anchor is the lower left corner, so y is the bottom edge: this box spans 493.67 to
    // 595.67 and the password box 322.94 to 424.94.
    if (ui::EditBox* mail = makeBox(kMail, 493.67f, "input account"))
    {
        mail->setInputMode(ui::EditBox::InputMode::EMAIL_ADDRESS);
        panel->addChild(mail);
    }
    if (ui::EditBox* password = makeBox(kPassWord, 322.94f, "input password"))
    {
        password->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
        password->setInputFlag(ui::EditBox::InputFlag::PASSWORD);
        panel->addChild(password);
    }
    return true;
}

void DailogAddGuestLayer::regViewItem()
{
    listen({L::kButtonAdd, L::kButtonCancel});
}

void DailogAddGuestLayer::onButton(int tag)
{
    if (tag == L::kTagAdd)
        request();
    else if (tag == L::kTagCancel)
        close();
}

void DailogAddGuestLayer::request()
{
    Node* panel = getPanel();
    auto text = [panel](const char* name)
    {
        // A missing panel, a missing child or a child of another type gives empty text, which the
        // checks below treat as nothing typed.
        auto* box = panel ? dynamic_cast<ui::EditBox*>(panel->getChildByName(name)) : nullptr;
        return box ? box->getText() : std::string();
    };
    const std::string account = text(kMail);
    if (account.empty())
    {
        showOwnMessage("please enter guset account");
        return;
    }
    std::string password = text(kPassWord);
    if (password.empty())
    {
        showOwnMessage("please enter guset password");
        return;
    }
    // Both texts are tested in one call, after the empty checks; a text that comes back is the
    // reason shown to the user, and an empty one lets the request go out.
    if (const std::string refusal = TypedValue::refusal({&account, &password}); !refusal.empty())
    {
        showOwnMessage(refusal);
        return;
    }
    auto guest = std::make_unique<AddGuestProtocol>();
    guest->setAccount(account);
    guest->setPwd(std::move(password));
    OnlineCenter::getInstance()->send(std::move(guest), this);
}

void DailogAddGuestLayer::showOwnMessage(const std::string& text)
{
    OnlineMessageBox::show(this, text, OnlineMessageBox::kOnlineLook);
}

void DailogAddGuestLayer::scutCallback(int, std::string json)
{
    // The opener's function may drop the last reference to this dialog, and the code after the
    // call still uses it.
    RefPtr<OnlineDailogFrame> keep(this);
    logAnswer(json);
    bool success = false;
    if (answerDone(json, wire::ActionId::AddGuest))
    {
        JsonReader reader(json, true);
        bool value = false;
        // Success needs a readable root, a readable "success" field and the value true; if one is
        // lacking, the answer counts as a failure.
        success = reader.root() && reader.readBool(*reader.root(), "success", value, false) && value;
    }
    if (callback)
    {
        // The copy keeps the function alive while it runs, even if the opener replaces or clears
        // the member from inside it.
        auto run = callback;
        run(success, json);
    }
    if (success)
        close();
}
