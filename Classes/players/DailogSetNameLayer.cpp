// The first-start dialog: the owner's name and photo, stored once a name is confirmed.
#include "players/DailogSetNameLayer.h"

#include "core/AlertDailogLayer.h"
#include "core/DatabaseNotice.h"
#include "core/DialogLook.h"
#include "core/Language.h"
#include "core/SqlUtil.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "layouts/DailogSetNameLayerLayout.h"
#include "ui/EditBox.h"

using namespace engine;
namespace L = layouts::DailogSetNameLayer;

namespace
{
constexpr int kNameMaxLength = 20;
} // namespace

DailogSetNameLayer* DailogSetNameLayer::creatDailog()
{
    return create();
}

DailogSetNameLayer* DailogSetNameLayer::create()
{
    return createRef<DailogSetNameLayer>();
}

bool DailogSetNameLayer::init()
{
    if (!initDialog(L::kFile))
        return false;
    iconPath = SqlUtil::getMyIconPath();
    showStoredPicture();

    Node* panel = part(L::kDailog);
    if (!panel)
        return true;
    // The layout's plain text field gives way to an edit box with the keyboard's done key.
    ui::EditBox* box = dialog_look::replaceByEditBox(panel, {"editText", Size(490, 63), "Res/btn_transparent_bg.png",
                                                             Vec2(305.28f, 420.89f), Vec2(0, 0), "", kNameMaxLength,
                                                             ui::EditBox::InputMode::SINGLE_LINE});
    if (!box)
        return true;
    box->setText(SqlUtil::getMyName());
    return true;
}

bool DailogSetNameLayer::storePlayer(const std::string& name)
{
    // Whether to rename or insert is decided on a read that succeeded only.
    const bool owner = SqlUtil::hasOwner();
    if (SqlUtil::lastFailure() != SqlUtil::Failure::None)
    {
        log("<%s> the database cannot be read; nothing is stored", logTag);
        return false;
    }
    const bool stored = owner ? SqlUtil::updateMasterName(name, iconPath) : SqlUtil::insertMaster(name, iconPath);
    if (!stored)
    {
        log("<%s> the owner could not be stored", logTag);
        return false;
    }
    KeyValueFile* store = UserDefault::getInstance();
    store->setBoolForKey("FirstStart", true);
    store->flush();
    return true;
}

void DailogSetNameLayer::storeFailed(SqlUtil::Failure failure)
{
    // A name that is taken can be changed: the dialog stays and says so.
    if (failure == SqlUtil::Failure::NameTaken)
    {
        PlayerDialog::storeFailed(failure);
        return;
    }
    // Any other failure must not hold the menu under the dialog: it closes, and the user learns that the owner
    // was not saved. A database that cannot be written is told once, and the dialog does not come back at this
    // start; a busy one brings the dialog back at the next entry of the main menu.
    RefPtr<Node> parent(getParent());
    close(false);
    if (SqlUtil::isPassing(failure))
    {
        if (AlertDailogLayer* box = AlertDailogLayer::creatDailog(Language::getStringByKey("player_not_saved")))
            if (parent)
                parent->addChild(box, 5);
        return;
    }
    DatabaseNotice::giveUpOwner();
    DatabaseNotice::tellCannotSave(parent.get());
}
