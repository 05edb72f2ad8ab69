// The BEYOND TOP rules object: the start of a game, one dart, judging a turn, the change of player and
// round, the end, re-throw and restarts, board events, the award videos, dart sounds and board lights.
#include "games/party/BeyondTopGameLogic.h"

#include "board/LEDDelegate.h"
#include "core/BoardEvent.h"
#include "core/Context.h"
#include "core/MyUtility.h"
#include "engine/Log.h"
#include "games/Award.h"
#include "games/DartCues.h"

#include <array>
#include <cstdio>
#include <utility>

namespace
{
// Serves both as the number a bull dart carries and as its worth.
constexpr int kBull = 50;

using dart_cues::playEffect;
} // namespace

// --- the one object -------------------------------------------------------------------------------

BeyondTopGameLogic::BeyondTopGameLogic() = default;

BeyondTopGameLogic::~BeyondTopGameLogic() = default;

// --- setting up -----------------------------------------------------------------------------------

void BeyondTopGameLogic::init()
{
    // The roles are rebuilt in the order of Context::mPlayerList, so an index means the same
    // player in both. Clearing first keeps a second init from doubling the field.
    engine::log("<%s> init", tag);
    roles.clear();
    for (const Player& player : Context::mPlayerList)
    {
        BeyondTopRole role;
        role.setRoleName(player.name);
        role.setMaster(player.isMaster);
        roles.push_back(std::move(role));
    }
    playerCount = static_cast<int>(roles.size());
    initGameInfo();
}

void BeyondTopGameLogic::reStartInGame()
{
    // Keeps the roles made by init and only resets their values, so a change in the player list is
    // not picked up here.
    engine::log("<%s> reStartInGame", tag);
    resetDartCount();
    nowPlayer = 0;
    nowRound = 1;
    mErrorState = false;
    initGameInfo();
}

void BeyondTopGameLogic::reStartInGaming()
{
    reStartInGame();
    // The screen is told last, when the state it will read is already that of the new game.
    sceneDelegate->resetScreen();
}

void BeyondTopGameLogic::initGameInfo()
{
    totalRound = kRounds;
    nowRound = 1;
    nowPlayer = 0;
    dartCount = 1;
    mTargetScore = kFirstTarget;
    mNowTotalScore = 0;
    mEvaluated = false;
    mErrorState = false;
    mGameOver = false;
    mBonusGiven = false;
    mTurn = Score();
    initRoleBloodValue();
    // The copy is taken after the lives and points are reset, so that a re-throw in the very first
    // turn goes back to full lives and not to the values of an earlier game.
    mBackupRoles = roles;
    sendLEDCommand();
}

void BeyondTopGameLogic::initRoleBloodValue()
{
    for (BeyondTopRole& role : roles)
    {
        role.setRoleTotalBlood(kLives);
        role.resetPoint();
        role.initRoundInfo();
        role.rank = 0;
    }
}

void BeyondTopGameLogic::bingCCBluetooth()
{
    // A new screen after the results screen binds again: the earlier link is let go.
    mBluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
}

bool BeyondTopGameLogic::getConnectState()
{
    // Before bingCCBluetooth has run the answer is false, whatever state the board link itself is
    // in.
    if (!mBluetooth)
        return false;
    return bluetooth_plugin::CCBluetooth::getBLeConnectState();
}

void BeyondTopGameLogic::clearErrorState()
{
    // While this flag is set onDataResult drops the darts the board sends; clearing it lets them
    // count again.
    mErrorState = false;
}

// --- reading the game -----------------------------------------------------------------------------

int BeyondTopGameLogic::getPlayerCount()
{
    return static_cast<int>(roles.size());
}

BeyondTopRole& BeyondTopGameLogic::getPlayerRole(int i)
{
    // An index outside the field throws std::out_of_range, whereas currentRole answers null.
    return roles.at(static_cast<size_t>(i));
}

int BeyondTopGameLogic::getTotalRound()
{
    return totalRound;
}

int BeyondTopGameLogic::getNowRound()
{
    return nowRound;
}

int BeyondTopGameLogic::getNowTotalScore()
{
    return mNowTotalScore;
}

int BeyondTopGameLogic::getTargetScore()
{
    return mTargetScore;
}

int BeyondTopGameLogic::getDartCount()
{
    return dartCount;
}

int BeyondTopGameLogic::getNowPlayerIndex()
{
    return nowPlayer;
}

std::string BeyondTopGameLogic::getNowDartInfotoString(int n)
{
    // Darts are counted from 1 here, as dartCount does, not from 0.
    if (n < 1 || n > 3)
        return "---";
    const auto [area, number] = mTurn.dart(n);
    return MyUtility::SocreChangeText(area, number);
}

bool BeyondTopGameLogic::IsGameOver()
{
    return mGameOver;
}

bool BeyondTopGameLogic::addLifeBonus()
{
    // The bonus is paid once per game however often this is asked, and the result tells whether
    // this call paid it. Two lives left add 2 * kLifeBonus points; initGameInfo makes the bonus
    // available again.
    if (mBonusGiven)
        return false;
    mBonusGiven = true;
    for (BeyondTopRole& role : roles)
        role.addPoint(kLifeBonus * role.getRoleBlood());
    return true;
}

BeyondTopRole* BeyondTopGameLogic::currentRole()
{
    if (nowPlayer < 0 || static_cast<size_t>(nowPlayer) >= roles.size())
        return nullptr;
    // Points into roles, so it must not be kept across init, which rebuilds the vector.
    return &roles[static_cast<size_t>(nowPlayer)];
}

// --- one dart -------------------------------------------------------------------------------------

void BeyondTopGameLogic::filterScore(int area, int number)
{
    // Either bull is worth 50.
    const int score = (area == 4 || area == 5) && number == kBull ? kBull : number * area;
    // The dart has to be in mTurn before roleAttack runs, because its sound, its light script and
    // the award are read back from there. A dart after the third is not stored.
    if (dartCount >= 1 && dartCount <= 3)
        mTurn.setDart(dartCount, area, number);
    roleAttack(score);
}

void BeyondTopGameLogic::roleAttack(int score)
{
    // dartCount is the number of the dart being thrown and stands at 4 once the third is done, so
    // further darts are ignored until changePlayer or reThrowDart sets it back to 1.
    if (dartCount > 3 || nowRound > totalRound)
        return;
    playAudio();
    mNowTotalScore += score;
    sendOneDartLedScript(mTurn.dart(dartCount).second);
    if (dartCount == 3)
    {
        // The third dart judges the turn at once. This can end the game through hasWiner, hence
        // the test of mGameOver straight after.
        calculatePoint();
        // A turn that ended the game has nothing to hand on.
        if (!mGameOver)
            ctrlDelegate->showChangePlayerBtn();
        showScoreAnimation();
    }
    sceneDelegate->updateResultScreen(nowPlayer);
    sceneDelegate->updateScreen(nowPlayer);
    // Counted up last, since the steps above take dartCount as the number of the present dart.
    ++dartCount;
}

void BeyondTopGameLogic::playAudio()
{
    const auto [area, number] = mTurn.dart(dartCount);
    // A missed dart has no sound of its own here.
    if (area != 0)
        dart_cues::playDartSound(area, number, false);
}

void BeyondTopGameLogic::showScoreAnimation()
{
    // A turn without an award has a null video and shows nothing.
    if (const char* video = awardVideo(faceValueAward(mTurn)))
    {
        ctrlDelegate->runScoreAnimation(video);
    }
}

// --- judging a turn and the end -------------------------------------------------------------------

void BeyondTopGameLogic::calculatePoint()
{
    BeyondTopRole* role = currentRole();
    if (role == nullptr)
        return;
    // Reaching the target exactly is a clear, and the points are whole tens above it: with a
    // target of 60, a total of 95 gives 35 / 10 = 3 points, 60 gives 0 points and 59 is a miss.
    const int difference = mNowTotalScore - mTargetScore;
    engine::log("<%s> mNowTotalScore:%d  mTargetScore:%d", tag, mNowTotalScore, mTargetScore);
    if (difference < 0)
    {
        role->setRoleBlood(1);
        role->setRoundInfo("Miss");
        sceneDelegate->runShowClearorMissAnimation(1);
    }
    else
    {
        role->addPoint(difference / 10);
        role->setRoundInfo("Clear");
        sceneDelegate->runShowClearorMissAnimation(0);
    }
    sceneDelegate->updateScreen(nowPlayer);
    // Marks the turn as judged, so that changePlayer after a third dart does not judge it a second
    // time.
    mEvaluated = true;
    hasWiner();
}

void BeyondTopGameLogic::hasWiner()
{
    int alive = 0;
    for (const BeyondTopRole& role : roles)
        alive += role.isDeath() ? 0 : 1;
    // Nobody alive cannot follow from one player losing a life with two alive; ending there too keeps the
    // search for the next thrower from running on an empty field.
    if (alive <= 1)
        endGame();
}

void BeyondTopGameLogic::endGame()
{
    // Both hasWiner and the last change of round lead here. The flag is set before the screen is
    // told, so the end is announced once and calls coming back from the screen find the game over.
    if (mGameOver)
        return;
    engine::log("<%s> endGame", tag);
    mGameOver = true;
    sceneDelegate->endGame();
}

// --- the change of player -------------------------------------------------------------------------

void BeyondTopGameLogic::resetDartCount()
{
    // mNowTotalScore is left alone on purpose of the order in changePlayer, which still needs it
    // as the next target after this call.
    dartCount = 1;
    mTurn = Score();
}

void BeyondTopGameLogic::changePlayer()
{
    // Once the game is over no button, timer or menu may start another turn: the results read the roles
    // as the end left them.
    if (mGameOver)
    {
        engine::log("<%s> changePlayer: the game is over", tag);
        return;
    }
    engine::log("<%s> Change player", tag);
    // A turn given up before its third dart is judged here on what it has: 40 after two darts
    // against a target of 60 is a miss.
    if (!mEvaluated)
    {
        calculatePoint();
        if (mGameOver)
            return;
    }
    mEvaluated = false;
    resetDartCount();

    // Passing the end of the list starts a new round even if player 0 is out. With three players,
    // player 1 throwing and player 2 out, the loop steps to 2, wraps to 0 and stops there with
    // newRound set.
    bool newRound = false;
    // One pass over the field at most: a player who is alive is always found while the game runs.
    const int count = static_cast<int>(roles.size());
    for (int step = 0; step < count; ++step)
    {
        ++nowPlayer;
        if (nowPlayer >= count)
        {
            nowPlayer = 0;
            newRound = true;
        }
        if (!roles[static_cast<size_t>(nowPlayer)].isDeath())
            break;
    }

    // The total just thrown becomes the next player's target, after a miss as well as a clear: a
    // missed 40 leaves 40 to beat or equal. It has to be copied before the total is zeroed.
    mTargetScore = mNowTotalScore;
    mNowTotalScore = 0;
    // Taken after the last turn was judged and before the next dart, so a re-throw undoes the new
    // turn alone.
    mBackupRoles = roles;

    if (newRound)
    {
        changeRound();
        // With ten rounds the game ends when nowRound becomes 11, that is after the last living
        // player of round 10 has thrown.
        if (nowRound > totalRound)
            endGame();
        else
        {
            if (nowRound == totalRound)
                playEffect("audio/finalround.mp3");
            sceneDelegate->updateRoundScreen();
            char text[32];
            std::snprintf(text, sizeof text, "Round %d", nowRound);
            sceneDelegate->runChangeRoundAnimation(text);
        }
    }
    else
        sceneDelegate->runChangePlayerAnimation(nowPlayer);

    sceneDelegate->changePlayer(nowPlayer);
    sceneDelegate->updateScreen(nowPlayer);
    sceneDelegate->updateResultScreen(nowPlayer);
    ctrlDelegate->resetChangePlayerBtn();
    // After the last round the code above still runs down to here, and this test keeps the change
    // sound from playing over the end.
    if (nowRound <= totalRound)
        playEffect("audio/changeplayer.mp3");
    sendLEDCommand();
}

void BeyondTopGameLogic::changeRound()
{
    ++nowRound;
    engine::log("<%s> changeRound nowRound:%d", tag, nowRound);
}

void BeyondTopGameLogic::reThrowDart()
{
    if (mGameOver)
    {
        engine::log("<%s> reThrowDart: the game is over", tag);
        return;
    }
    engine::log("<%s> reThrowDart", tag);
    // The target stays as it is, since only changePlayer moves it on. Putting back the roles also
    // undoes a life or points from a third dart already judged, and clearing mEvaluated lets the
    // new throw be judged.
    resetDartCount();
    mEvaluated = false;
    mNowTotalScore = 0;
    roles = mBackupRoles;
    sceneDelegate->reInitRole();
    sceneDelegate->updateScreen(nowPlayer);
    sceneDelegate->updateResultScreen(nowPlayer);
    ctrlDelegate->resetChangePlayerBtn();
}

// --- board events ---------------------------------------------------------------------------------

void BeyondTopGameLogic::onTest(const char* text)
{
    if (text == nullptr)
        return;
    engine::log("<%s> ======>%s", tag, text);
    // The decoder writes into the text it splits.
    std::string copy(text);
    const std::vector<int> numbers = MyUtility::decodeScore_test(copy.data());
    // The size is tested before the entries are read. An area of 0 or less is turned away, so a
    // miss cannot be entered by this route.
    if (numbers.size() < 2 || numbers[0] <= 0 || mGameOver)
        return;
    if (!MyUtility::isBoardDart(numbers[0], numbers[1]))
    {
        engine::log("<%s> onTest: not a dart of the board: %d %d", tag, numbers[0], numbers[1]);
        return;
    }
    filterScore(numbers[0], numbers[1]);
}

void BeyondTopGameLogic::onDataResult(unsigned char* data, int length)
{
    const BoardEvent event = BoardEvent::read(data, length);
    if (mGameOver)
        return;
    // A change of player is obeyed even while an error is showing; only darts wait for
    // clearErrorState. Errors count while the turn still has a dart to throw, so after the third
    // one, with dartCount at 4, they are dropped.
    if (event.kind == BoardEvent::Change)
    {
        changePlayer();
    }
    else if (event.kind == BoardEvent::Dart && !mErrorState)
    {
        filterScore(event.area, event.number);
    }
    else if (event.kind == BoardEvent::Error && dartCount <= 3)
    {
        // Set before the box is shown, so that darts are held back from the moment the error is
        // known.
        mErrorState = true;
        sceneDelegate->showErrorMsg(MyUtility::getErrorMsg(event.errorCode));
    }
}

void BeyondTopGameLogic::onConnectionStateResult(bool connected)
{
    // The bar hears of both connecting and losing the board; the light script below runs on
    // connecting alone.
    ctrlDelegate->onConnectionState(connected);
    if (!connected)
        return;
    dart_cues::setConnectLightScript(true);
    runLightScript(dart_cues::kConnectScriptSeconds);
}

// --- lights ---------------------------------------------------------------------------------------

void BeyondTopGameLogic::sendScript()
{
    bluetooth_plugin::CCBluetooth::sendLightScript();
}

void BeyondTopGameLogic::sendLEDCommand()
{
    LEDDelegate* led = LEDDelegate::getInstance();
    // Only indexes 0 to 3 set a player colour. For a later player the colours stay as last set,
    // while the lights are still enabled and sent.
    if (nowPlayer >= 0 && nowPlayer < 4)
    {
        const LEDColor color = LEDDelegate::getPlayerColor(nowPlayer);
        led->setAllLEDColor(color.r, color.g, color.b);
    }
    led->setAllLEDEnable(true);
    // The light command needs no link of this object's own: it is sent at the start of a game too, before
    // the screen binds.
    bluetooth_plugin::CCBluetooth::sendLights();
}

void BeyondTopGameLogic::sendOneDartLedScript(int number)
{
    // The script is run only when setDartLightScript reports that it has set one for this number.
    if (dart_cues::setDartLightScript(number))
        runLightScript(dart_cues::kDartScriptSeconds);
}
