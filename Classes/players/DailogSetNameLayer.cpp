// The first-start dialog: the owner's name and photo, stored once a name is confirmed.
#include "players/DailogSetNameLayer.h"

#include "core/DialogLook.h"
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
    const bool stored =
        SqlUtil::hasOwner() ? SqlUtil::updateMasterName(name, iconPath) : SqlUtil::insertMaster(name, iconPath);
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
