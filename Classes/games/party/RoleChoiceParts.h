// What the party games' role choices share: the candidates a name list offers, the name list itself, the
// looks of an assigned and an empty card, the tap rule, the start button and the back button's effect.
#pragma once

#include "core/Player.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

namespace role_choice
{

inline constexpr int kOwnerId = -100;
inline constexpr int kGuestId = -101;
inline constexpr const char* kGuestName = "Guest";
// A role list holds at most this many players.
inline constexpr int kMostPlayers = 4;

// The owner, every stored guest that carries a user id (in the database's order), then the anonymous
// guest; without those for whom `isSelected(userId)` is true. `tag` heads the log lines.
std::vector<Player> candidates(const char* tag, const std::function<bool(int userId)>& isSelected);

// A tap on a card opens its name list when the card is free and fewer than four players are placed;
// otherwise the tap empties the card.
inline bool tapOpensList(bool cardSelected, int placedPlayers)
{
    return !cardSelected && placedPlayers < kMostPlayers;
}

// The choice's layout `file` loaded to the visible size and shown on `screen`, with the board link overlay
// ("BleCtrlLayer") over it, and its cards at `cardsPath` (kept in `cards`) wired to `onTap` as wireCards
// does; the layout's root, or null (and nothing added) when it cannot be loaded.
engine::Node* openScreen(engine::Node* screen, const char* file, const char* cardsPath, int cardCount,
                         engine::ui::ScrollView*& cards, const engine::ui::Widget::ccWidgetTouchCallback& onTap);

// Makes the cards tagged 0 to `count - 1` in `cards` take touches, each reported to `onTap`.
void wireCards(engine::ui::ScrollView* cards, int count, const engine::ui::Widget::ccWidgetTouchCallback& onTap);
// The tag of the tapped card, or -1 when `sender` is no card below `count`.
int tappedCard(engine::Ref* sender, int count);

// The name list "listView" of `candidates` in `container` (over the cards, in place of an earlier one),
// hung from its top centre at `position`; each item is named by its text. `onChoose` gets the index of
// the chosen item when the choice ends; the list then takes no further touch, so that a second tap
// before it goes cannot put a second player on the card.
void showNameList(engine::Node* container, const std::vector<Player>& candidates, const engine::Vec2& position,
                  std::function<void(int index)> onChoose);
// Removes the name list from `container`.
void removeNameList(engine::Node* container);

// The card's looks: the assigned picture and the player's name, or the empty picture without a name.
void showAssignedCard(engine::Node* card, const std::string& picture, const std::string& name);
void showEmptyCard(engine::Node* card, const std::string& picture);

// The start button of `root` is enabled exactly while `placedPlayers` reaches `needed`.
void updateStartButton(engine::Node* root, const char* path, int placedPlayers, int needed);

// The back button's periodic effect: the sprite kept in `effect` (if still shown) gives way to a new one
// that plays "btn_option" at its centre, scale 2.0, and removes itself.
void showBackEffect(engine::ui::Button* back, engine::RefPtr<engine::Sprite>& effect);

} // namespace role_choice
