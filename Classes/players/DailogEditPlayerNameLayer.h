// The owner editor: renames the device owner and changes the owner's photo.
#pragma once

#include "players/PlayerEditDialog.h"

class DailogEditPlayerNameLayer : public PlayerEditDialog
{
public:
    // A new dialog for the player of `type` (the my page passes EditType::MASTER), not yet attached; null
    // when it cannot be built.
    static DailogEditPlayerNameLayer* creatDailog(EditType type, std::string name);
    static DailogEditPlayerNameLayer* create();

    DailogEditPlayerNameLayer() : PlayerEditDialog("DailogEditPlayerNameLayer") {}

    bool init() override;
};
