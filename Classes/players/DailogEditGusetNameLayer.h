// The guest editor: renames a stored guest, changes its photo, or deletes it after a yes.
#pragma once

#include "players/PlayerEditDialog.h"

class DailogEditGusetNameLayer : public PlayerEditDialog
{
public:
    // A new dialog for the player of `type` (the my page passes EditType::GUEST and the guest's name), not
    // yet attached; null when it cannot be built.
    static DailogEditGusetNameLayer* creatDailog(EditType type, std::string name);
    static DailogEditGusetNameLayer* create();

    DailogEditGusetNameLayer() : PlayerEditDialog("DailogEditGusetNameLayer") {}

    bool init() override;

    // Runs callback and closes the editor with the box it holds.
    void cleanAll();

private:
    // Asks with a yes/no box; yes deletes the guest's histories, then its row.
    void onDeleteButton() override;
};
