// What every offline game screen does the same way, written once: it is made through `create` and
// `createScene`, it leaves its rules object when it goes (the rules object outlives the screen, because the
// results screen reads it, and must not call a screen that has gone), and it sends the steady lights once
// its transition is over. `Screen` is the screen's own class, `Rules` its game's rules class and
// `SceneDelegate` the interface the rules object calls it through.
#pragma once

#include "core/Player.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "games/GameScreenParts.h"
#include "games/GameScreenSkeleton.h"
#include "ui/FindNode.h"

#include <string>

template <class Screen, class Rules, class SceneDelegate>
class GameScreen : public engine::Layer, public SceneDelegate
{
public:
    // A new scene holding a new screen; the rules object must have been initialised for the game.
    static engine::Scene* createScene() { return game_screen::sceneWith(create()); }
    // Null when the screen cannot be built.
    static Screen* create() { return engine::createRef<Screen>(); }

    ~GameScreen() override { Rules::detachSceneDelegate(this); }

    void onEnterTransitionDidFinish() override
    {
        engine::Layer::onEnterTransitionDidFinish();
        Rules::getInstance()->sendLEDCommand();
    }
    void onExit() override
    {
        engine::Layer::onExit();
        Rules::detachSceneDelegate(this);
    }

protected:
    GameScreen() = default;

    // How long a round or player banner stays.
    static constexpr float kBannerSeconds = 1.0f;
    // From the end animation to the results screen.
    static constexpr float kResultsDelay = 2.0f;
    // The fade into the screen of a restarted game.
    static constexpr float kRestartFadeSeconds = 0.4f;
};

// The names a card screen's layout gives its root, the middle panel that holds the banners, and the panel
// that holds the player cards.
struct CardScreenNames
{
    const char* root;
    const char* panel3;
    const char* panelPlayer;
};

// The offline screens that show a card per player (01, count-up, Cricket, BEYOND TOP): beyond what every
// game screen does, the layout's root, banner panel and cards, the banner, the raised card of the player
// in turn and the dart texts of a turn. The screens keep their own fields; these work on them.
template <class Screen, class Rules, class SceneDelegate>
class CardGameScreen : public GameScreen<Screen, Rules, SceneDelegate>
{
protected:
    explicit CardGameScreen(CardScreenNames names) : mNames(names) {}

    // The big total of the player in turn.
    static constexpr float kTotalScoreFontSize = 273;
    // Every so often the cards shine.
    static constexpr float kCardShineInterval = 8.0f;
    // How long a bull's or a triple's effect stays.
    static constexpr float kEffectSeconds = 2.0f;

    engine::Node* sceneRoot() const { return this->getChildByName(mNames.root); }
    engine::Node* panel3() const
    {
        engine::Node* root = sceneRoot();
        return root ? engine::ui::findNode<engine::Node>(root, mNames.panel3) : nullptr;
    }
    // Card i of the player layout, or null.
    engine::Node* card(int player) const
    {
        engine::Node* root = sceneRoot();
        return game_screen::playerCard(root ? root->getChildByName(mNames.panelPlayer) : nullptr, player);
    }
    // A banner panel with its picture and faded-in text, replacing the previous one of that name.
    void showBanner(const char* name, engine::Node* text) { game_screen::showBanner(panel3(), name, text); }

    // Lowers the raised card (`raised`, -1 for none) back to `place`, raises card `index`, keeping where it
    // stood in `place`, and makes it the raised one.
    void moveRaisedCard(int& raised, engine::Vec2& place, int index)
    {
        if (raised != -1)
            game_screen::lowerCard(card(raised), place);
        if (engine::Node* next = card(index))
            place = game_screen::raiseCard(next);
        raised = index;
    }

    // The three dart texts of a turn at `paths`; the effect of a bull or a triple goes after
    // `effectSeconds` (Screen::BullAnimationEnd), a newer one restarting the time.
    void showDartTexts(const char* const (&paths)[3], const std::string (&texts)[3], engine::Sprite*& effect,
                       float effectSeconds)
    {
        engine::Node* root = sceneRoot();
        if (root && game_screen::showTurnResult(this, root, paths, texts, Rules::getInstance()->getDartCount(), effect))
        {
            this->unschedule(&Screen::BullAnimationEnd);
            this->scheduleOnce(&Screen::BullAnimationEnd, effectSeconds);
        }
    }
    // The three dart texts of the current turn of player `index` (01, count-up), as the rules object
    // writes them; nothing without the player.
    void showPlayerDartTexts(int index, const char* const (&paths)[3], engine::Sprite*& effect)
    {
        const Player* player = game_screen::playerAt(index);
        if (!player)
            return;
        Rules* rules = Rules::getInstance();
        const Score& turn = player->nowScore;
        const std::string texts[3] = {rules->SocreChangeText(index, turn.first_area, turn.first_score),
                                      rules->SocreChangeText(index, turn.second_area, turn.second_score),
                                      rules->SocreChangeText(index, turn.third_area, turn.third_score)};
        showDartTexts(paths, texts, effect, kEffectSeconds);
    }
    // The total of player `index` in the big total at `bigTotal` and, with the name, on the player's card;
    // the player, or null (and nothing shown) without the player or the layout.
    const Player* showPlayerTotals(int index, const char* bigTotal)
    {
        const Player* player = game_screen::playerAt(index);
        engine::Node* root = sceneRoot();
        if (!player || !root)
            return nullptr;
        game_screen::setText(root, bigTotal, std::to_string(player->total_Score));
        game_screen::showCardTotal(card(index), player->name, player->total_Score);
        return player;
    }

private:
    CardScreenNames mNames;
};
