// What the offline game screens share: the banner over the middle of the screen, the raised card of the
// player whose turn it is, and that player's background.
#pragma once

#include "core/Player.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "ui/ImageView.h"

#include <functional>
#include <string>
#include <vector>

namespace game_screen
{

// Lowered cards stand at this scale; the raised one at full size, this much higher.
inline constexpr float kLoweredScale = 0.8f;
inline constexpr float kFocusRise = 28;
inline constexpr float kFocusRiseSeconds = 0.1f;

// A banner named `name` across the middle of `panel` (replacing one of that name): the banner picture
// with `text` over it, both fading in over 0.5 s.
void showBanner(engine::Node* panel, const char* name, engine::Node* text);
// A player's card back at its place, lowered, showing its front.
void lowerCard(engine::Node* card, const engine::Vec2& place);
// The card of the player whose turn it is rises and shows its focus look; its place before rising.
engine::Vec2 raiseCard(engine::Node* card);
// The picture on a player's card in throwing slot `index`: the owner's or a stored guest's own picture
// clipped round, else the owner's picture or the slot's colour; anonymous guests show the slot's colour.
void showPlayerIcon(engine::ui::ImageView* icon, const Player& player, int index);
// The periodic shine over every card: on each card's background a new "player_card_effect" sprite,
// replacing the one before (kept in `shines`, one slot per card).
void shineCards(const std::vector<engine::RefPtr<engine::ui::ImageView>>& backgrounds,
                std::vector<engine::RefPtr<engine::Sprite>>& shines);
// A board error over the screen: a message box with the error sound, unless one is shown already (the
// first box stays, with its own OK); `onOk` runs when it is confirmed.
void showBoardError(engine::Node* screen, std::string text, std::function<void()> onOk);
// Removes an effect sprite the screen still holds, and forgets it.
void removeSprite(engine::Sprite*& sprite);
// The colour of a dart text by what it says: a bull's word and the inner bull red, the outer bull gold,
// doubles green, triples red, anything else white.
engine::Color4B dartTextColor(const std::string& text);
// The background of the player in throwing slot `index`, by a pattern such as "game_bg%d.jpg".
void showPlayerBackground(engine::ui::ImageView* bg, const char* pattern, int index);

} // namespace game_screen
