// The pictures by which the setup and results screens show a player: the slot colours, the owner's and
// the stored guests' own pictures clipped round, and their fallbacks.
#pragma once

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
    // An anonymous player: not the owner, and named "Guest" as the candidate list offers it or numbered
    // as a game numbers it ("Guest2"). A stored guest whose name merely begins so ("Guesthouse") is not.
    static bool isAnonymous(const std::string& name, bool isMaster);
};
