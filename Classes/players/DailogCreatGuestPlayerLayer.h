// The guest creator: a new stored guest with a name and, if picked, a photo.
#pragma once

#include "players/PlayerDialog.h"

class DailogCreatGuestPlayerLayer : public PlayerDialog
{
public:
    // A new dialog, not yet attached; null when it cannot be built.
    static DailogCreatGuestPlayerLayer* creatDailog();
    static DailogCreatGuestPlayerLayer* create();

    DailogCreatGuestPlayerLayer() : PlayerDialog("DailogCreatGuestPlayerLayer", kPictureDelay) {}

    bool init() override;

    static constexpr float kPictureDelay = 0.5f;

private:
    bool storePlayer(const std::string& name) override;
};
