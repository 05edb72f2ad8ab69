// The online menu's wheel: its layout and colours, and titles that are the entries themselves.
#include "online/lobby/OnlineMenuBtnLayer.h"

#include "layouts/OnlineMenuLayerLayout.h"

using namespace engine;

OnlineMenuBtnLayer* OnlineMenuBtnLayer::create()
{
    return createRef<OnlineMenuBtnLayer>();
}

OnlineMenuBtnLayer::OnlineMenuBtnLayer()
    : MenuWheelLayer(Look{layouts::OnlineMenuLayer::kFile, Color3B{1, 245, 254}, Color3B{255, 255, 255}})
{
}

bool OnlineMenuBtnLayer::reportTap(const std::string& title)
{
    if (MenuCallback* receiver = callback())
        receiver->onSelectCallback(title);
    return false;
}
