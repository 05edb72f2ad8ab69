// The main menu's wheel: its entries are dictionary keys, shown as their texts, and a tap reports the key.
#pragma once

#include "core/MenuWheelLayer.h"

#include <string>

class MenuBtnLayer : public MenuWheelLayer
{
public:
    static MenuBtnLayer* create();

    MenuBtnLayer();

protected:
    std::string titleOf(const std::string& key) const override;
    // Reports the first key whose text the centre shows; with none, the release goes on.
    bool reportTap(const std::string& title) override;

private:
    [[maybe_unused]] const char* const mTag = "MenuBtnLayer";
};
