// The filter dialog: one button per ranked statistic; a touch hands the statistic's key to the caller and
// closes the dialog. It sends nothing itself.
#pragma once

#include "online/social/OnlineDailogFrame.h"

#include <functional>
#include <string>

class DailogSelectfilterLayer : public OnlineDailogFrame
{
public:
    DailogSelectfilterLayer() : OnlineDailogFrame("DailogSelectfilterLayer", "DailogSelectFilterLayer.csb") {}

    static DailogSelectfilterLayer* create();
    static DailogSelectfilterLayer* creatDailog();

    // The key a button's tag stands for; empty for a tag of no statistic.
    static std::string keyForTag(int tag);

    // Receives the chosen key (empty too); may stay empty.
    std::function<void(std::string)> callback;

protected:
    void regViewItem() override;
    void onButton(int tag) override;
};
