// The first-start dialog: the owner's name and photo, stored once a name is confirmed.
#include "players/DailogSetNameLayer.h"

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
    if (Node* field = part(L::kEditText))
        field->removeFromParent();
    ui::EditBox* box = ui::EditBox::create(Size(490, 63), "Res/btn_transparent_bg.png");
    if (!box)
        return true;
    box->setName("editText");
    box->setAnchorPoint(Vec2(0, 0));
    box->setPosition(Vec2(305.28f, 420.89f));
    box->setFontSize(50);
    box->setFontColor(Color3B::BLACK);
    box->setPlaceHolder("");
    box->setInputMode(ui::EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    box->setMaxLength(kNameMaxLength);
    box->setText(SqlUtil::getMyName());
    panel->addChild(box);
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
