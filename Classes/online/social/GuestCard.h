// A stored online guest shown on the waiting room's member card: nickname, flag, class badge (PPD with
// MPD) and picture, the in-battle mark hidden.
#pragma once

#include "engine/Node.h"

class OnlineUserProfile;

namespace guest_card
{

// A card panel taken out of a freshly loaded member card file (anchor and position (0, 0)), or null.
engine::Node* loadCard();
void fillGuestCard(engine::Node* card, const OnlineUserProfile& guest);

} // namespace guest_card
