// What the three online control bars are alike beyond OnlineGameControllLayerBase: their detaching from
// the match's rules object, the control operations that every match's bar carries out the same way, and
// the calls on the rules object. A match's bar derives from it with its rules object and control
// interface, and adds the operations of its own.
#pragma once

#include "engine/Log.h"
#include "games/RulesBar.h"
#include "online/matches/OnlineGameControllLayerBase.h"

#include <string>

template <class Rules, class CtrlDelegate>
class OnlineMatchControllLayer : public RulesBar<OnlineGameControllLayerBase, Rules, CtrlDelegate>
{
protected:
    explicit OnlineMatchControllLayer(const char* tag)
        : RulesBar<OnlineGameControllLayerBase, Rules, CtrlDelegate>(tag, RulesHandle::of<Rules>())
    {
    }

    static Rules* rules() { return Rules::getInstance(); }

    // The change button and the test change: sent, then made (only in the own turn of a running match).
    void rulesChangePlayer() override { rules()->sendChangePlayer(); }
    bool rulesOwnTurn() override { return rules()->isOwnTurn(); }
};
