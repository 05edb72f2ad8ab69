// The search-by-id dialog: the user types another user's public id; the dialog refuses an empty text and
// the own id, asks the server, and hands the found profile (or none) to its opener.
#pragma once

#include "online/social/OnlineDailogFrame.h"

#include <functional>
#include <string>

class OnlineUserProfile;

class DailogSearchVexloIDLayer : public OnlineDailogFrame
{
public:
    DailogSearchVexloIDLayer() : OnlineDailogFrame("DailogSearchVexloIDLayer", "DailogOnlineSearchVexloIDLayer.csb") {}

    static constexpr int kMaxLength = 20;

    static DailogSearchVexloIDLayer* create();
    static DailogSearchVexloIDLayer* creatDailog();

    bool init() override;
    void scutCallback(int actionId, std::string json) override;

    // Receives a new profile that then belongs to the receiver, or null when nothing was found.
    std::function<void(OnlineUserProfile*)> callback;

protected:
    void regViewItem() override;
    void onButton(int tag) override;

private:
    void search();
};
