// The main menu's wheel: its layout, its colours, and keys shown through the dictionary.
#include "core/MenuBtnLayer.h"

#include "core/Language.h"
#include "layouts/MenuLayerLayout.h"

#include <algorithm>
#include <vector>

using namespace engine;

MenuBtnLayer* MenuBtnLayer::create()
{
    return createRef<MenuBtnLayer>();
}

MenuBtnLayer::MenuBtnLayer()
    : MenuWheelLayer(Look{layouts::MenuLayer::kFile, Color3B{144, 255, 255}, Color3B{41, 171, 226}})
{
}

std::string MenuBtnLayer::titleOf(const std::string& key) const
{
    return Language::getStringByKey(key.c_str());
}

bool MenuBtnLayer::reportTap(const std::string& title)
{
    const std::vector<std::string>& list = *menuList();
    // Two keys may share a text: the first of them is the one reported.
    auto found = std::find_if(list.begin(), list.end(), [&](const std::string& key) { return titleOf(key) == title; });
    if (found == list.end())
        return false;
    // A copy: the receiver may hand the wheel another list.
    const std::string key = *found;
    if (MenuCallback* receiver = callback())
        receiver->onSelectCallback(key);
    return true;
}
