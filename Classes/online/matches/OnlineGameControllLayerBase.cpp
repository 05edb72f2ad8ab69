#include "online/matches/OnlineGameControllLayerBase.h"

#include "board/CCWebRTC.h"
#include "engine/Log.h"
#include "layouts/01GameControlLayerLayout.h"
#include "online/client/OnlineCenter.h"
#include "ui/FindNode.h"

using namespace engine;
namespace L = layouts::ZeroOneGameControlLayer;

namespace
{
constexpr float kStateButtonX = 1800;
}

bool OnlineGameControllLayerBase::init()
{
    if (!GameControllLayerBase::init())
        return false;
    if (mStateBtn && stateButtonAtRightEdge())
        mStateBtn->setPositionX(kStateButtonX);
    return true;
}

void OnlineGameControllLayerBase::registerBtnListener()
{
    GameControllLayerBase::registerBtnListener();
    if (mOptionBtn)
    {
        mOptionBtn->addTouchEventListener(nullptr);
        mOptionBtn->setVisible(false);
    }
}

void OnlineGameControllLayerBase::showOwnChangeButton()
{
    if (!rulesOwnTurn())
        return;
    showChangeButton();
}

void OnlineGameControllLayerBase::optionCallback(OptionLayerCallback::Type type)
{
    // An online match opens no option menu; were one opened, leaving for the main menu would also end the
    // match's listener and video call, as every way out of a match screen does.
    if (type == BACK_MAINVIEW && !refusedAfterTheEnd("back"))
    {
        if (OnlineCenter::hasInstance())
            OnlineCenter::getInstance()->setBattleListener(nullptr);
        webrtc_plugin::CCWebRTC::disConnect();
    }
    GameControllLayerBase::optionCallback(type);
}
