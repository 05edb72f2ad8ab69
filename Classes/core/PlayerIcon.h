// The pictures by which the setup and results screens show a player: the slot colours, the owner's and
// the stored guests' own pictures clipped round, and their fallbacks.
#pragma once

#include "core/Player.h"
#include "engine/Node.h"
#include "ui/ImageView.h"

#include <string>

class PlayerIcon
{
public:
    static constexpr const char* kNone = "Res/selectplayer/VarorOzer_none.png";
    static constexpr const char* kMaster = "Res/selectplayer/VarorOzer_master.png";

    // The colour picture of throwing slot 0 to 3 (red, blue, yellow, green); red for any other slot.
    static const char* slotPicture(int slot);
    // The player's own picture file, clipped to the round mask.
    static engine::Node* roundPicture(const std::string& path);
    // The path names a picture file that is there.
    static bool hasPicture(const std::string& path);
    // Empties the icon, then: with an existing picture file, `under` with the round picture centred on it
    // (an empty `under` keeps the icon's own picture); without, the fallback picture.
    static void show(engine::ui::ImageView* icon, const std::string& path, const std::string& under,
                     const std::string& fallback);
    // The player choice's anonymous guest, never the owner. A stored player keeps its own picture even
    // under a name like an anonymous one's ("Guest1", "Guesthouse").
    static bool isAnonymous(const Player& player);
};
