// What the game screens share, offline and online: the banner over the middle of the screen, the raised
// card of the player whose turn it is and that player's background, the 01 round rows, dart texts and
// their colours, the hit, bust and end effects and the checkout route.
#pragma once

#include "core/MyUtility.h"
#include "core/Player.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace game_screen
{

// Lowered cards stand at this scale; the raised one at full size, this much higher.
inline constexpr float kLoweredScale = 0.8f;
inline constexpr float kFocusRise = 28;
inline constexpr float kFocusRiseSeconds = 0.1f;

// The player cards of "LayerPlayer%d.csb" for `count` players, laid out, into `holder`.
void addPlayerCards(engine::Node* holder, int count);
// Card `index` of the cards that addPlayerCards put into `holder`, or null.
engine::Node* playerCard(engine::Node* holder, int index);
// The player in throwing slot `index` of the game (Context::mPlayerList), or null.
Player* playerAt(int index);
// The text at `path` under `root` shows `text`; nothing without the root or the text.
void setText(engine::Node* root, const char* path, const std::string& text);
// A player card's name and total; nothing without the card.
void showCardTotal(engine::Node* card, const std::string& name, int total);
// The round counter: the round and the limit ("3/10"), or "3/MAX" when the limit is the largest int.
std::string roundCount(int round, int total);
// A banner named `name` across the middle of `panel` (replacing one of that name): the banner picture
// with `text` over it, both fading in over 0.5 s.
void showBanner(engine::Node* panel, const char* name, engine::Node* text);
// The texts of the two banners of the 01 and count-up screens: the round's title, and the name of the
// player whose turn begins with " THROW" (no name without a player).
engine::Node* roundBannerText(const std::string& title);
engine::Node* playerBannerText(const Player* player);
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
// The end of a game over `screen`: the "GameEnd" animation (replacing one still shown, kept in `sprite`) and
// the end sound.
void showGameEnd(engine::Node* screen, engine::Sprite*& sprite);
// Removes an effect sprite the screen still holds, and forgets it.
void removeSprite(engine::Sprite*& sprite);
// The background of the player in throwing slot `index`, by a pattern such as "game_bg%d.jpg".
void showPlayerBackground(engine::ui::ImageView* bg, const char* pattern, int index);

// Colours a dart text by what it says: a hint's "BULL", the inner bull and triples red, the outer bull
// gold, doubles green, anything else white.
void colourDartText(engine::ui::Text* text, const std::string& dart);
// The effect of the dart just thrown when its text is a bull or a triple 15 to 20: a sprite named "Bull"
// over `screen`, playing its animation once; null for any other dart. The caller removes it 2.0 s later.
engine::Sprite* showDartEffect(engine::Node* screen, const std::string& dart);
// The three darts of the running turn (as showTurnDarts) and the effect of the last one thrown (dart
// `last`, 1 to 3; none for any other count) over `screen`, replacing the one kept in `effect`. True when an
// effect is shown: the screen removes it 2.0 s later.
bool showTurnResult(engine::Node* screen, engine::Node* root, const char* const paths[3], const std::string texts[3],
                    int last, engine::Sprite*& effect);

// --- the 01 screens ---
// Adds one dart of a turn to the turn's points under the bull rule; a bust dart makes the sum -1.
void addDartPoints(int& sum, int area, int number, MyUtility::Bull_Eye rule);
// The player's turns, the saved ones and then the current one, in the rows of `root` (the last
// `rowCount` of them, oldest first): "R%d" in the title row, the points in the score row, empty for a
// turn with no dart thrown, "BUST" for a bust. `tag` names the screen in the log line.
void showRoundRows(engine::Node* root, const char* const* titleRows, const char* const* scoreRows, int rowCount,
                   const Player& player, const char* tag);
// The three darts of a turn in the texts at `paths`, each coloured by what it says.
void showTurnDarts(engine::Node* root, const char* const paths[3], const std::string texts[3]);
// The in, out and bull rule panels of the player; `noBull` is the screen's text for the "No Bull" rule.
struct RulePanels
{
    const char* panelIn;
    const char* inRule;
    const char* panelOut;
    const char* outRule;
    const char* panelBull;
    const char* bullRule;
};
void showPlayerRules(engine::Node* root, const RulePanels& panels, const Player& player, const char* noBull);
// The bust effect over `screen` with its sound (replacing one still shown, kept in `sprite`), or, with
// `show` false, the effect removed.
void showBust(engine::Node* screen, engine::Sprite*& sprite, bool show);

} // namespace game_screen
