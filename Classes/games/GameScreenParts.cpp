// The banner, card focus, backgrounds, 01 rows, dart texts and effects shared by the game screens.
#include "games/GameScreenParts.h"
#include "games/GameScreenSkeleton.h"

#include "audio/SoundEngine.h"
#include "core/AlertDailogLayer.h"
#include "core/Context.h"
#include "core/EffectSprite.h"
#include "core/MyUtility.h"
#include "core/PlayerIcon.h"
#include "core/SqlUtil.h"
#include "engine/Action.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "layouts/LayerPlayer1Layout.h"
#include "ui/FindNode.h"
#include "ui/Helper.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"

#include <algorithm>
#include <climits>
#include <cstdio>

using namespace engine;
namespace Card = layouts::LayerPlayer1;

namespace game_screen
{
namespace
{
// Builds and updates the pieces that game screens have in common, finding nodes by layout path and
// skipping those that are absent. Card functions first load a layout for a number of players, then
// fill each card and collect its background and shine under the player's index, which the later
// shine step relies on. Focus moves between cards by raising one, keeping the place it returned
// and handing that place back when lowering it. Effect functions take the caller's sprite pointer
// by reference, so that a new effect first removes the last one; the screen node owns the sprite.
constexpr const char* kBannerPicture = "varorozer_changePlayer_bg.png";
constexpr float kBannerFadeSeconds = 0.5f;
constexpr const char* kBannerFont = "Res/fonts/Arial Black.ttf";
constexpr float kBannerTextSize = 70;
const Color4B kBannerOutline(0, 0, 0, 255);
// The round picture inside a card's icon.
constexpr float kIconScale = 0.66f;
const Vec2 kEffectPlace(1627, 841);
const Vec2 kGameEndPlace(960, 900);

// One row ties a dart's text to the sprite frame shown at once and to the cached animation that
// then runs on it.
struct DartEffect
{
    const char* text;
    const char* firstFrame;
    const char* animation;
    float scale;
};
// The texts are compared whole, so a dart written in another way gets no effect. Only the two
// bulls and the triples of 15 to 20 have a row.
const DartEffect kDartEffects[] = {
    {"S-B", "sbull0001.png", "sbull", 3.0f},  {"D-B", "dbull0001.png", "dbull", 3.0f},
    {"T-15", "HitFire01.png", "t15", 2.0f},   {"T-16", "Magic01.png", "t16", 2.0f},
    {"T-17", "Explosion01.png", "t17", 2.0f}, {"T-18", "Darkness01.png", "t18", 2.0f},
    {"T-19", "Breath01.png", "t19", 2.0f},    {"T-20", "Gun01.png", "t20", 2.0f},
};

// Runs an animation of the cache once on the sprite; a missing one leaves the sprite still.
void animateOnce(Node* sprite, const char* key)
{
    if (Animation* animation = AnimationCache::getInstance()->getAnimation(key))
        sprite->runAction(Animate::create(animation));
}

// Exactly one of the two card faces is visible: the front for a lowered card, the other for the
// raised one.
void showFront(Node* card, bool front)
{
    if (Node* n = card->getChildByName(Card::kImageFront))
        n->setVisible(front);
    if (Node* n = card->getChildByName(Card::kImageFcous))
        n->setVisible(!front);
}
} // namespace

// The count picks the layout, so 4 loads LayerPlayer4.csb, and a count without a layout adds
// nothing. The buffer has room for any int. Cards are laid out before they are attached; with no
// holder they are not kept.
void addPlayerCards(Node* holder, int count)
{
    char layout[32];
    std::snprintf(layout, sizeof layout, "LayerPlayer%d.csb", count);
    Node* cards = ui::LayoutLoader::load(layout);
    if (!cards)
        return;
    ui::Helper::doLayout(cards);
    if (holder)
        holder->addChild(cards);
}

// Works after addPlayerCards has put the cards under the holder. The root name comes from the
// one-player layout, so the layouts for other counts must use the same name, and their cards must
// carry the tags 0, 1, 2 and so on.
Node* playerCard(Node* holder, int index)
{
    Node* cards = holder ? holder->getChildByName(Card::kRoot) : nullptr;
    return cards ? cards->getChildByTag(index) : nullptr;
}

// The layout is chosen by cardCount, but only the first `shown` cards are filled. Both vectors are
// appended to, not cleared, so entry i belongs to card i only when they come in empty.
void addCards(Node* holder, int cardCount, int shown, std::vector<RefPtr<ui::ImageView>>& backgrounds,
              std::vector<RefPtr<Sprite>>& shines, const std::function<void(int, Node*)>& fill)
{
    addPlayerCards(holder, cardCount);
    for (int i = 0; i < shown; ++i)
    {
        Node* card = playerCard(holder, i);
        // A missing card still gets an entry, a null background, so that the following players
        // keep their index in both vectors.
        backgrounds.emplace_back(card ? ui::findNode<ui::ImageView>(card, Card::kImageBg) : nullptr);
        shines.emplace_back(Sprite::create());
        if (card)
            fill(i, card);
    }
}

// With four players listed and two asked for, the four-card layout is loaded and cards 0 and 1 are
// filled. The smaller of the two numbers also keeps the index inside Context::mPlayerList.
void showPlayerCards(Node* holder, int players, std::vector<RefPtr<ui::ImageView>>& backgrounds,
                     std::vector<RefPtr<Sprite>>& shines)
{
    const int listed = static_cast<int>(Context::mPlayerList.size());
    addCards(holder, listed, std::min(players, listed), backgrounds, shines,
             [](int i, Node* card)
             {
                 const Player& player = Context::mPlayerList[static_cast<size_t>(i)];
                 showCardTotal(card, player.name, player.total_Score);
                 showPlayerIcon(ui::findNode<ui::ImageView>(card, Card::kImageIcon), player, i);
             });
}

// The pointer leads into Context::mPlayerList itself, so changes reach the shared player, and it
// must not be kept across anything that resizes or replaces that list. Null for an index outside
// it.
Player* playerAt(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= Context::mPlayerList.size())
        return nullptr;
    return &Context::mPlayerList[static_cast<size_t>(index)];
}

void setText(Node* root, const char* path, const std::string& text)
{
    if (auto* label = root ? ui::findNode<ui::Text>(root, path) : nullptr)
        label->setString(text);
}

void showCardTotal(Node* card, const std::string& name, int total)
{
    setText(card, Card::kPlayerName, name);
    setText(card, Card::kPlayerTotalScore, std::to_string(total));
}

// INT_MAX stands for a game without a round limit: round 3 gives "3/MAX", and with a limit of 15
// it gives "3/15".
std::string roundCount(int round, int total)
{
    char text[32];
    if (total == INT_MAX)
        std::snprintf(text, sizeof text, "%d/MAX", round);
    else
        std::snprintf(text, sizeof text, "%d/%d", round, total);
    return text;
}

// Takes a text node made by roundBannerText or playerBannerText and puts it over the picture, both
// at the centre of a 1920 by 400 strip. A null text, as when its creation failed, shows nothing
// and leaves an earlier banner in place.
void showBanner(Node* panel, const char* name, Node* text)
{
    if (!panel || !text)
        return;
    // Removing the banner of the same name first keeps quick successive calls from stacking
    // banners; those with other names stay.
    panel->removeChildByName(name, true);
    ui::Layout* banner = ui::Layout::create();
    banner->setName(name);
    banner->setContentSize(Size(1920, 400));
    banner->setBackGroundColorType(ui::Layout::BackGroundColorType::NONE);
    banner->setAnchorPoint(Vec2(0.5f, 0.5f));
    banner->setPosition(Vec2(960, 540));
    // The picture runs no action of its own and fades in through the banner's opacity.
    banner->setCascadeOpacityEnabled(true);

    ui::ImageView* picture = ui::ImageView::create(kBannerPicture);
    picture->setScale(2.0f);
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(Vec2(960, 200));
    banner->addChild(picture);

    text->setAnchorPoint(Vec2(0.5f, 0.5f));
    text->setPosition(Vec2(960, 200));
    text->setScale(2.0f);
    text->setOpacity(0);
    banner->addChild(text);

    banner->setOpacity(0);
    panel->addChild(banner);
    banner->runAction(FadeIn::create(kBannerFadeSeconds));
    text->runAction(FadeIn::create(kBannerFadeSeconds));
}

Node* roundBannerText(const std::string& title)
{
    Label* text = Label::createWithTTF(title, kBannerFont, kBannerTextSize);
    if (text)
        text->enableOutline(kBannerOutline, 3);
    return text;
}

// A null player, which playerAt gives for a bad index, leaves just " THROW".
Node* playerBannerText(const Player* player)
{
    ui::Text* text = ui::Text::create((player ? player->name : std::string()) + " THROW", "", kBannerTextSize);
    if (text)
        text->enableOutline(kBannerOutline, 5);
    return text;
}

// The place must be the one raiseCard returned for this card, since the rise may have stopped
// anywhere on the way.
void lowerCard(Node* card, const Vec2& place)
{
    if (!card)
        return;
    // A rise still under way would carry the card off its place.
    card->stopAllActions();
    card->setPosition(place);
    card->setScale(kLoweredScale);
    showFront(card, true);
}

// Read before the rise starts, the position returned is the resting place that lowerCard needs.
// Raising a card that is already up would return the lifted position, so lower it in between. A
// null card gives the zero point.
Vec2 raiseCard(Node* card)
{
    if (!card)
        return {};
    Vec2 place = card->getPosition();
    card->runAction(MoveBy::create(kFocusRiseSeconds, Vec2(0, kFocusRise)));
    card->setScale(1.0f);
    showFront(card, false);
    return place;
}

// The master's picture path comes from the own-icon lookup, a named player's from a lookup by
// name, and an anonymous player is not looked up. Where no picture exists, the master falls back
// to the master texture and the others to the one of their slot.
void showPlayerIcon(ui::ImageView* icon, const Player& player, int index)
{
    if (!icon)
        return;
    // The picture is laid over the icon as a centred child, so the icon's own texture stays
    // beneath it. If no node can be made, the icon is left as it was.
    auto showRound = [icon](const std::string& path)
    {
        Node* round = MyUtility::getIconNode(path);
        if (!round)
            return;
        const Size size = icon->getContentSize();
        round->setPosition(size.width / 2, size.height / 2);
        round->setScale(kIconScale);
        icon->addChild(round);
    };
    const char* slot = PlayerIcon::slotPicture(index);
    if (player.isMaster)
    {
        const std::string path = SqlUtil::getMyIconPath();
        if (PlayerIcon::hasPicture(path))
            showRound(path);
        else
            icon->loadTexture(PlayerIcon::kMaster);
    }
    else if (!PlayerIcon::isAnonymous(player))
    {
        const std::string path = SqlUtil::getIconPathByName(player.name);
        if (PlayerIcon::hasPicture(path))
            showRound(path);
        else
            icon->loadTexture(slot);
    }
    else
        icon->loadTexture(slot);
}

// Uses the paired vectors that addCards filled; the loop stops at the shorter one and skips cards
// without a background.
void shineCards(const std::vector<RefPtr<ui::ImageView>>& backgrounds, std::vector<RefPtr<Sprite>>& shines)
{
    for (size_t i = 0; i < backgrounds.size() && i < shines.size(); ++i)
    {
        ui::ImageView* background = backgrounds[i].get();
        if (!background)
            continue;
        // The vector's reference keeps the old sprite alive even after its parent let go of it, so
        // asking for its parent is valid here.
        if (shines[i] && shines[i]->getParent())
            shines[i]->removeFromParentAndCleanup(true);
        Sprite* shine = Sprite::create();
        const Size size = background->getContentSize();
        shine->setPosition(size.width / 2, size.height / 2);
        background->addChild(shine);
        shines[i] = shine;
        shine->setScale(2.0f);
        if (Animation* animation = AnimationCache::getInstance()->getAnimation("player_card_effect"))
            shine->runAction(Animate::create(animation));
    }
}

// While a box of that name is on the screen, further errors are dropped with their text and
// callback, so repeated reports neither stack boxes nor repeat the sound.
void showBoardError(Node* screen, std::string text, std::function<void()> onOk)
{
    if (!screen || screen->getChildByName(AlertDailogLayer::kName))
        return;
    AlertDailogLayer* box = AlertDailogLayer::creatDailog(std::move(text));
    if (!box)
        return;
    screen->addChild(box);
    SoundEngine::getInstance()->playEffect("audio/error.mp3");
    box->callback = std::move(onOk);
}

// The earlier sprite goes first, so a second call does not leave two. The sound plays even when
// the sprite frame is missing.
void showGameEnd(Node* screen, Sprite*& sprite)
{
    if (!screen)
        return;
    removeSprite(sprite);
    if (Sprite* end = Sprite::createWithSpriteFrameName("game_bg01.png"))
    {
        end->setName("GameEnd");
        end->setAnchorPoint(Vec2(0.5f, 0.5f));
        end->setPosition(kGameEndPlace);
        screen->addChild(end);
        sprite = end;
        if (Animation* animation = AnimationCache::getInstance()->getAnimation("game_end"))
            end->runAction(Animate::create(animation));
    }
    SoundEngine::getInstance()->playEffect("audio/finisheddart.mp3");
}

void removeSprite(Sprite*& sprite)
{
    effects::remove(sprite);
}

// The pattern is a printf format that must take exactly one int, the index; a name longer than 63
// characters would be cut.
void showPlayerBackground(ui::ImageView* bg, const char* pattern, int index)
{
    if (!bg)
        return;
    char picture[64];
    std::snprintf(picture, sizeof picture, pattern, index);
    bg->loadTexture(picture);
}

// The order of the tests matters, because the texts contain one another: "D-B" also contains "D-"
// and would turn green if doubles were tested first. "D-20" comes out green, "T-20" red and "S-20"
// white.
void colourDartText(ui::Text* text, const std::string& dart)
{
    if (!text)
        return;
    auto has = [&dart](const char* part) { return dart.find(part) != std::string::npos; };
    if (has("BULL"))
        text->setTextColor(Color4B(255, 0, 0, 255));
    else if (has("S-B"))
        text->setTextColor(Color4B(255, 210, 0, 255));
    else if (has("D-B"))
        text->setTextColor(Color4B(255, 0, 0, 255));
    else if (has("D-"))
        text->setTextColor(Color4B(0, 255, 0, 255));
    else if (has("T-"))
        text->setTextColor(Color4B(255, 0, 0, 255));
    else
        text->setTextColor(Color4B(255, 255, 255, 255));
}

// Null when the dart has no row in the table or its frame is missing. The screen owns the sprite
// returned; the caller keeps the pointer only to remove it later.
Sprite* showDartEffect(Node* screen, const std::string& dart)
{
    if (!screen)
        return nullptr;
    for (const DartEffect& effect : kDartEffects)
    {
        if (dart != effect.text)
            continue;
        Sprite* sprite = Sprite::createWithSpriteFrameName(effect.firstFrame);
        if (!sprite)
            return nullptr;
        sprite->setName("Bull");
        sprite->setPosition(kEffectPlace);
        sprite->setScale(effect.scale);
        screen->addChild(sprite);
        animateOnce(sprite, effect.animation);
        return sprite;
    }
    return nullptr;
}

// `last` counts from 1, so 2 picks texts[1]; outside 1 to 3 no dart is looked up. The old effect
// is removed in every case, and the result tells whether a new one is playing.
bool showTurnResult(Node* screen, Node* root, const char* const paths[3], const std::string texts[3], int last,
                    Sprite*& effect)
{
    showTurnDarts(root, paths, texts);
    removeSprite(effect);
    effect = showDartEffect(screen, last >= 1 && last <= 3 ? texts[last - 1] : std::string());
    return effect != nullptr;
}

// --- the 01 screens ---------------------------------------------------------------------------------

void addDartPoints(int& sum, int area, int number, MyUtility::Bull_Eye rule)
{
    // Areas 1 to 3 multiply: area 3 with number 20 adds 60. Area 4 adds 50 or 25 and area 5
    // likewise by the bull rule, so under BULL_25_50 they give 50 and 25; under a rule not named
    // here they add nothing.
    switch (area)
    {
    case 1:
    case 2:
    case 3:
        sum += area * number;
        break;
    case 4:
        if (rule == MyUtility::BULL_50_50 || rule == MyUtility::BULL_25_50)
            sum += 50;
        else if (rule == MyUtility::BULL_25_25)
            sum += 25;
        break;
    case 5:
        if (rule == MyUtility::BULL_50_50)
            sum += 50;
        else if (rule == MyUtility::BULL_25_50 || rule == MyUtility::BULL_25_25)
            sum += 25;
        break;
    // This replaces the sum instead of adding to it: after 60 and 5, a third dart with area -1
    // leaves -1, which showRoundRows writes as "BUST".
    case -1:
        sum = -1;
        break;
    default:
        break;
    }
}

void showRoundRows(Node* root, const char* const* titleRows, const char* const* scoreRows, int rowCount,
                   const Player& player, const char* tag)
{
    if (!root)
        return;
    // The turn in progress is kept apart from the finished ones, so it is appended to a copy and
    // becomes the newest row.
    std::vector<Score> turns = player.roundScores;
    turns.push_back(player.nowScore);
    const int n = static_cast<int>(turns.size());
    // Until the rows are full they fill up in order; after that they scroll.
    const int first = std::max(0, n - rowCount);
    const auto rule = static_cast<MyUtility::Bull_Eye>(player.bullEye);
    // With 8 rows and 10 turns, first is 2 and the rows read R3 to R10. With 3 turns, only the
    // first three rows are written and the rest keep what they show.
    for (int k = 0; k < rowCount && first + k < n; ++k)
    {
        const int j = first + k;
        const Score& turn = turns[static_cast<size_t>(j)];
        if (auto* label = dynamic_cast<ui::Text*>(ui::lookupNode(root, titleRows[k])))
            label->setString("R" + std::to_string(j + 1));
        auto* scoreText = dynamic_cast<ui::Text*>(ui::lookupNode(root, scoreRows[k]));
        if (!scoreText)
            continue;
        // A turn with no dart entered must be blank; without this test its areas would add nothing
        // and the row would read "0", like a turn of three misses.
        if (turn.first_area == -99 && turn.second_area == -99 && turn.third_area == -99)
        {
            scoreText->setString("");
            continue;
        }
        int sum = 0;
        addDartPoints(sum, turn.first_area, turn.first_score, rule);
        addDartPoints(sum, turn.second_area, turn.second_score, rule);
        addDartPoints(sum, turn.third_area, turn.third_score, rule);
        log("<%s>round score: %d", tag, sum);
        scoreText->setString(sum >= 0 ? std::to_string(sum) : std::string("BUST"));
    }
}

// All three texts are written each time, so an empty one clears the dart of an earlier turn.
void showTurnDarts(Node* root, const char* const paths[3], const std::string texts[3])
{
    if (!root)
        return;
    for (int k = 0; k < 3; ++k)
    {
        if (auto* text = ui::findNode<ui::Text>(root, paths[k]))
        {
            text->setString(texts[k]);
            colourDartText(text, texts[k]);
        }
    }
}

// For each option 0 hides the panel, a known value shows it with its text, and any other value
// leaves the panel untouched. The caller supplies the wording for bull option 2.
void showPlayerRules(Node* root, const RulePanels& panels, const Player& player, const char* noBull)
{
    if (!root)
        return;
    auto show = [root](const char* panelPath, const char* textPath, bool shown, const char* text)
    {
        if (Node* panel = ui::findNode<Node>(root, panelPath))
            panel->setVisible(shown);
        // A hidden panel keeps its old text, which is replaced when the panel is next shown.
        if (!shown)
            return;
        if (auto* label = ui::findNode<ui::Text>(root, textPath))
            label->setString(text);
    };
    switch (player.inOption)
    {
    case 0:
        show(panels.panelIn, panels.inRule, false, "");
        break;
    case 1:
        show(panels.panelIn, panels.inRule, true, "Double In");
        break;
    default:
        break;
    }
    switch (player.outOption)
    {
    case 0:
        show(panels.panelOut, panels.outRule, false, "");
        break;
    case 1:
        show(panels.panelOut, panels.outRule, true, "Double Out");
        break;
    case 2:
        show(panels.panelOut, panels.outRule, true, "Master Out");
        break;
    default:
        break;
    }
    switch (player.bullEye)
    {
    case 0:
        show(panels.panelBull, panels.bullRule, false, "");
        break;
    case 1:
        show(panels.panelBull, panels.bullRule, true, "25/50");
        break;
    case 2:
        show(panels.panelBull, panels.bullRule, true, noBull);
        break;
    case 3:
        show(panels.panelBull, panels.bullRule, true, "25/25");
        break;
    default:
        break;
    }
}

// Calling it with show false only clears the sprite of an earlier bust. Otherwise the sound comes
// before the sprite is made, so it is heard even if the frame is missing.
void showBust(Node* screen, Sprite*& sprite, bool show)
{
    removeSprite(sprite);
    if (!show || !screen)
        return;
    SoundEngine::getInstance()->playEffect("audio/bust.mp3");
    Sprite* bust = Sprite::createWithSpriteFrameName("burst_0001.png");
    if (!bust)
        return;
    const Size visible = Director::getInstance()->getVisibleSize();
    bust->setName("Bust");
    bust->setPosition(visible.width / 2, visible.height / 2);
    bust->setScale(3.33f);
    screen->addChild(bust);
    sprite = bust;
    animateOnce(bust, "bust");
}

} // namespace game_screen
