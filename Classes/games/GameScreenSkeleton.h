// How every offline game screen is put together, written once: the scene that holds it, the opening of its
// `init` (its layout shown, the board's messages routed to its rules object, its control bar, the two
// delegates) and the player cards with their shine. What a screen shows beyond that stays in its own init.
#pragma once

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/ImageView.h"

#include <functional>
#include <vector>

namespace game_screen
{

// A new scene holding `screen`; an empty scene when the screen could not be built (null).
template <class Screen>
engine::Scene* sceneWith(Screen* screen)
{
    engine::Scene* scene = engine::Scene::create();
    if (screen)
        scene->addChild(screen);
    return scene;
}

// Whether a screen stands without its control bar when the bar cannot be made.
enum class Bar
{
    required,
    optional,
};

// The opening every offline game screen's `init` shares, in this order: `root` (the screen's loaded
// layout) shown, the board's messages routed to `rules` from here on, the control bar made, listening to
// its buttons and shown, then `beforeAttach` (what the screen shows before the rules object can call it),
// and last the screen and its bar set as the rules object's delegates. False when the bar cannot be made
// and the screen needs it; nothing is attached then.
template <class Screen, class Rules, class Ctrl, class BeforeAttach>
bool openScreen(Screen* screen, engine::Node* root, Rules* rules, Ctrl*& bar, Bar need, BeforeAttach&& beforeAttach)
{
    screen->addChild(root);
    rules->bingCCBluetooth();

    bar = Ctrl::create();
    if (bar)
    {
        bar->registerBtnListener();
        screen->addChild(bar);
    }
    else if (need == Bar::required)
    {
        return false;
    }
    beforeAttach();
    rules->setSceneDelegate(screen);
    rules->setCtrlDelegate(bar);
    return true;
}

template <class Screen, class Rules, class Ctrl>
bool openScreen(Screen* screen, engine::Node* root, Rules* rules, Ctrl*& bar, Bar need = Bar::required)
{
    return openScreen(screen, root, rules, bar, need, [] {});
}

// The cards of a screen: `cardCount` cards of "LayerPlayer%d.csb" laid out into `holder`, then for each of
// the first `shown` of them its background kept for the shine (in `backgrounds`, with an empty shine slot
// in `shines`) and, on a card that is there, `fill` writes what it shows.
void addCards(engine::Node* holder, int cardCount, int shown,
              std::vector<engine::RefPtr<engine::ui::ImageView>>& backgrounds,
              std::vector<engine::RefPtr<engine::Sprite>>& shines, const std::function<void(int, engine::Node*)>& fill);

// The cards of the players of the game (Context::mPlayerList), as addCards does for the first `players` of them
// (never more than the list holds): each card with the player's name, total and picture.
void showPlayerCards(engine::Node* holder, int players, std::vector<engine::RefPtr<engine::ui::ImageView>>& backgrounds,
                     std::vector<engine::RefPtr<engine::Sprite>>& shines);

} // namespace game_screen
