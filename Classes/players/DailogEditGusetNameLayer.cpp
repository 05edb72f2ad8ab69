// The guest editor.
#include "players/DailogEditGusetNameLayer.h"

#include "core/DailogLayer.h"
#include "core/Language.h"
#include "core/SqlUtil.h"
#include "layouts/DailogEditGuestNameLayerLayout.h"

DailogEditGusetNameLayer* DailogEditGusetNameLayer::creatDailog(EditType type, std::string name)
{
    return makeEditor<DailogEditGusetNameLayer>(type, std::move(name));
}

DailogEditGusetNameLayer* DailogEditGusetNameLayer::create()
{
    return engine::createRef<DailogEditGusetNameLayer>();
}

bool DailogEditGusetNameLayer::init()
{
    return initDialog(layouts::DailogEditGuestNameLayer::kFile);
}

void DailogEditGusetNameLayer::onDeleteButton()
{
    DailogLayer* box = DailogLayer::creatDailog(Language::getStringByKey("deleteguest"));
    if (!box)
        return;
    // Scripts and tests find the box by its class name.
    box->setName("DailogLayer");
    addChild(box, 1);
    box->callback = [this](ClickType type)
    {
        if (type != CLICK_OK)
            return;
        // The histories are found through the guest's row, so they go first.
        SqlUtil::deletePPD(playerName);
        SqlUtil::deleteMPR(playerName);
        SqlUtil::deleteGuest(playerName);
        cleanAll();
    };
}

void DailogEditGusetNameLayer::cleanAll()
{
    close(true);
}
