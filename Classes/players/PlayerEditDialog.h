// What the owner editor and the guest editor share: the player they work on, its name and photo as start
// values, and the store by that player's kind.
#pragma once

#include "players/EditType.h"
#include "players/PlayerDialog.h"

#include <string>
#include <utility>

class PlayerEditDialog : public PlayerDialog
{
public:
    // Called before the dialog enters the screen, where the start values are read.
    void setEditType(EditType type) { editType = type; }
    void setName(std::string name) { playerName = std::move(name); }

    void onEnter() override;

    static constexpr float kPictureDelay = 0.1f;

protected:
    // A new editor of the class for the player of `type`, not yet attached; null when it cannot be built.
    template <class Editor>
    static Editor* makeEditor(EditType type, std::string name)
    {
        Editor* editor = engine::createRef<Editor>();
        if (!editor)
            return nullptr;
        editor->setEditType(type);
        editor->setName(std::move(name));
        return editor;
    }

    explicit PlayerEditDialog(const char* tag) : PlayerDialog(tag, kPictureDelay) { logsEditedName = true; }

    // The owner: updateMasterName; a guest: updateGuest of playerName.
    bool storePlayer(const std::string& name) override;

    std::string playerName;
    EditType editType = EditType::GUEST;
};
