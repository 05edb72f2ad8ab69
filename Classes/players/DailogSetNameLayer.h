// The first-start dialog: the device owner gives a name and may pick a photo from the album or the camera.
#pragma once

#include "players/PlayerDialog.h"

class DailogSetNameLayer : public PlayerDialog
{
public:
    // A new dialog, not yet attached; null when it cannot be built.
    static DailogSetNameLayer* creatDailog();
    static DailogSetNameLayer* create();

    DailogSetNameLayer() : PlayerDialog("DailogSetNameLayer", kPictureDelay) {}

    bool init() override;

    static constexpr float kPictureDelay = 0.5f;

private:
    // The owner's row: added on a first start, renamed where one is left from before (the settings were
    // lost); "FirstStart" is written only once the owner is stored.
    bool storePlayer(const std::string& name) override;
    void storeFailed(SqlUtil::Failure failure) override;
};
