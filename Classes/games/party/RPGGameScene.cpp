// The RPG screen: building it, the hero attack and heal, the boss's strike, dart texts and effects,
// banners, the ready mark, the board error box, the end and the restart.
#include "games/party/RPGGameScene.h"

#include "audio/SoundEngine.h"
#include "core/MyResources.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "games/GameScreenParts.h"
#include "games/GameScreenSkeleton.h"
#include "games/PartyAnimations.h"
#include "games/party/BossSprite.h"
#include "games/party/PartyOutcomes.h"
#include "games/party/RPGGameControllLayer.h"
#include "games/party/RPGGameLogic.h"
#include "games/party/RoleSprite.h"
#include "layouts/RPGGameSceneLayout.h"
#include "results/EndRPGGameScene.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"

#include <cstdio>
#include <functional>
#include <utility>

using namespace engine;
namespace L = layouts::RPGGameScene;

namespace
{
constexpr float kHeroY = 230;
// The row is the hero count less one, the column the hero's index: two heroes stand at 672 and
// 1248. The unfilled places are zero and are not read, as init stops at the count.
constexpr float kHeroX[4][4] = {
    {960},
    {672, 1248},
    {384, 960, 1536},
    {345.6f, 755.2f, 1164.8f, 1574.4f},
};
constexpr int kAttackTag = 100;
constexpr const char* kAttackName = "AttackSkill";
constexpr float kHeroAttackScale = 3.0f;
constexpr float kBossAttackScale = 2.5f;
constexpr float kStrikeDelay = 0.1f;
constexpr float kAttackShownDelay = 1.0f;
constexpr float kHealShownDelay = 0.8f;
constexpr float kBullSeconds = 2.0f;
constexpr float kWinResultsDelay = 2.0f;
constexpr float kDefeatResultsDelay = 4.0f;
constexpr float kRestartDelay = 0.1f;
const Vec2 kBullPlace(1627, 841);
const Vec2 kGameEndPlace(960, 540);
const Color4B kOutline(0, 0, 0, 255);
constexpr const char* kBannerFont = "Res/fonts/Arial Black.ttf";

// Where a hero's attack effect shows over the boss, by the hero's character.
Vec2 attackOffset(RoleType type)
{
    if (type == ROLE_2)
        return Vec2(0, 130);
    if (type == ROLE_6)
        return Vec2(100, 55);
    return Vec2(0, 0);
}

std::string dartText(const Score& turn, int dart)
{
    RPGGameLogic* rules = RPGGameLogic::getInstance();
    switch (dart)
    {
    case 1:
        return rules->SocreChangeText(turn.first_area, turn.first_score);
    case 2:
        return rules->SocreChangeText(turn.second_area, turn.second_score);
    default:
        return rules->SocreChangeText(turn.third_area, turn.third_score);
    }
}

void setText(Node* root, const char* path, const std::string& text)
{
    // A missing root or label is passed over, so a layout without that text still works.
    if (auto* label = root ? ui::findNode<ui::Text>(root, path) : nullptr)
        label->setString(text);
}
} // namespace

// --- building the screen --------------------------------------------------------------------------

RPGGameScene::RPGGameScene() = default;

RPGGameScene::~RPGGameScene() = default;

bool RPGGameScene::init()
{
    if (!Layer::init())
        return false;
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    RPGGameLogic* rules = RPGGameLogic::getInstance();
    // The round counter is shown before the rules object can call the screen.
    if (!game_screen::openScreen(this, root, rules, mCtrlLayer, game_screen::Bar::required,
                                 [this] { updateRoundScreen(); }))
        return false;

    mPlayerPanel = ui::findNode<Node>(root, L::kPanelPlayer);
    mEnrichText = ui::findNode<ui::Text>(root, L::kHealText);
    // The cap matches the four rows of kHeroX. With no hero the loop does not run, so the row
    // index count - 1 is never used at -1.
    const int count = std::min(rules->getPlayerCount(), 4);
    for (int i = 0; i < count; ++i)
    {
        const Role* hero = rules->getPlayerRole(i);
        RoleSprite* sprite = RoleSprite::createNode(hero->getRoleType());
        if (!sprite)
            continue;
        // The tag is the hero's index in the rules object, and roleSprite finds sprites by it. The
        // position in mRoleSprites would not do: a sprite that could not be made is skipped and
        // shifts the later ones.
        sprite->setTag(i);
        sprite->setInfoViewBg(i);
        sprite->setRoleName(hero->getRoleName());
        sprite->setPosition(Vec2(kHeroX[count - 1][i], kHeroY));
        sprite->setReady(i == 0);
        sprite->initSprite();
        if (mPlayerPanel)
            mPlayerPanel->addChild(sprite);
        mRoleSprites.push_back(sprite);
    }

    MyResources::loadBossAnimation();
    mBossSprite = BossSprite::create();
    if (Node* panel = viewPanel())
        panel->addChild(mBossSprite);
    showHealNumber();
    return true;
}

Node* RPGGameScene::sceneRoot() const
{
    return getChildByName(L::kRoot);
}

Node* RPGGameScene::viewPanel() const
{
    Node* root = sceneRoot();
    return root ? ui::findNode<Node>(root, L::kViewPanel) : nullptr;
}

// Null for an index without a sprite, including one whose sprite could not be made; callers test
// for it.
RoleSprite* RPGGameScene::roleSprite(int hero) const
{
    return mPlayerPanel ? dynamic_cast<RoleSprite*>(mPlayerPanel->getChildByTag(hero)) : nullptr;
}

void RPGGameScene::showHealNumber()
{
    if (mEnrichText)
        mEnrichText->setString(std::to_string(RPGGameLogic::getInstance()->getEnrichValue()));
}

void RPGGameScene::onEnter()
{
    Layer::onEnter();
    SoundEngine::getInstance()->preloadEffect("audio/wingamedemo.mp3");
    SoundEngine::getInstance()->preloadEffect("audio/rpg_gameover.mp3");
    // The opening banner comes first and changePlayer then sets the ready hero. When the banner
    // ends, roundAnimationEnd reads that hero and announces the throw.
    runChangeRoundAnimation("Game Start");
    changePlayer(0);
}

// --- the heroes' attack and heal --------------------------------------------------------------------

void RPGGameScene::removeAttackSprite()
{
    // The callback is emptied before it runs, so a path leading back here finds nothing to run a
    // second time.
    game_screen::removeSprite(mAttackSprite);
    // An effect taken away before its end (by the next attack, or by the boss's strike when the turn
    // passed at once) still brings what its end would: the attack or strike ends in one call to the rules.
    if (std::function<void()> over = std::exchange(mAttackOver, nullptr))
        over();
}

void RPGGameScene::showAttackSprite(Node* parent, Sprite* effect, const char* key, std::function<void()> over)
{
    effect->setName(kAttackName);
    effect->setTag(kAttackTag);
    parent->addChild(effect);
    // There is one slot for effect and callback, shared by heroes and boss. Callers empty it with
    // removeAttackSprite first, or the older effect's ending would be lost and the rules object
    // would not hear of it.
    mAttackSprite = effect;
    mAttackOver = std::move(over);
    party::animateOnce(effect, key,
                       [this, effect]
                       {
                           // An older effect that ends late must not take away the newer one now
                           // in the slot.
                           if (mAttackSprite == effect)
                               removeAttackSprite();
                       });
}

void RPGGameScene::roleAttackShownIn(float seconds)
{
    // Each attack and heal has a timer of its own: a newer one never takes the place of an older one's.
    runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create([this] { roleAttackShown(0); })}));
}

void RPGGameScene::callRoleAttack(int hero)
{
    log("<%s> callRoleAttack", mTag);
    log("<%s> playerindex = %d", mTag, hero);
    // A dart thrown while the last attack still shows ends that attack at once; its callback sets
    // its own timer, so each dart is still reported to the rules.
    removeAttackSprite();
    RoleSprite* attacker = roleSprite(hero);
    Node* panel = viewPanel();
    if (!attacker || !panel || !mBossSprite)
    {
        // Nothing to show: the rules object still hears that the attack is over.
        roleAttackShownIn(kAttackShownDelay);
        return;
    }
    Sprite* effect = Sprite::create();
    effect->setPosition(mBossSprite->getPosition() + attackOffset(attacker->getRoleType()));
    effect->setScale(kHeroAttackScale);
    char key[32];
    // The animation is chosen by the character's numeric value: 2 gives "role2_fight".
    std::snprintf(key, sizeof key, "role%d_fight", static_cast<int>(attacker->getRoleType()));
    // Its end: the boss shakes (its bar follows the blood when the shake ends), and a second later the
    // rules object hears of it.
    showAttackSprite(panel, effect, key,
                     [this]
                     {
                         if (mBossSprite)
                             mBossSprite->runTakeAnimation();
                         roleAttackShownIn(kAttackShownDelay);
                     });
}

void RPGGameScene::callRoleAddBlood()
{
    // The rules object has already raised the blood. One timer below stands for the whole party,
    // so a heal is reported once and not once for each hero.
    for (RoleSprite* sprite : mRoleSprites)
        if (!sprite->showsDeath())
            sprite->runAddBloodAnimation();
    roleAttackShownIn(kHealShownDelay);
}

void RPGGameScene::roleAttackShown(float)
{
    RPGGameLogic::getInstance()->roleAttackEnd();
}

// Called after a rethrow, when the rules object has put the old blood back; the bars are drawn
// anew from it without an attack or heal effect.
void RPGGameScene::reInitRoleAndBoss()
{
    for (RoleSprite* sprite : mRoleSprites)
        if (!sprite->showsDeath())
            sprite->BloodBarChange();
    if (mBossSprite)
        mBossSprite->BloodBarChange();
}

// --- the boss's strike ------------------------------------------------------------------------------

void RPGGameScene::callBossAttack(int hero)
{
    log("<%s> callBossAttack", mTag);
    // Kept in members because the strike is shown later: a short delay, the boss's effect and only
    // then the shake of those hit, which strikeTargets picks from these.
    mIsSingleAttack = true;
    mBossTarget = hero;
    prepareStrike();
}

void RPGGameScene::callBossAllAttack()
{
    mIsSingleAttack = false;
    prepareStrike();
}

void RPGGameScene::prepareStrike()
{
    // The rules object has already lowered the blood: the heroes standing before the strike are those
    // that do not show the death picture yet.
    mStrikeTargets.clear();
    for (RoleSprite* sprite : mRoleSprites)
    {
        if (sprite->showsDeath())
            continue;
        // Noted now, so that the strike on all later shakes just these heroes and leaves out those
        // already dead.
        mStrikeTargets.push_back(sprite->getTag());
        sprite->setReady(false);
        // A hero this strike kills keeps standing until its shake has ended.
        const Role* hero = RPGGameLogic::getInstance()->getPlayerRole(sprite->getTag());
        if (hero && hero->getRoleBlood() > 0)
            sprite->runDefaultAnimation();
        else
            sprite->StopAnimation();
    }
    // Dropping a pending call first makes the delay count from this strike and keeps the effect
    // from starting twice.
    unschedule(&RPGGameScene::bossAttackStart);
    scheduleOnce(&RPGGameScene::bossAttackStart, kStrikeDelay);
}

void RPGGameScene::bossAttackStart(float)
{
    // Frees the shared effect slot. A hero's effect still in it ends here, and its callback still
    // sets the timer for roleAttackEnd.
    removeAttackSprite();
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    Sprite* effect = Sprite::create();
    // The visible area need not start at zero, so its origin is added to reach the middle: an
    // origin of 0 and a width of 1920 give x = 960.
    effect->setPosition(Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    effect->setScale(kBossAttackScale);
    showAttackSprite(this, effect, "boss_fight",
                     [this]
                     {
                         // The heroes shake when the boss's effect is over, and a second later the
                         // rules object is told, which opens the next round or ends the game.
                         strikeTargets();
                         unschedule(&RPGGameScene::bossAttackShown);
                         scheduleOnce(&RPGGameScene::bossAttackShown, kAttackShownDelay);
                     });
}

void RPGGameScene::strikeTargets()
{
    if (mIsSingleAttack)
    {
        if (RoleSprite* sprite = roleSprite(mBossTarget))
            sprite->runTakeAnimation();
        return;
    }
    for (int hero : mStrikeTargets)
        if (RoleSprite* sprite = roleSprite(hero))
            sprite->runTakeAnimation();
}

// The rules object refuses darts and turn changes while the strike is under way, so play does not
// go on until this call reaches it.
void RPGGameScene::bossAttackShown(float)
{
    RPGGameLogic::getInstance()->bossAttackEnd();
}

// --- texts ------------------------------------------------------------------------------------------

void RPGGameScene::updateResultScreen()
{
    log("<%s> updateResultScreen", mTag);
    log("%s:set R_Result", mTag);
    Node* root = sceneRoot();
    if (!root)
        return;
    RPGGameLogic* rules = RPGGameLogic::getInstance();
    const Score turn = rules->getNowScore();
    const char* paths[] = {L::kFirstDart, L::kSecondDart, L::kThirdDart};
    std::string texts[3];
    // The texts are kept even where a label is missing, because the choice of the bull effect
    // below reads them and not the labels.
    for (int dart = 1; dart <= 3; ++dart)
    {
        texts[dart - 1] = dartText(turn, dart);
        if (auto* text = ui::findNode<ui::Text>(root, paths[dart - 1]))
        {
            text->setString(texts[dart - 1]);
            game_screen::colourDartText(text, texts[dart - 1]);
        }
    }
    game_screen::removeSprite(mBullSprite);
    const int last = rules->getDartCount();
    // During a dart's own update the count is still that dart's, 1 to 3. With the count at 4 the
    // text is empty and no bull is shown.
    const std::string lastText = last >= 1 && last <= 3 ? texts[last - 1] : std::string();
    const bool outer = lastText == "S-B";
    if (!outer && lastText != "D-B")
        return;
    Sprite* bull = Sprite::createWithSpriteFrameName(outer ? "sbull0001.png" : "dbull0001.png");
    if (!bull)
        return;
    bull->setName("Bull");
    bull->setPosition(kBullPlace);
    bull->setScale(3.0f);
    addChild(bull);
    mBullSprite = bull;
    party::animateOnce(bull, outer ? "sbull" : "dbull");
    // A second bull soon after the first drops the older timer and so gets its full two seconds.
    unschedule(&RPGGameScene::BullAnimationEnd);
    scheduleOnce(&RPGGameScene::BullAnimationEnd, kBullSeconds);
}

void RPGGameScene::BullAnimationEnd(float)
{
    game_screen::removeSprite(mBullSprite);
}

void RPGGameScene::updateRoundScreen()
{
    RPGGameLogic* rules = RPGGameLogic::getInstance();
    char text[32];
    std::snprintf(text, sizeof text, "Round %d", rules->getNowRound());
    setText(sceneRoot(), L::kRoundTitle, text);
    std::snprintf(text, sizeof text, "%d/%d", rules->getNowRound(), rules->getTotalRound());
    setText(sceneRoot(), L::kRoundCount, text);
}

// --- banners and the ready mark -----------------------------------------------------------------------

void RPGGameScene::runChangeRoundAnimation(std::string title)
{
    log("<%s> runChangeRoundAnimation: %s", mTag, title.c_str());
    game_screen::showBanner(viewPanel(), L::kRoundAnimation, Label::createWithTTF(title, kBannerFont, 70));
    // Each banner has its own second: a newer one is not cut short by the older one's end.
    unschedule(&RPGGameScene::roundAnimationEnd);
    scheduleOnce(&RPGGameScene::roundAnimationEnd, kBannerSeconds);
}

void RPGGameScene::roundAnimationEnd(float)
{
    if (Node* panel = viewPanel())
        panel->removeChildByName(L::kRoundAnimation, true);
    // The ready hero is read when the round banner ends, not when it starts: the rules object
    // opens the banner first and names the new hero just after.
    runChangePlayerAnimation(mReadyIndex);
}

void RPGGameScene::runChangePlayerAnimation(int hero)
{
    // An index without a hero leaves the name out, so the banner reads just " THROW".
    const Role* role = RPGGameLogic::getInstance()->getPlayerRole(hero);
    ui::Text* text = ui::Text::create((role ? role->getRoleName() : std::string()) + " THROW", "", 70);
    text->enableOutline(kOutline, 5);
    game_screen::showBanner(viewPanel(), L::kChangePlayerAnimation, text);
    unschedule(&RPGGameScene::changePlayerAnimationEnd);
    scheduleOnce(&RPGGameScene::changePlayerAnimationEnd, kBannerSeconds);
}

void RPGGameScene::changePlayerAnimationEnd(float)
{
    if (Node* panel = viewPanel())
        panel->removeChildByName(L::kChangePlayerAnimation, true);
}

void RPGGameScene::changePlayer(int hero)
{
    log("<%s> changePlayer", mTag);
    game_screen::removeSprite(mBullSprite);
    // The old mark is cleared before the new one is set. With one hero left both are the same
    // sprite, and the reverse order would leave it unmarked.
    if (RoleSprite* before = roleSprite(mReadyIndex))
    {
        before->setReady(false);
        before->runDefaultAnimation();
    }
    if (RoleSprite* now = roleSprite(hero))
    {
        now->setReady(true);
        now->runDefaultAnimation();
    }
    mReadyIndex = hero;
    // The rules object has drawn the new heal number and moved to the new hero before calling
    // here, so both the text and the lights below show the coming turn.
    showHealNumber();
    RPGGameLogic::getInstance()->sendLEDCommand();
}

// --- board error, the end and the restart ------------------------------------------------------------

void RPGGameScene::showErrorMsg(std::string text)
{
    // The callback lets darts count again. It asks for the rules object when it runs and holds no
    // pointer to this screen.
    game_screen::showBoardError(this, std::move(text), [] { RPGGameLogic::getInstance()->clearErrorState(); });
}

void RPGGameScene::endGame()
{
    if (mCtrlLayer)
        mCtrlLayer->stopChangePlayerBtn();
    game_screen::removeSprite(mGameEndSprite);
    // Judged by the boss's blood, not by the game result: after round 10 with both sides alive the
    // result is 0, and the heroes are shown as beaten.
    const bool heroesWon = RPGGameLogic::getInstance()->getBossRole().getRoleBlood() <= 0;
    Sprite* end = Sprite::createWithSpriteFrameName("game_bg01.png");
    // Without the picture an empty sprite takes its place, so the animation, the sound and the way
    // to the results go on as usual.
    if (!end)
        end = Sprite::create();
    end->setName("GameEnd");
    end->setPosition(kGameEndPlace);
    addChild(end);
    mGameEndSprite = end;
    party::animateOnce(end, heroesWon ? "game_end" : "game_over");
    SoundEngine::getInstance()->playEffect(heroesWon ? "audio/finisheddart.mp3" : "audio/rpg_gameover.mp3");
    // The results follow two seconds after a win and four after a defeat; resetScreen cancels this
    // call if the game is restarted meanwhile.
    scheduleOnce(&RPGGameScene::goEndGameScence, heroesWon ? kWinResultsDelay : kDefeatResultsDelay);
}

void RPGGameScene::goEndGameScence(float)
{
    log("<%s> goEndGameScence", mTag);
    // The function that builds a game screen is passed along, not a finished screen, so nothing of
    // a new game is built at this point.
    Director::getInstance()->replaceScene(EndRPGGameScene::createScene(party_outcome::rpg(&RPGGameScene::createScene)));
}

void RPGGameScene::resetScreen()
{
    log("<%s> resetScreen", mTag);
    // This screen gives way to the restarted game: it no longer leads to the results of the old one.
    unschedule(&RPGGameScene::goEndGameScence);
    scheduleOnce(&RPGGameScene::restartgame, kRestartDelay);
}

void RPGGameScene::restartgame(float)
{
    // The rules object was reset before resetScreen was called, so the screen built here reads the
    // new game's heroes, blood and heal number.
    Director::getInstance()->replaceScene(TransitionFade::create(kRestartFadeSeconds, RPGGameScene::createScene()));
}
