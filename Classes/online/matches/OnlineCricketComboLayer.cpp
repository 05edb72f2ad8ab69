/*
 * Starts the shared combo display with the turn score that the online rules object holds during
 * init.
 */
#include "online/matches/OnlineCricketComboLayer.h"

#include "online/matches/OnlineCricketGameLogic.h"

OnlineCricketComboLayer* OnlineCricketComboLayer::create()
{
    return engine::createRef<OnlineCricketComboLayer>();
}

bool OnlineCricketComboLayer::init()
{
    return initWithTurn(OnlineCricketGameLogic::getInstance()->getNowScore());
}
