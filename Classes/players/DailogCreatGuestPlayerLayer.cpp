// The guest creator: it shares the owner editor's layout.
#include "players/DailogCreatGuestPlayerLayer.h"

#include "core/SqlUtil.h"
#include "layouts/DailogEditPlayerNameLayerLayout.h"

// Builds the dialog that adds a guest: init loads the layout, and storePlayer, an override of the
// base dialog's step, inserts the name with the inherited iconPath and passes on whether that
// succeeded.
DailogCreatGuestPlayerLayer* DailogCreatGuestPlayerLayer::creatDailog()
{
    return create();
}

DailogCreatGuestPlayerLayer* DailogCreatGuestPlayerLayer::create()
{
    return engine::createRef<DailogCreatGuestPlayerLayer>();
}

bool DailogCreatGuestPlayerLayer::init()
{
    return initDialog(layouts::DailogEditPlayerNameLayer::kFile);
}

bool DailogCreatGuestPlayerLayer::storePlayer(const std::string& name)
{
    return SqlUtil::insertGuest(name, iconPath);
}
