// The BOXING rules object: the role list, the draw of the numbers, one dart, the end of a turn, a round
// and the game, re-throw and restarts, board events, award videos, dart sounds and board lights.
#include "games/party/BoxingGameLogic.h"

#include "board/LEDDelegate.h"
#include "core/BoardEvent.h"
#include "core/MyUtility.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "games/Award.h"
#include "games/DartCues.h"

#include <array>
#include <cstdio>
#include <utility>

namespace
{
// Runs one BOXING game over the role list. Darts from onTest and onDataResult go through
// filterScore, which turns them into damage, to roleAttack, which changes the blood and informs
// screen and control bar; the screen answers later through roleAttackEnd. changePlayer passes the
// turn on and, when it wraps past the last boxer, draws new numbers and counts the round.
// mRulelistBackup keeps the list as it stood when the turn began, for reThrowDart. The roles must
// be added before init, and both delegates must be set before play, since they are called without
// a null check.
constexpr int kBull = 50;
constexpr int kAnonymousGuest = -101;

using dart_cues::playEffect;
} // namespace

// --- the one object -------------------------------------------------------------------------------

BoxingGameLogic::BoxingGameLogic() = default;

BoxingGameLogic::~BoxingGameLogic() = default;

// --- the role list --------------------------------------------------------------------------------

void BoxingGameLogic::addRule(BoxingRoleType type, int userId, std::string name)
{
    engine::log("<%s> addRule", mClassTag);
    BoxingRole role;
    role.setRoleType(type);
    role.setRoleUserId(userId);
    role.setRoleName(std::move(name));
    mRulelist.push_back(std::move(role));
}

// Returns right after the erase, because the erase invalidates the loop's iterator. Boxers behind
// the removed one move up an index and so throw earlier.
void BoxingGameLogic::delectRule(BoxingRoleType type)
{
    for (auto it = mRulelist.begin(); it != mRulelist.end(); ++it)
    {
        if (it->getRoleType() == type)
        {
            mRulelist.erase(it);
            return;
        }
    }
}

bool BoxingGameLogic::UserIdIsSelect(int userId)
{
    engine::log("<%s> mRulelist:%d", mClassTag, static_cast<int>(mRulelist.size()));
    if (userId == kAnonymousGuest)
        return false;
    for (const BoxingRole& role : mRulelist)
    {
        if (role.getRoleUserId() == userId)
            return true;
    }
    return false;
}

int BoxingGameLogic::getPlayerCount()
{
    return static_cast<int>(mRulelist.size());
}

// The pointer leads into mRulelist itself, so it must not be kept across a call that adds, removes
// or restores boxers.
BoxingRole* BoxingGameLogic::getPlayerRole(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= mRulelist.size())
        return nullptr;
    return &mRulelist[static_cast<size_t>(index)];
}

// --- the game -------------------------------------------------------------------------------------

void BoxingGameLogic::init()
{
    engine::log("<%s> init", mClassTag);
    mTotalRound = 8;
    mPlayerCount = static_cast<int>(mRulelist.size());
    mNowRound = 1;
    mNowPlayer = 0;
    mDartCount = 1;
    mIsErrorState = false;
    mNowScore = Score();
    mGameOver = false;
    mEndShown = false;
    initRoleBloodValue();
    randomRoleHitValue();
    // Copied last, so that a re-throw in the very first turn brings back the full blood and the
    // numbers just drawn.
    mRulelistBackup = mRulelist;
}

void BoxingGameLogic::initRoleBloodValue()
{
    for (BoxingRole& role : mRulelist)
    {
        role.setRoleTotalBlood(mTotalBlood);
        role.resetHitCount();
    }
}

void BoxingGameLogic::randomRoleHitValue()
{
    // Seeded from the second, so two draws within one second give every boxer the same numbers.
    engine::Clock::seed48(static_cast<long>(engine::Clock::now()));
    // The seed is set once before this loop, so the boxers draw from successive parts of one
    // random sequence. Two boxers can still share a number; only the four of one boxer are
    // distinct.
    for (BoxingRole& role : mRulelist)
    {
        std::vector<int> numbers;
        for (int n = 1; n <= 20; ++n)
            numbers.push_back(n);
        int drawn[4] = {};
        for (int& value : drawn)
        {
            // Draws without putting back: the pool shrinks from 20 to 17 numbers over the four
            // draws. If the index is 4 twice in a row, the first draw takes 5 and the second takes
            // 6, because 5 has left the pool.
            const unsigned long index = static_cast<unsigned long>(engine::Clock::random48()) % numbers.size();
            value = numbers[index];
            numbers.erase(numbers.begin() + static_cast<long>(index));
        }
        engine::log("<%s>mHitValue1:%d mHitValue2:%d mHitValue3:%d mAddValue:%d", mClassTag, drawn[0], drawn[1],
                    drawn[2], drawn[3]);
        BoxingHitValue value;
        value.mHitValue1 = drawn[0];
        value.mHitValue2 = drawn[1];
        value.mHitValue3 = drawn[2];
        value.mAddValue = drawn[3];
        role.setHitValue(value);
    }
}

void BoxingGameLogic::bingCCBluetooth()
{
    // A new screen after the results screen binds again: the earlier link is let go.
    mBluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
}

bool BoxingGameLogic::getConnectState()
{
    if (!mBluetooth)
        return false;
    return bluetooth_plugin::CCBluetooth::getBLeConnectState();
}

void BoxingGameLogic::clearErrorState()
{
    mIsErrorState = false;
}

int BoxingGameLogic::getNowRound()
{
    return mNowRound;
}

int BoxingGameLogic::getTotalRound()
{
    return mTotalRound;
}

int BoxingGameLogic::getPlayerIndex()
{
    return mNowPlayer;
}

Score BoxingGameLogic::getNowScore()
{
    return mNowScore;
}

bool BoxingGameLogic::IsGameOver()
{
    return mGameOver;
}

int BoxingGameLogic::getDartCount()
{
    return mDartCount;
}

bool BoxingGameLogic::isErrorState()
{
    return mIsErrorState;
}

// Reads the dart at mDartCount, so it names the dart just thrown only until roleAttack raises the
// count. After the third dart the count is 4 and the text is "---".
std::string BoxingGameLogic::getNowDartInfotoString()
{
    if (mDartCount < 1 || mDartCount > 3)
        return "---";
    const auto [kind, number] = mNowScore.dart(mDartCount);
    return MyUtility::SocreChangeText(kind, number);
}

int BoxingGameLogic::livingCount() const
{
    int alive = 0;
    for (const BoxingRole& role : mRulelist)
        alive += role.isDeath() ? 0 : 1;
    return alive;
}

// --- one dart -------------------------------------------------------------------------------------

void BoxingGameLogic::filterScore(int kind, int number)
{
    // The kind is itself the damage, so kind 3 on number 20 costs 3 blood. The bull is the
    // exception: kind 4 costs 2 and any other kind costs 1.
    int damage = kind;
    if (number == kBull)
        damage = kind == 4 ? 2 : 1;
    // Stored before roleAttack runs, because the screen update and the award choice in there read
    // it from mNowScore.
    mNowScore.setDart(mDartCount, kind, number);
    roleAttack(number, damage);
}

void BoxingGameLogic::roleAttack(int number, int damage)
{
    // The count is 4 once three darts are in; further darts are ignored until changePlayer or
    // reThrowDart sets it back to 1.
    if (mDartCount > 3)
        return;
    engine::log("<%s> calculateScore hurtArea:%d hurtValue:%d", mClassTag, number, damage);
    // After the last round, or once one boxer is left, the game is decided.
    if (mNowRound > mTotalRound || mGameOver)
        return;
    BoxingRole* thrower = getPlayerRole(mNowPlayer);
    if (thrower == nullptr)
        return;

    // Healing and hurting are tracked apart because one dart can do both: the thrower's heal
    // number may also be a hit number of a rival. Both sounds are then played.
    bool healed = false;
    if (number == thrower->getHitValue().mAddValue)
    {
        thrower->setRoleBlood(thrower->getRoleBlood() + damage);
        healed = true;
        sceneDelegate->callRoleAddBlood(mNowPlayer);
    }

    // The knock-out check below also asks for hurt: with a single boxer on the list livingCount()
    // is 1 from the start, and a dart that hurts nobody must not decide the game.
    bool hurt = false;
    for (int i = 0; i < static_cast<int>(mRulelist.size()); ++i)
    {
        BoxingRole& role = mRulelist[static_cast<size_t>(i)];
        if (i == mNowPlayer || role.isDeath())
            continue;
        // The bull counts as a hit on every living rival, whatever numbers they drew. With three
        // living rivals, a bull of kind 4 takes 2 blood from each.
        const int hits = (role.getHitValue().hurts(number) ? 1 : 0) + (number == kBull ? 1 : 0);
        for (int k = 0; k < hits; ++k)
        {
            role.setRoleBlood(role.getRoleBlood() - damage);
            hurt = true;
            sceneDelegate->callRoleTake(i, damage);
            // Credited once for each rival hit: a dart of damage 3 that hurts two rivals is passed
            // in as 3 twice.
            mRulelist[static_cast<size_t>(mNowPlayer)].addHitCount(damage);
        }
        engine::log("<%s> role%d Blood:%d", mClassTag, i, role.getRoleBlood());
    }
    // The dart that leaves one boxer standing decides the game; the screen ends it once the dart's
    // animations are over (roleAttackEnd).
    if (hurt && livingCount() == 1)
        mGameOver = true;

    if (!hurt && !healed)
    {
        playAudio(BOXING_AUDIO_MISS, damage);
        // A miss makes no callRoleTake or callRoleAddBlood, so no end of an animation would follow
        // from this dart to bring up the button; a third dart that hits leaves that to
        // roleAttackEnd.
        if (mDartCount == 3)
            ctrlDelegate->showChangePlayerBtn();
    }
    if (hurt)
        playAudio(BOXING_AUDIO_PUNCH, damage);
    if (healed)
        playAudio(BOXING_AUDIO_HEAL, damage);
    if (mDartCount == 3)
        showScoreAnimation();
    sceneDelegate->updateResultScreen();
    if (hurt || healed)
        sendOneDartLedScript(number);
    // Raised last, since the stored dart, the award check and the text on the screen all depend on
    // the number of the current dart.
    ++mDartCount;
}

// The damage matters only for the punch, which has one sound each for 1, 2 and 3; another value
// stays silent.
void BoxingGameLogic::playAudio(BoxingAudioType type, int damage)
{
    switch (type)
    {
    case BOXING_AUDIO_MISS:
        playEffect("audio/failboxing.mp3");
        break;
    case BOXING_AUDIO_PUNCH:
        if (damage == 1)
            playEffect("audio/boxing_punch1.mp3");
        else if (damage == 2)
            playEffect("audio/boxing_punch2.mp3");
        else if (damage == 3)
            playEffect("audio/boxing_punch3.mp3");
        break;
    case BOXING_AUDIO_HEAL:
        playEffect("audio/healthing.mp3");
        break;
    }
}

void BoxingGameLogic::showScoreAnimation()
{
    const char* video = awardVideo(faceValueAward(mNowScore));
    if (video != nullptr)
        ctrlDelegate->runScoreAnimation(video);
}

void BoxingGameLogic::roleAttackEnd()
{
    engine::log("<%s> --roleAttackEnd--", mClassTag);
    if (mGameOver)
    {
        // A knock-out ends the game once; an end after the last round was shown already.
        if (!mEndShown && livingCount() == 1)
            endGame();
        return;
    }
    // Reached after each dart that hurt or healed, but only a full turn, with the count at 4,
    // brings up the button.
    if (mDartCount > 3)
        ctrlDelegate->showChangePlayerBtn();
}

void BoxingGameLogic::endGame()
{
    mGameOver = true;
    mEndShown = true;
    sceneDelegate->endGame();
}

// --- turns and rounds -----------------------------------------------------------------------------

void BoxingGameLogic::resetDartCount()
{
    engine::log("<%s> --resetDartCount--", mClassTag);
    mDartCount = 1;
    mNowScore = Score();
}

// Besides an ended game, the guard turns away a list without living boxers, on which the search
// for the next thrower would never stop, and a list that has become shorter than the player count
// taken in init.
void BoxingGameLogic::changePlayer()
{
    // A decided game stays as the results screen will read it; an empty list has nobody to pass to.
    if (mGameOver || mPlayerCount <= 0 || livingCount() == 0 || mPlayerCount > static_cast<int>(mRulelist.size()))
    {
        engine::log("<%s> changePlayer: no game to go on with", mClassTag);
        return;
    }
    engine::log("<%s> Change player", mClassTag);
    ++mNowPlayer;
    resetDartCount();
    bool newRound = false;
    // Skips the knocked-out and notes when the search wraps. With three boxers, the last having
    // thrown and the first knocked out, the index goes 3, 0, 1: the second boxer throws and a new
    // round begins.
    while (true)
    {
        if (mNowPlayer >= mPlayerCount)
        {
            mNowPlayer = 0;
            newRound = true;
        }
        if (!mRulelist[static_cast<size_t>(mNowPlayer)].isDeath())
            break;
        ++mNowPlayer;
    }
    if (newRound)
    {
        // Drawn before the screen is told of the round and before the backup is taken, so both
        // work with the new numbers.
        randomRoleHitValue();
        changeRound();
        if (mNowRound <= mTotalRound)
        {
            sceneDelegate->updateRoundScreen();
            char title[32];
            std::snprintf(title, sizeof title, "Round %d", mNowRound);
            sceneDelegate->runChangeRoundAnimation(title);
        }
    }
    // From here on a re-throw comes back to this point: the blood and hit counts at the start of
    // the new turn, with the current numbers.
    mRulelistBackup = mRulelist;
    engine::log("<%s> ===========>Change %d", mClassTag, mNowPlayer);
    // In a new round the round banner comes first, and the screen shows the thrower's banner
    // itself when that one ends.
    if (!newRound)
        sceneDelegate->runChangePlayerAnimation(mNowPlayer);
    if (mNowRound <= mTotalRound)
    {
        sceneDelegate->changePlayer(mNowPlayer);
        sceneDelegate->updateResultScreen();
        playEffect("audio/changeplayer.mp3");
    }
    ctrlDelegate->resetChangePlayerBtn();
    sendLEDCommand();
}

// Passing from round 7 to 8 plays the final-round sound; passing from 8 to 9 ends the game, so the
// round number then stands one above the total.
void BoxingGameLogic::changeRound()
{
    engine::log("<%s> changeRound", mClassTag);
    ++mNowRound;
    engine::log("<%s> nowRound:%d", mClassTag, mNowRound);
    if (mNowRound > mTotalRound)
        endGame();
    else if (mNowRound == mTotalRound)
        playEffect("audio/finalround.mp3");
}

void BoxingGameLogic::reThrowDart()
{
    if (mGameOver)
    {
        engine::log("<%s> reThrowDart: the game is over", mClassTag);
        return;
    }
    engine::log("<%s> --reThrowDart--", mClassTag);
    resetDartCount();
    // Puts back blood, hit counts and numbers of all the boxers, not just the thrower's. Thrower
    // and round stay as they are, and the screen calls must follow because they show the restored
    // values.
    mRulelist = mRulelistBackup;
    sceneDelegate->reInitRole();
    sceneDelegate->updateResultScreen();
    ctrlDelegate->resetChangePlayerBtn();
}

void BoxingGameLogic::reStartInGame()
{
    engine::log("<%s> --reStartInGame--", mClassTag);
    resetDartCount();
    mNowPlayer = 0;
    mNowRound = 1;
    mIsErrorState = false;
    // Keeps the boxers and their order, but gives them new numbers and a new backup.
    init();
}

void BoxingGameLogic::reStartInGaming()
{
    engine::log("<%s> --reStartInGaming--", mClassTag);
    // The rules are reset first, because the screen that resetScreen leads to is built from them.
    reStartInGame();
    sceneDelegate->resetScreen();
}

// --- board events ---------------------------------------------------------------------------------

void BoxingGameLogic::onTest(const char* text)
{
    if (text == nullptr)
        return;
    engine::log("<BoxingGameLogic> ======>%s", text);
    // The decoder writes into the text it splits: the caller's text stays as it is.
    std::string copy(text);
    const std::vector<int> numbers = MyUtility::decodeScore_test(copy.data());
    if (numbers.size() < 2 || numbers[0] <= 0 || mIsErrorState)
        return;
    if (!MyUtility::isBoardDart(numbers[0], numbers[1]))
    {
        engine::log("<%s> onTest: not a dart of the board: %d %d", mClassTag, numbers[0], numbers[1]);
        return;
    }
    filterScore(numbers[0], numbers[1]);
}

void BoxingGameLogic::onDataResult(unsigned char* data, int length)
{
    engine::log("<%s> onDataResult", mClassTag);
    const BoardEvent event = BoardEvent::read(data, length);
    // A change event is obeyed even while an error is showing, whereas darts are held back until
    // clearErrorState or a restart.
    if (event.kind == BoardEvent::Change)
    {
        changePlayer();
    }
    else if (event.kind == BoardEvent::Dart && !mIsErrorState)
    {
        // The event's area takes the part of kind in filterScore, so it decides the damage.
        filterScore(event.area, event.number);
    }
    else if (event.kind == BoardEvent::Error && mDartCount <= 3 && !mGameOver)
    {
        mIsErrorState = true;
        sceneDelegate->showErrorMsg(MyUtility::getErrorMsg(event.errorCode));
    }
}

void BoxingGameLogic::onConnectionStateResult(bool connected)
{
    ctrlDelegate->onConnectionState(connected);
    // The bar learns of both connecting and disconnecting, but the greeting lights run only on a
    // new connection.
    if (!connected)
        return;
    dart_cues::setConnectLightScript(false);
    runLightScript(dart_cues::kConnectScriptSeconds);
}

// --- lights ---------------------------------------------------------------------------------------

void BoxingGameLogic::sendLEDCommand()
{
    const BoxingRole* thrower = getPlayerRole(mNowPlayer);
    if (thrower == nullptr)
        return;
    LEDDelegate* led = LEDDelegate::getInstance();
    const int players = static_cast<int>(mRulelist.size());
    if (mNowPlayer <= 3)
    {
        const LEDColor colour = LEDDelegate::getPlayerColor(mNowPlayer);
        led->setAllLEDColor(colour.r, colour.g, colour.b);
    }
    // Switches every light off first, so that just the numbers that matter this turn are lit: the
    // thrower's heal number and the hit numbers of the living rivals.
    led->setAllLEDEnable(false);
    // Counts how many boxers want each light; number n sits at index n - 1. If 7 heals the thrower
    // and hurts one rival, entry 6 reaches 2 and the light ends up with the colour (1, 1, 1).
    std::array<int, 20> wanted{};
    auto light = [&](int number, const LEDColor& colour)
    {
        if (number < 1 || number > 20)
            return;
        led->setOneLEDColor(number - 1, colour.r, colour.g, colour.b);
        led->setOneLEDEnable(number - 1, 1);
        ++wanted[static_cast<size_t>(number - 1)];
    };
    light(thrower->getHitValue().mAddValue, LEDDelegate::getPlayerColor(mNowPlayer));
    for (int i = 0; i < players; ++i)
    {
        const BoxingRole& role = mRulelist[static_cast<size_t>(i)];
        if (i == mNowPlayer || role.isDeath())
            continue;
        engine::log("<%s> Player:%d", mClassTag, i);
        const BoxingHitValue value = role.getHitValue();
        for (int number = 1; number <= 20; ++number)
        {
            if (value.hurts(number))
                light(number, LEDDelegate::getPlayerColor(i));
        }
    }
    // A number that two want shows neither's colour.
    for (int n = 0; n < 20; ++n)
    {
        if (wanted[static_cast<size_t>(n)] > 1)
            led->setOneLEDColor(n, 1, 1, 1);
    }
    // The light settings are prepared in any case, but sent only once bingCCBluetooth has made the
    // link.
    if (mBluetooth)
        bluetooth_plugin::CCBluetooth::sendLights();
}

void BoxingGameLogic::sendScript()
{
    if (!mBluetooth)
        return;
    bluetooth_plugin::CCBluetooth::sendLightScript();
}

void BoxingGameLogic::sendOneDartLedScript(int number)
{
    // Numbers 1 to 20 get the script of their own light, and 25 to 50 the bull script in the
    // thrower's colour. Anything else returns before a script is started.
    LEDDelegate* led = LEDDelegate::getInstance();
    if (number >= 1 && number <= 20)
    {
        led->setOneLEDLightScript(number);
    }
    else if (number >= 25 && number <= kBull)
    {
        const LEDColor colour = LEDDelegate::getPlayerColor(mNowPlayer);
        led->setAllLEDColor(colour.r, colour.g, colour.b);
        led->setBullLightScript();
    }
    else
    {
        return;
    }
    runLightScript(dart_cues::kDartScriptSeconds);
}
