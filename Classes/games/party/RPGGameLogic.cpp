// The RPG rules object: heroes, the boss's blood, the heal number, the boss's strike, the rounds and the
// three ends, awards, dart sounds and board lights.
#include "games/party/RPGGameLogic.h"
#include "games/Award.h"
#include "games/DartCues.h"

#include "board/LEDDelegate.h"
#include "core/BoardEvent.h"
#include "core/MyUtility.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace
{

// A dart on the bull and a heal number drawn as the bull both carry this number, so a plain
// comparison matches them.
constexpr int kBull = 50;
constexpr int kAnonymousId = -101;
// Also the column count of kBossDamage. A higher limit leaves the new columns zero until they are
// filled, and bossAttack divides by the span; the screen's table of hero places has four rows as
// well.
constexpr int kMaxHeroes = 4;
// Rounds 1 to 8 strike one living hero, rounds 9 and 10 the whole party.
constexpr int kAllStrikeRound = 9;
constexpr int kDartFrameTime = 8;
constexpr size_t kTestTextBytes = 9;
const char* const kAnonymousName = "Guest";

// Blood of one hero by level.
constexpr int kHeroBlood[] = {400, 800, 1200};

// The boss's damage: base and span (damage = base + r mod span) by level and hero count.
struct Damage
{
    int base;
    // The remainder stays below the span, so {20, 31} gives 20 to 50.
    int span;
};
constexpr Damage kBossDamage[3][kMaxHeroes] = {
    {{20, 31}, {40, 51}, {60, 71}, {80, 91}},
    {{60, 41}, {100, 81}, {150, 111}, {180, 161}},
    {{110, 41}, {220, 51}, {330, 61}, {440, 71}},
};

// Keeps a level outside 0 to 2 from indexing past the three rows of the blood and damage tables.
int levelIndex(GameLevel level)
{
    return std::clamp(static_cast<int>(level), 0, 2);
}

void setHurt(Hurt& hurt, int dart, int value)
{
    switch (dart)
    {
    case 1:
        hurt.mHurtValue1 = value;
        break;
    case 2:
        hurt.mHurtValue2 = value;
        break;
    case 3:
        hurt.mHurtValue3 = value;
        break;
    default:
        break;
    }
}

// Damage is stored negative and healing positive, so the heals are skipped: -60, 20 and -5 give
// -65. The result is zero or below.
int damageOf(const Hurt& hurt)
{
    int sum = 0;
    for (int value : {hurt.mHurtValue1, hurt.mHurtValue2, hurt.mHurtValue3})
        if (value < 0)
            sum += value;
    return sum;
}

// A draw seeded with the time of day in seconds, as every draw of the game is.
long drawFromNow()
{
    engine::Clock::seed48(static_cast<long>(engine::Clock::now()));
    return engine::Clock::random48();
}

using dart_cues::playEffect;

} // namespace

// --- the one object -------------------------------------------------------------------------------

RPGGameLogic::RPGGameLogic()
{
    // The heal number is never 1: the list holds 2 to 20 and the bull, twenty entries. It is never
    // empty, so the remainder in randomEnrichBloodValue has a divisor.
    for (int number = 2; number <= 20; ++number)
        mEnrichValueList.push_back(number);
    mEnrichValueList.push_back(kBull);
}

RPGGameLogic::~RPGGameLogic() = default;

// --- setting up -----------------------------------------------------------------------------------

void RPGGameLogic::setGameLevel(GameLevel level)
{
    mGameLevel = static_cast<GameLevel>(levelIndex(level));
}

GameLevel RPGGameLogic::getGameLevel()
{
    return mGameLevel;
}

// A hero gets no blood here; init hands it out, so the list must be filled before init runs. A
// fifth hero is dropped with a log line.
void RPGGameLogic::addRule(RoleType type, int userId, std::string name)
{
    engine::log("<%s> addRule", mTag);
    if (static_cast<int>(mRulelist.size()) >= kMaxHeroes)
    {
        engine::log("<%s> addRule: already %d heroes", mTag, kMaxHeroes);
        return;
    }
    Role hero;
    hero.setRoleType(type);
    hero.setRoleUserId(userId);
    hero.setRoleName(std::move(name));
    mRulelist.push_back(std::move(hero));
}

// Erasing moves the later heroes down one place, so indexes and pointers taken earlier no longer
// name the same hero.
void RPGGameLogic::delectRule(RoleType type)
{
    auto it = std::find_if(mRulelist.begin(), mRulelist.end(),
                           [type](const Role& hero) { return hero.getRoleType() == type; });
    if (it != mRulelist.end())
        mRulelist.erase(it);
}

bool RPGGameLogic::UserIdIsSelect(int userId)
{
    engine::log("<%s> mRulelist:%d", mTag, static_cast<int>(mRulelist.size()));
    if (userId == kAnonymousId)
        return false;
    return std::any_of(mRulelist.begin(), mRulelist.end(),
                       [userId](const Role& hero) { return hero.getRoleUserId() == userId; });
}

int RPGGameLogic::getPlayerCount()
{
    return static_cast<int>(mRulelist.size());
}

Role* RPGGameLogic::getPlayerRole(int index)
{
    if (index < 0 || index >= getPlayerCount())
        return nullptr;
    return &mRulelist[static_cast<size_t>(index)];
}

// Hands out a copy: changing it does not touch the boss of the running game.
Role RPGGameLogic::getBossRole()
{
    return mBossRole;
}

// The records are made by init, so before the first game each index gives an empty one.
Glory RPGGameLogic::getPlayerGlory(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= mGloryList.size())
        return Glory();
    return mGloryList[static_cast<size_t>(index)];
}

void RPGGameLogic::init()
{
    engine::log("<%s> init", mTag);
    mBossRole = Role();
    mGloryList.clear();
    const int blood = kHeroBlood[levelIndex(mGameLevel)];
    // The boss grows with the party: three heroes at level 1 have 800 each and face a boss of
    // 2400.
    mBossRole.setRoleTotalBlood(blood * getPlayerCount());
    int guests = 0;
    for (Role& hero : mRulelist)
    {
        hero.setRoleTotalBlood(blood);
        // The boss's blood is worked out from the hurts the heroes hold; any left from the last
        // game would wound the new boss at the first dart.
        hero.clearHurtList();
        // Two guests become Guest1 and Guest2. Those names no longer equal the bare one, so a
        // restart of the same party leaves them as they are.
        if (hero.getRoleName() == kAnonymousName)
        {
            char name[32];
            std::snprintf(name, sizeof name, "%s%d", kAnonymousName, ++guests);
            hero.setRoleName(name);
        }
        mGloryList.emplace_back();
    }
    mTotalRound = 10;
    mPlayerCount = getPlayerCount();
    mNowRound = 1;
    mNowPlayer = 0;
    mDartCount = 1;
    mIsErrorState = false;
    mNowHurt = Hurt();
    mNowScore = Score();
    mGameResult = 0;
    // A game without a hero never starts: nothing would throw, and the boss would strike nobody.
    mGameOver = mRulelist.empty();
    if (mGameOver)
        engine::log("<%s> init: no hero", mTag);
    randomEnrichBloodValue();
    // Taken once blood, names and hurts are set, because a rethrow in the first turn puts this
    // copy back.
    mRulelistBackup = mRulelist;
    mIsBossAttacking = false;
}

void RPGGameLogic::reStartInGaming()
{
    engine::log("<%s> --reStartInGaming--", mTag);
    // The rules are reset before the screen is asked to, since the screen built next reads its
    // heroes and numbers from here.
    init();
    sceneDelegate->resetScreen();
}

void RPGGameLogic::reStartInGame()
{
    engine::log("<%s> --reStartInGame--", mTag);
    init();
}

void RPGGameLogic::bingCCBluetooth()
{
    // A new screen after the results screen binds again: the earlier link is let go.
    mBluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
}

bool RPGGameLogic::getConnectState()
{
    // Until this object has bound a link it reports no connection, whatever the board's own state
    // is.
    if (!mBluetooth)
        return false;
    return bluetooth_plugin::CCBluetooth::getBLeConnectState();
}

// --- queries --------------------------------------------------------------------------------------

int RPGGameLogic::getTotalRound()
{
    return mTotalRound;
}

int RPGGameLogic::getNowRound()
{
    return mNowRound;
}

int RPGGameLogic::getNowPlayer()
{
    return mNowPlayer;
}

int RPGGameLogic::getEnrichValue()
{
    return mEnrichValue;
}

int RPGGameLogic::getDartCount()
{
    return mDartCount;
}

Score RPGGameLogic::getNowScore()
{
    return mNowScore;
}

int RPGGameLogic::getGameResult()
{
    return mGameResult;
}

bool RPGGameLogic::IsGameOver()
{
    return mGameOver;
}

bool RPGGameLogic::IsBossAttacking()
{
    return mIsBossAttacking;
}

std::string RPGGameLogic::SocreChangeText(int kind, int number)
{
    return MyUtility::SocreChangeText(kind, number);
}

bool RPGGameLogic::playing() const
{
    return !mGameOver && mBossRole.getRoleBlood() > 0;
}

// Searches to the end of the list without wrapping round: -1 means nobody is left to throw in this
// round. With heroes 0 to 3 and hero 2 dead, a search from 2 gives 3.
int RPGGameLogic::firstLivingHero(int from) const
{
    for (int i = std::max(from, 0); i < static_cast<int>(mRulelist.size()); ++i)
        if (!mRulelist[static_cast<size_t>(i)].getRoleDeath())
            return i;
    return -1;
}

// --- a dart ---------------------------------------------------------------------------------------

void RPGGameLogic::filterScore(int kind, int number)
{
    // Off the bull the kind is itself the multiplier, so kind 3 on 20 scores 60. On the bull kind
    // 4 scores 100 and any other kind 50.
    int multiplier = kind;
    if (number == kBull)
        multiplier = kind == 4 ? 2 : 1;
    // Recorded before roleAttack, which reads the dart's kind and number back from mNowScore.
    if (mDartCount >= 1 && mDartCount <= 3 && playing())
        mNowScore.setDart(mDartCount, kind, number);
    const int score = number * multiplier;
    // The sign carries the meaning from here on: with heal number 20, kind 3 on 20 passes 60 and
    // heals, while kind 3 on 19 passes -57 and hurts the boss.
    roleAttack(number == mEnrichValue ? score : -score);
}

void RPGGameLogic::roleAttack(int value)
{
    if (mDartCount > 3 || !playing() || mIsBossAttacking)
        return;
    engine::log("<%s> calculateScore hurt:%d", mTag, value);
    if (mNowRound > mTotalRound)
        return;
    const auto [kind, number] = mNowScore.dart(mDartCount);
    playAudio(kind);
    // Must come before the boss's blood is worked out below, which sums mNowHurt.
    setHurt(mNowHurt, mDartCount, value);
    if (mDartCount == 3)
        showScoreAnimation();
    sendOneDartLedScript(number);
    // The count still names the dart just thrown, and the screen uses it to choose the bull
    // effect. Raising the count earlier would make it look at the next, empty dart.
    sceneDelegate->updateResultScreen();
    if (value < 0)
    {
        calculateBossSurplusBloodValue();
        sceneDelegate->callRoleAttack(mNowPlayer);
    }
    else
    {
        engine::log("<%s> +++++ Blood:%d", mTag, value);
        // The whole living party gains the full value, not just the thrower; a dead hero is not
        // brought back.
        for (Role& hero : mRulelist)
            if (!hero.getRoleDeath())
                hero.setRoleBlood(hero.getRoleBlood() + value);
        sceneDelegate->callRoleAddBlood();
        playEffect("audio/healthing.mp3");
    }
    // After the third dart this becomes 4, which shuts out further darts and tells roleAttackEnd
    // that the turn is full. The screen answers through timers, so the count has moved on by then.
    ++mDartCount;
}

// Adds the running turn to the hurts saved in the heroes' lists, all zero or negative: a boss of
// 1200 with -180 saved and -60 this turn is left with 960. A turn must therefore never be in both
// places at once.
void RPGGameLogic::calculateBossSurplusBloodValue()
{
    engine::log("<%s> calculateBossSurplusBloodValue", mTag);
    int sum = damageOf(mNowHurt);
    for (const Role& hero : mRulelist)
        for (const Hurt& hurt : hero.hurts())
            sum += damageOf(hurt);
    const int blood = mBossRole.getRoleTotalBlood() + sum;
    engine::log("<%s> setBossBlood:%d", mTag, blood);
    // Recomputed from full blood, so that a rethrow gives back what the taken-back darts took.
    mBossRole.setRoleTotalBlood(mBossRole.getRoleTotalBlood());
    mBossRole.setRoleBlood(blood);
}

void RPGGameLogic::roleAttackEnd()
{
    engine::log("<%s> --roleAttackEnd--", mTag);
    if (mGameOver)
        return;
    // The win is declared here and not at the dart, so that the deciding attack is seen first. It
    // is tested before the dart count, so a decided game offers no change of player.
    if (mBossRole.getRoleBlood() <= 0)
    {
        engine::log("<%s> -------------->HERO WIN GAME", mTag);
        endGame(1);
        return;
    }
    // Runs once for each attack or heal shown, so after three quick darts it may find the count at
    // 4 more than once.
    if (mDartCount == 4)
        ctrlDelegate->showChangePlayerBtn();
}

void RPGGameLogic::endGame(int result)
{
    // The first result stands; a later call changes nothing and does not start the ending again.
    if (mGameOver)
        return;
    mGameOver = true;
    mGameResult = result;
    sceneDelegate->endGame();
}

// --- turns, the boss's strike and rounds ------------------------------------------------------------

void RPGGameLogic::changePlayer()
{
    // A finished game, a decided one and a strike under way take no change of turn: the results are on
    // their way, or the boss would strike twice in one round.
    if (!playing() || mIsBossAttacking)
    {
        engine::log("<%s> changePlayer: ignored", mTag);
        return;
    }
    engine::log("<%s> Change player", mTag);
    // Both saves read the turn's score, hurt and player, so they come before these are cleared and
    // before mNowPlayer moves on.
    savePlayerGloryNowRound();
    saveRoleHurt();
    // The hurt now lies in the hero's list; kept here too, it would be taken from the boss twice.
    mNowHurt = Hurt();
    mNowScore = Score();
    randomEnrichBloodValue();
    resetDartCount();
    mNowPlayer = firstLivingHero(mNowPlayer + 1);
    // This copy includes the finished turn, so a rethrow takes back the next hero's darts and no
    // more.
    mRulelistBackup = mRulelist;
    engine::log("<%s> ===========>Change %d", mTag, mNowPlayer);
    if (mNowPlayer >= 0)
    {
        sceneDelegate->changePlayer(mNowPlayer);
        sceneDelegate->runChangePlayerAnimation(mNowPlayer);
        sceneDelegate->updateResultScreen();
    }
    else
    {
        // Nobody is left to throw, so the boss's turn comes. The -1 is replaced because the index
        // also picks the light colour and the hero's record.
        mNowPlayer = 0;
        playEffect("audio/turnmonster.mp3");
        bossAttack();
    }
    playEffect("audio/changeplayer.mp3");
    ctrlDelegate->resetChangePlayerBtn();
}

void RPGGameLogic::resetDartCount()
{
    mDartCount = 1;
    engine::log("<%s> --resetDartCount--", mTag);
}

void RPGGameLogic::saveRoleHurt()
{
    engine::log("<%s> --saveRoleHurt--", mTag);
    if (Role* hero = getPlayerRole(mNowPlayer))
        hero->addRoleHurt(mNowHurt);
}

void RPGGameLogic::bossAttack()
{
    engine::log("<%s> BossAttack", mTag);
    // Raised before the screen is called: darts, turn changes and rethrows are refused until
    // bossAttackEnd lowers it.
    mIsBossAttacking = true;
    // Dead heroes stay in the list and are counted, so the boss does not strike more softly as the
    // party shrinks.
    const int heroes = std::clamp(getPlayerCount(), 1, kMaxHeroes);
    const Damage& table = kBossDamage[levelIndex(mGameLevel)][heroes - 1];
    // For two heroes at level 0 this is 40 plus a remainder of 0 to 50, so 40 to 90.
    const int damage = table.base + static_cast<int>(drawFromNow() % table.span);
    if (mNowRound < kAllStrikeRound)
    {
        std::vector<int> living;
        for (int i = 0; i < getPlayerCount(); ++i)
            if (!mRulelist[static_cast<size_t>(i)].getRoleDeath())
                living.push_back(i);
        const long draw = drawFromNow();
        if (!living.empty())
        {
            const int target = living.size() < 2 ? living.front()
                                                 : living[static_cast<size_t>(draw % static_cast<long>(living.size()))];
            engine::log("<%s> Boss Hurt role%d", mTag, target);
            Role& hero = mRulelist[static_cast<size_t>(target)];
            hero.setRoleBlood(hero.getRoleBlood() - damage);
            sceneDelegate->callBossAttack(target);
        }
    }
    else
    {
        // Each hero loses the full damage; it is not shared out among them.
        for (Role& hero : mRulelist)
            hero.setRoleBlood(hero.getRoleBlood() - damage);
        sceneDelegate->callBossAllAttack();
    }
    engine::log("<%s> Boss Hurt = %d", mTag, damage);
}

void RPGGameLogic::bossAttackEnd()
{
    engine::log("<%s> bossAttackEnd", mTag);
    // Only the end of a strike under way counts: a late or repeated call must not start a round.
    if (!mIsBossAttacking || mGameOver)
        return;
    mIsBossAttacking = false;
    // A new round starts with the first hero still alive, and -1 here means that the strike left
    // none.
    mNowPlayer = firstLivingHero(0);
    if (mNowPlayer < 0)
    {
        mNowPlayer = 0;
        engine::log("<%s> -------------->BOSS WIN GAME", mTag);
        endGame(2);
        return;
    }
    // Copied after the strike, so a rethrow in the new round cannot give back the blood the boss
    // took.
    mRulelistBackup = mRulelist;
    // This may end the game after the last round, hence the check that follows: a finished game
    // must not call up another hero.
    changeRound();
    if (mGameOver)
        return;
    sceneDelegate->changePlayer(mNowPlayer);
    sceneDelegate->updateResultScreen();
    sceneDelegate->updateRoundScreen();
}

void RPGGameLogic::changeRound()
{
    engine::log("<%s> changeRound", mTag);
    // Leaving round 10 makes this 11, which ends the game with result 0 although both sides live.
    ++mNowRound;
    engine::log("<%s> nowRound:%d", mTag, mNowRound);
    if (mNowRound > mTotalRound)
    {
        endGame(0);
        return;
    }
    char title[32];
    std::snprintf(title, sizeof title, "Round %d", mNowRound);
    sceneDelegate->runChangeRoundAnimation(title);
    if (mNowRound == mTotalRound)
        playEffect("audio/finalround.mp3");
}

void RPGGameLogic::reThrowDart()
{
    if (!playing() || mIsBossAttacking)
    {
        engine::log("<%s> reThrowDart: ignored", mTag);
        return;
    }
    engine::log("<%s> --reThrowDart--", mTag);
    mDartCount = 1;
    mNowHurt = Hurt();
    mNowScore = Score();
    // Undoes the heals of this turn, since the copy dates from its start.
    mRulelist = mRulelistBackup;
    // Needs the emptied mNowHurt and the restored list: the sum then holds finished turns alone,
    // and the boss regains what this turn took.
    calculateBossSurplusBloodValue();
    sceneDelegate->updateResultScreen();
    ctrlDelegate->resetChangePlayerBtn();
    sceneDelegate->reInitRoleAndBoss();
}

// Called when the screen's error box is done. Until then darts are dropped, though the board's
// change button still works.
void RPGGameLogic::clearErrorState()
{
    mIsErrorState = false;
}

// --- awards and the heal number ---------------------------------------------------------------------

void RPGGameLogic::showScoreAnimation()
{
    const char* video = awardVideo(faceValueAward(mNowScore));
    if (video != nullptr)
        ctrlDelegate->runScoreAnimation(video);
}

void RPGGameLogic::savePlayerGloryNowRound()
{
    if (mNowPlayer < 0 || static_cast<size_t>(mNowPlayer) >= mGloryList.size())
        return;
    const Award award = faceValueAward(mNowScore);
    if (award == Award::None)
        return;
    int total = 0;
    // This sum goes into the log line alone; the award comes from faceValueAward. Kinds 4 and 5
    // count 50 each here.
    for (const auto& [kind, number] : mNowScore.darts())
        total += (kind == 4 || kind == 5) ? kBull : (kind >= 0 && kind <= 3 ? kind * number : 0);
    engine::log("<%s> totalScore:%d", mTag, total);
    countAward(mGloryList[static_cast<size_t>(mNowPlayer)], award);
}

// The remainder is an index into the list, not the number itself: a draw of 45 gives index 5,
// which holds 7, and index 19 is the bull.
void RPGGameLogic::randomEnrichBloodValue()
{
    const long draw = drawFromNow();
    mEnrichValue = mEnrichValueList[static_cast<size_t>(draw % static_cast<long>(mEnrichValueList.size()))];
}

void RPGGameLogic::playAudio(int kind)
{
    // The sound of a dart by its area alone: every triple sounds the same here.
    dart_cues::playDartSound(kind, 0, false);
}

// --- board events ---------------------------------------------------------------------------------

void RPGGameLogic::onTest(const char* text)
{
    if (text == nullptr || mIsBossAttacking)
        return;
    engine::log("<%s> ======>%s", mTag, text);
    // The decoder writes into the text it splits: a terminated copy of at most nine bytes.
    std::string copy(text, std::min(std::char_traits<char>::length(text), kTestTextBytes));
    const std::vector<int> numbers = MyUtility::decodeScore_test(copy.data());
    if (numbers.size() < 2 || mIsErrorState)
        return;
    if (!MyUtility::isBoardDart(numbers[0], numbers[1]))
    {
        engine::log("<%s> onTest: not a dart of the board: %d %d", mTag, numbers[0], numbers[1]);
        return;
    }
    filterScore(numbers[0], numbers[1]);
}

void RPGGameLogic::onDataResult(unsigned char* data, int length)
{
    if (mIsBossAttacking)
        return;
    engine::log("<%s> onDataResult", mTag);
    const BoardEvent event = BoardEvent::read(data, length);
    if (event.kind == BoardEvent::Change)
    {
        changePlayer();
    }
    else if (event.kind == BoardEvent::Dart && !mIsErrorState)
    {
        filterScore(event.area, event.number);
    }
    else if (event.kind == BoardEvent::Error && playing() && mDartCount <= 3)
    {
        // Set before the box is shown, because the box's callback is what clears it. An error
        // after the third dart or in a decided game raises neither.
        mIsErrorState = true;
        sceneDelegate->showErrorMsg(MyUtility::getErrorMsg(event.errorCode));
    }
}

void RPGGameLogic::onConnectionStateResult(bool connected)
{
    ctrlDelegate->onConnectionState(connected);
    if (connected)
        sendConnectScript();
}

// --- lights ---------------------------------------------------------------------------------------

void RPGGameLogic::sendLEDCommand()
{
    // All lights take the current hero's colour, then the heal number's light is enabled, counted
    // from zero: number 20 is light 19. The bull as heal number enables them all.
    LEDDelegate* led = LEDDelegate::getInstance();
    const LEDColor color = LEDDelegate::getPlayerColor(mNowPlayer);
    led->setAllLEDColor(color.r, color.g, color.b);
    if (mEnrichValue == kBull)
        led->setAllLEDEnable(true);
    else
        led->setOneLEDEnable(mEnrichValue - 1);
    if (mBluetooth)
        bluetooth_plugin::CCBluetooth::sendLights();
}

void RPGGameLogic::sendOneDartLedScript(int number)
{
    LEDDelegate* led = LEDDelegate::getInstance();
    // Emptied first, so that frames of the previous dart do not play again with this one.
    led->clearScriptList();
    if (number >= 1 && number <= 20)
    {
        led->setOneLEDEnable(number - 1, 0);
        led->saveNowLedStatusWithScript(kDartFrameTime);
        led->setOneLEDEnable(number - 1, 1);
        led->saveNowLedStatusWithScript(kDartFrameTime);
    }
    else if (number >= 25 && number <= kBull)
    {
        const LEDColor color = LEDDelegate::getPlayerColor(mNowPlayer);
        led->setAllLEDColor(color.r, color.g, color.b);
        led->setBullLightScript();
    }
    else
    {
        // Numbers such as 0 or 21 to 24 have no light: the script stays empty and is not run.
        return;
    }
    runLightScript(dart_cues::kDartScriptSeconds);
}

void RPGGameLogic::sendConnectScript()
{
    dart_cues::setConnectLightScript(true);
    runLightScript(dart_cues::kConnectScriptSeconds);
}

void RPGGameLogic::sendScript()
{
    if (!mBluetooth)
        return;
    bluetooth_plugin::CCBluetooth::sendLightScript();
}
