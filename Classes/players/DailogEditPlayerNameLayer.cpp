// The owner editor.
#include "players/DailogEditPlayerNameLayer.h"

#include "layouts/DailogEditPlayerNameLayerLayout.h"

// Binds the shared editor behaviour to the owner's layout: creatDailog hands type and name to
// makeEditor, and init loads the layout through initDialog.
DailogEditPlayerNameLayer* DailogEditPlayerNameLayer::creatDailog(EditType type, std::string name)
{
    return makeEditor<DailogEditPlayerNameLayer>(type, std::move(name));
}

DailogEditPlayerNameLayer* DailogEditPlayerNameLayer::create()
{
    return engine::createRef<DailogEditPlayerNameLayer>();
}

bool DailogEditPlayerNameLayer::init()
{
    return initDialog(layouts::DailogEditPlayerNameLayer::kFile);
}
