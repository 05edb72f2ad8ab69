// The guest account dialog: another user's account and password, checked by the server; every answer is
// reported to the opener, and only a success closes the dialog. The password is never logged nor kept.
#pragma once

#include "online/social/OnlineDailogFrame.h"

#include <functional>
#include <string>

class DailogAddGuestLayer : public OnlineDailogFrame
{
public:
    DailogAddGuestLayer() : OnlineDailogFrame("DailogAddGuestLayer", "DailogAddGuestLayer.csb") {}

    static constexpr const char* kMail = "Text_Mail";
    static constexpr const char* kPassWord = "Text_PassWord";

    static DailogAddGuestLayer* create();
    static DailogAddGuestLayer* creatDailog();

    bool init() override;
    void scutCallback(int actionId, std::string json) override;

    // Receives (success, the whole answer text) after every delivered answer; may stay empty.
    std::function<void(bool, std::string)> callback;

protected:
    void regViewItem() override;
    void onButton(int tag) override;

private:
    void request();
    // A message box inside this dialog, in place of its earlier one.
    void showOwnMessage(const std::string& text);
};
