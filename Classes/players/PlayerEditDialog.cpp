// The editors' start values and store.
#include "players/PlayerEditDialog.h"

#include "core/SqlUtil.h"

// The start values are loaded at every entry, so a name typed but not stored is replaced if the
// dialog enters again.
void PlayerEditDialog::onEnter()
{
    PlayerDialog::onEnter();
    if (editType == EditType::MASTER)
    {
        setNameText(SqlUtil::getMyName());
        iconPath = SqlUtil::getMyIconPath();
    }
    else
    {
        setNameText(playerName);
        iconPath = SqlUtil::getIconPathByName(playerName);
    }
    showStoredPicture();
}

bool PlayerEditDialog::storePlayer(const std::string& name)
{
    if (editType == EditType::MASTER)
        return SqlUtil::updateMasterName(name, iconPath);
    // playerName still holds the name the guest was opened with and identifies the guest, while
    // name is the new one.
    return SqlUtil::updateGuest(playerName, name, iconPath);
}
