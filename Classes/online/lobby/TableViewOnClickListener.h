// What the member strip tells its screen: a card was touched.
#pragma once

#include "online/client/BattleUser.h"

class TableViewOnClickListener
{
public:
    // `member` is the adapter's record at `index`; it lives at least for the call.
    virtual void onClickListener(int index, BattleUser* member) {}

protected:
    ~TableViewOnClickListener() = default;
};
