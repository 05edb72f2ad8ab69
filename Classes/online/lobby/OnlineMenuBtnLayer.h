// The online menu's wheel: its entries are the titles themselves, and a tap reports the centre's title.
#pragma once

#include "core/MenuWheelLayer.h"
#include "online/lobby/ScrollDirection.h"

#include <string>

class OnlineMenuBtnLayer : public MenuWheelLayer
{
public:
    static OnlineMenuBtnLayer* create();

    OnlineMenuBtnLayer();

protected:
    std::string titleOf(const std::string& entry) const override { return entry; }
    // Reports the title; the release goes on, so that a centre nudged off its rest settles back.
    bool reportTap(const std::string& title) override;

private:
    [[maybe_unused]] const char* const mTag = "OnlineMenuBtnLayer";
};
