// The owner editor.
#include "players/DailogEditPlayerNameLayer.h"

#include "layouts/DailogEditPlayerNameLayerLayout.h"

DailogEditPlayerNameLayer* DailogEditPlayerNameLayer::creatDailog(EditType type, std::string name)
{
    DailogEditPlayerNameLayer* dialog = create();
    if (!dialog)
        return nullptr;
    dialog->setEditType(type);
    dialog->setName(std::move(name));
    return dialog;
}

DailogEditPlayerNameLayer* DailogEditPlayerNameLayer::create()
{
    return engine::createRef<DailogEditPlayerNameLayer>();
}

bool DailogEditPlayerNameLayer::init()
{
    return initDialog(layouts::DailogEditPlayerNameLayer::kFile);
}
