// The control bar of a party game: the shared bar wired to the game's rules object. The party games never
// offer the round limit, and their award video starts on the next frame. `Rules` is the game's rules
// class, `Delegate` its control interface.
#pragma once

#include "engine/Log.h"
#include "games/GameControllLayerBase.h"
#include "games/RulesBar.h"

#include <string>

template <class Rules, class Delegate>
class PartyGameControllLayer : public RulesBar<GameControllLayerBase, Rules, Delegate>
{
public:
    void showChangePlayerBtn() override
    {
        engine::log("changePlayer_callback");
        // The rules ask after every attack and heal that ends once the turn's darts are thrown: the
        // button comes in once a turn, and a later ask leaves its entrance and pulse running.
        if (engine::ui::Button* button = this->findChangeButton(); button && button->isVisible())
            return;
        this->showChangeButton();
    }

protected:
    PartyGameControllLayer(const char* tag, const char* helpKey, float effectInterval, BarLogLines logLines)
        : RulesBar<GameControllLayerBase, Rules, Delegate>(tag, RulesHandle::of<Rules>(), effectInterval, logLines),
          mHelpKey(helpKey)
    {
    }

    // The party games keep their round limits.
    bool roundSettingOffered() override { return false; }
    const char* helpKey() override { return mHelpKey; }

private:
    const char* const mHelpKey;
};
