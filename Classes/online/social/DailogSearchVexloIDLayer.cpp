// The search-by-id dialog: its edit box, the refusals, the request and the found profile.
#include "online/social/DailogSearchVexloIDLayer.h"

#include "engine/Log.h"
#include "layouts/DailogOnlineSearchVexloIDLayerLayout.h"
#include "online/client/JsonReader.h"
#include "online/client/OnlineCenter.h"
#include "online/client/OnlineUserProfile.h"
#include "online/client/SearchVexloIdProtocol.h"
#include "online/client/TypedValue.h"
#include "online/common/OnlineMessageBox.h"
#include "ui/EditBox.h"
#include "ui/FindNode.h"
#include "wire/Vocabulary.h"

#include <memory>

using namespace engine;
namespace L = layouts::DailogOnlineSearchVexloIDLayer;

namespace
{
// Looks up one user by a typed id and hands the found profile to the opener. init replaces the
// layout's input node by an edit box under this same name, and search finds the box again by it.
// search refuses unusable input before it sends anything; scutCallback turns the answer into a
// profile or null, reports it and closes the dialog.
constexpr const char* kInputName = "TextField_input";
} // namespace

DailogSearchVexloIDLayer* DailogSearchVexloIDLayer::create()
{
    return createRef<DailogSearchVexloIDLayer>();
}

DailogSearchVexloIDLayer* DailogSearchVexloIDLayer::creatDailog()
{
    return create();
}

bool DailogSearchVexloIDLayer::init()
{
    if (!OnlineDailogFrame::init())
        return false;
    Node* panel = getPanel();
    if (!panel)
        return true;
    // Removed before the new box is added: two children of one name would let search pick up the
    // layout's node, which need not be an edit box.
    if (Node* placeholder = panel->getChildByName(kInputName))
        panel->removeChild(placeholder, true);
    auto* box = ui::EditBox::create(Size(750, 100), "Res/btn_transparent_bg.png");
    // The dialog still opens without its box; search then returns at once and only Cancel has an
    // effect.
    if (!box)
        return true;
    box->setName(kInputName);
    box->setAnchorPoint(Vec2(0, 0.5f));
    box->setPosition(Vec2(63.95f, 266.69f));
    box->setFontSize(50);
    box->setFontColor(Color3B{0, 0, 0});
    box->setPlaceHolder("input VexloID");
    box->setInputMode(ui::EditBox::InputMode::EMAIL_ADDRESS);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    box->setMaxLength(kMaxLength);
    panel->addChild(box);
    return true;
}

void DailogSearchVexloIDLayer::regViewItem()
{
    listen({L::kButtonSerach, L::kButtonCancel});
}

void DailogSearchVexloIDLayer::onButton(int tag)
{
    if (tag == L::kTagSerach)
        search();
    else if (tag == L::kTagCancel)
        close();
}

void DailogSearchVexloIDLayer::search()
{
    Node* panel = getPanel();
    auto* box = panel ? dynamic_cast<ui::EditBox*>(panel->getChildByName(kInputName)) : nullptr;
    if (!box)
        return;
    const std::string id = box->getText();
    if (id.empty())
    {
        // The placeholder can carry this message because the box is empty at this point; no
        // message box is needed and the user can type straight away.
        box->setPlaceHolder("Can not be empty!");
        return;
    }
    if (const std::string refusal = TypedValue::refusal({&id}); !refusal.empty())
    {
        showMessage(refusal, OnlineMessageBox::kOnlineLook);
        return;
    }
    // Without a logged-in user there is no own id to refuse and nobody to search as.
    const OnlineUserProfile* own = ownProfile();
    if (!own)
    {
        log("<%s> no logged-in user: the search is refused", mTag);
        return;
    }
    // Compared before the request is built, so a search for the own id never reaches the server.
    // This refusal also ends the dialog, without running the callback, while the ones above leave
    // it open for another try.
    if (id == own->getVexloId())
    {
        showMessage("無法使用本人的VexloID進行搜尋", kCommonLook);
        close();
        return;
    }
    auto request = std::make_unique<SearchVexloIdProtocol>();
    request->setVexloId(id);
    OnlineCenter::getInstance()->send(std::move(request), this);
}

void DailogSearchVexloIDLayer::scutCallback(int, std::string json)
{
    // Both the opener's function and close may release the dialog while this method is still
    // running.
    RefPtr<OnlineDailogFrame> keep(this);
    logAnswer(json);
    std::unique_ptr<OnlineUserProfile> found;
    if (answerDone(json, wire::ActionId::SearchVexloId))
    {
        JsonReader reader(json, true);
        std::string profileText;
        // Without a readable "result" text no profile is built, and the opener receives null, just
        // as for a failed answer.
        if (reader.root() && reader.readText(*reader.root(), "result", profileText, false))
            found = std::make_unique<OnlineUserProfile>(profileText);
    }
    if (callback)
    {
        auto run = callback;
        // release hands ownership to the opener's function, which has to delete the profile. With
        // no callback set, the unique_ptr still owns it and frees it on return.
        run(found.release());
    }
    close();
}
