// The results screen: ranking, ratings, awards and pictures, the statistics written once per game, the
// match's books and next game, and the buttons and the board's change button.
#include "results/EndGameScene.h"

#include "audio/SoundEngine.h"
#include "core/Context.h"
#include "core/Language.h"
#include "core/MyUtility.h"
#include "core/PendingResults.h"
#include "core/PlayerIcon.h"
#include "core/PlayerRanking.h"
#include "core/ScreenShare.h"
#include "core/Screens.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "games/MatchGameLogic.h"
#include "layouts/EndGameSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

using namespace engine;
namespace L = layouts::EndGameScene;

namespace
{
constexpr float kFade = 0.4f;
// Bounds both the players shown and the players whose statistics are saved, and keeps the slot
// inside the layout arrays.
constexpr int kSlots = 4;
constexpr const char* kFont = "Res/fonts/Arial Bold.ttf";
const Color4B kYellow{255, 255, 0, 255};
constexpr float kPlaceSize = 45;
constexpr float kLineSize = 35;
// The one line that tells that the game's statistics could not be written.
constexpr const char* kSaveFailedName = "Text_saveFailed";
const Color4B kAlarm{255, 90, 90, 255};

// The results made last and not yet shown, with the game screen they were made for. A game screen that asks
// twice for its results (its end reached twice before the results screen enters) must not count the game
// twice.
struct UnshownResults
{
    // Compared by address only and never owned. The mark therefore has to be dropped once it is
    // out of date, or another scene at the same address would pass for this game's screen.
    const Scene* from = nullptr;
    const EndGameScene* results = nullptr;
};
UnshownResults gPending;

// The pattern must hold exactly one floating-point conversion, such as "%.2f". A float argument
// picks this overload by promotion, an int the one below, so the value matches the conversion as
// long as the pattern does.
std::string format(const char* pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

ui::Text* resultLine(const std::string& text, const std::string& font)
{
    auto* line = ui::Text::create(text, font, kLineSize);
    line->setTextColor(kYellow);
    return line;
}

void replaceWithFade(Scene* scene)
{
    Director::getInstance()->replaceScene(TransitionFade::create(kFade, scene));
}
} // namespace

Scene* EndGameScene::createScene(GameType::GameType type)
{
    return screens::gameResults(type);
}

Scene* EndGameScene::createScene(GameType::GameType type, GameOutcome outcome)
{
    // Made before the layer, so that a failed create still gives the caller a scene to show,
    // though an empty one.
    Scene* scene = Scene::create();
    EndGameScene* layer = create();
    if (!layer)
        return scene;
    log("mType::%d", static_cast<int>(type));
    // The type and the outcome must be set before initRankView, which chooses the ranking, the
    // rating lines and the match handling by them.
    layer->mType = type;
    layer->mOutcome = std::move(outcome);
    const Scene* from = Director::getInstance()->getRunningScene();
    // If the end of a game is reached twice while its screen A is still running, the first call
    // stores A and the second finds it again, so the second layer shows the results but writes
    // nothing. Without a running scene there is nothing to compare and the statistics are written.
    if (from && from == gPending.from)
    {
        log("<%s> the results of this game are already saved", layer->mTag);
        layer->mWritesStatistics = false;
    }
    // Replaced even for a repeated call, so a third call from the same screen is recognised too,
    // and the destructor of the earlier layer no longer matches and leaves the newer mark alone.
    gPending = {from, layer};
    layer->initRankView();
    scene->addChild(layer);
    return scene;
}

EndGameScene* EndGameScene::create()
{
    return createRef<EndGameScene>();
}

EndGameScene::~EndGameScene()
{
    // A layer destroyed before it is entered takes its own mark with it. A mark set by a later
    // layer stays.
    if (gPending.results == this)
        gPending = {};
}

bool EndGameScene::init()
{
    return Layer::init();
}

// True only when both the game type and the outcome's match flag agree. It guards every use of the
// match's rounds on this screen except in nextMatchModeGame, whose callers check it first.
bool EndGameScene::isMatchGame()
{
    // The match plays 501 and standard Cricket only.
    return (mType == GameType::TYPE_01 || mType == GameType::TYPE_CRICKET) && mOutcome.match;
}

int EndGameScene::winnerIndex()
{
    if (mType != GameType::TYPE_CRICKET && mType != GameType::TYPE_CUT_THROAT)
        return -1;
    const int winner = mOutcome.winner;
    // An index past the player list counts as no winner: with three players 2 stays 2, but 3
    // becomes -1.
    return winner < static_cast<int>(Context::mPlayerList.size()) ? winner : -1;
}

void EndGameScene::rank(bool lowFirst)
{
    // A Cricket game is won by closing every target, so its winner comes first even on equal points; the
    // others follow by points. Without a winner (every other game, a round-limit end) points alone decide.
    std::vector<Player>& players = Context::mPlayerList;
    // The ranking is done by the call in the loop header, which runs once. The loop body only logs
    // the scores in the order returned.
    for (size_t index : player_ranking::rank(players, lowFirst, winnerIndex()))
        log("score::%d", players[index].total_Score);
}

void EndGameScene::rankToLow()
{
    log("rankToLow");
    rank(true);
}

void EndGameScene::rankToHigh()
{
    log("rankToHigh");
    log("----->size:%d", static_cast<int>(Context::mPlayerList.size()));
    rank(false);
}

void EndGameScene::initRankView()
{
    Node* root = ui::LayoutLoader::loadSized(L::kFile);
    addChild(root);
    mBleCtrlLayer = BleCtrlLayer::addTo(this);

    // In these two games a low total is good: in a 01 game, totals of 0, 40 and 120 take places 1,
    // 2 and 3. The others rank the highest total first.
    if (mType == GameType::TYPE_01 || mType == GameType::TYPE_CUT_THROAT)
        rankToLow();
    else
        rankToHigh();

    // Closes the first round still open, which is the game just played. It must come before
    // showPlayer, which stores the winner in the latest closed round. With game 1 closed, the loop
    // closes game 2 and the winner goes there. A repeated results layer must skip this, or it
    // would close the following game as well.
    if (mWritesStatistics && isMatchGame())
    {
        MatchGameLogic* match = MatchGameLogic::getInstance();
        for (int i = 0; i < 3; ++i)
        {
            GameRound* game = match->getGameRound(i);
            if (!game->IsEnd())
            {
                game->setEnd(true);
                break;
            }
        }
    }

    const int count = std::min(static_cast<int>(Context::mPlayerList.size()), kSlots);
    for (int i = 0; i < count; ++i)
        showPlayer(i, root);
    // Comes after all players are shown, because saveStatistics resets each stored player's glory,
    // from which the award lines are made.
    if (mWritesStatistics)
        saveStatistics(root);
}

std::optional<float> EndGameScene::marksPerRound(int slot) const
{
    const auto& rates = mOutcome.marksPerRound;
    // A slot without an entry yields no rate instead of reading past the end. showPlayer prints a
    // missing rate as 0.00, while saveStatistics leaves the rating out.
    if (slot < 0 || static_cast<size_t>(slot) >= rates.size())
        return std::nullopt;
    return rates[static_cast<size_t>(slot)];
}

void EndGameScene::showPlayer(int slot, Node* root)
{
    Player& player = Context::mPlayerList[static_cast<size_t>(slot)];
    Node* msg = ui::findNode<Node>(root, L::kPlayerMsg[slot]);
    Node* index = msg ? ui::findNode<Node>(msg, L::kMsgIndex) : nullptr;
    if (index)
    {
        const Size& size = index->getContentSize();
        // Decided by rank and not by position, so players who share first place are all marked.
        // The background is then that of the last one.
        if (player.rank == 1)
        {
            auto* first = ui::ImageView::create("Res/endgame/1st_word.png");
            first->setPosition(Vec2(size.width / 2, size.height / 2));
            index->addChild(first);
            if (Node* win = ui::findNode<Node>(root, L::kWin[slot]))
                win->setVisible(true);
            if (auto* bg = ui::findNode<ui::ImageView>(root, L::kBg))
                bg->loadTexture(format("game_bg%d.jpg", slot));
            if (mWritesStatistics && isMatchGame())
            {
                MatchGameLogic* match = MatchGameLogic::getInstance();
                // Looks from the third game down for the latest one closed. initRankView has just
                // closed this game's round, so that is the one found.
                GameRound* last = match->getGameRound(2)->IsEnd()   ? match->getGameRound(2)
                                  : match->getGameRound(1)->IsEnd() ? match->getGameRound(1)
                                                                    : match->getGameRound(0);
                last->setWiner(player.name);
            }
        }
        else
        {
            auto* place = ui::Text::create(format("%d", player.rank), kFont, kPlaceSize);
            place->setTextColor(kYellow);
            place->setPosition(Vec2(size.width / 2, size.height / 2));
            index->addChild(place);
            log("Rank::%d", player.rank);
        }
    }

    auto* list = msg ? ui::findNode<ui::ListView>(msg, L::kMsgListView) : nullptr;
    // Without a list the lines are dropped here, so the code below needs no check of its own and
    // still goes on to the name and picture.
    auto addLine = [list](const std::string& text, const std::string& font)
    {
        if (list)
            list->pushBackCustomItem(resultLine(text, font));
    };
    // Only these two types have a rating line. Every other type begins with the score.
    if (mType == GameType::TYPE_01)
        addLine(format("PPD: %.2f", static_cast<double>(player.calculatePPD())), kFont);
    else if (mType == GameType::TYPE_CRICKET)
        addLine(format("MPR: %.2f", static_cast<double>(marksPerRound(slot).value_or(0.0f))), kFont);
    addLine(format("分数: %d", player.total_Score), "");
    const Glory& glory = player.glory;
    // Each pattern stands beside its counter, and the order here is the order on the screen.
    const std::pair<const char*, int> awards[] = {
        {"Ton 80: %d", glory.Ton80},    {"Hat Trick: %d", glory.HT},        {"White Horse: %d", glory.WH},
        {"3 In A Bed: %d", glory.TIAB}, {"3 In The Black: %d", glory.TITB}, {"High Ton: %d", glory.HighTon},
        {"Low Ton: %d", glory.LowTon},
    };
    for (const auto& [pattern, value] : awards)
    {
        // Awards not earned take up no line: two hat tricks and nothing else give just "Hat Trick:
        // 2".
        if (value > 0)
            addLine(format(pattern, value), kFont);
    }

    Node* card = ui::findNode<Node>(root, L::kPlayer[slot]);
    if (!card)
        return;
    if (auto* text = ui::findNode<ui::Text>(card, L::kSlotText))
        text->setString(player.name);
    auto* icon = ui::findNode<ui::ImageView>(card, L::kSlotIcon);
    // The master comes first and uses the own picture. An anonymous guest is not looked up by
    // name, since a stored player with the same name would lend it a picture. In all three cases
    // the last argument names the built-in picture for the player.
    if (player.isMaster)
        PlayerIcon::show(icon, SqlUtil::getMyIconPath(), "", PlayerIcon::kMaster);
    else if (!PlayerIcon::isAnonymous(player))
        PlayerIcon::show(icon, SqlUtil::getIconPathByName(player.name), "", PlayerIcon::slotPicture(slot));
    else
        PlayerIcon::show(icon, "", "", PlayerIcon::slotPicture(slot));
}

void EndGameScene::saveStatistics(Node* root)
{
    std::vector<SqlUtil::GameResult> results;
    const int count = std::min(static_cast<int>(Context::mPlayerList.size()), kSlots);
    for (int slot = 0; slot < count; ++slot)
    {
        Player& player = Context::mPlayerList[static_cast<size_t>(slot)];
        // An anonymous guest has no stored row; a stored player who happens to bear its name must not get
        // its results.
        if (PlayerIcon::isAnonymous(player))
            continue;
        // Made afresh for each player, so no rating carries over from the one before. For games
        // other than 01 and standard Cricket, history and rating are left as constructed, and just
        // the counters and glory are filled in.
        SqlUtil::GameResult result;
        result.name = player.name;
        if (mType == GameType::TYPE_01)
        {
            result.history = SqlUtil::GameResult::History::PPD;
            result.rating = player.calculatePPD();
        }
        else if (mType == GameType::TYPE_CRICKET)
        {
            // A player who never began a turn has no rate to add to the history.
            if (const std::optional<float> rate = marksPerRound(slot))
            {
                result.history = SqlUtil::GameResult::History::MPR;
                result.rating = *rate;
            }
        }
        result.addCounters = true;
        result.sBull = player.getSBullCount();
        result.dBull = player.getDBullCount();
        // Copied before resetGlory below. From then on this copy holds the awards of the game,
        // also when the save has to wait.
        result.glory = player.glory;
        results.push_back(result);
        player.resetGlory();
    }
    // With only anonymous guests there is nothing to store, so no message appears either.
    if (results.empty())
        return;
    // A file busy for a while or a full disk keeps the results for later; only a refusal for good loses them.
    std::string error;
    std::string text;
    // The results are moved away, so the vector must not be used after this call. Saved returns at
    // once; the other two outcomes set the text that is put on the screen below.
    switch (PendingResults::getInstance()->save(std::move(results), error))
    {
    case PendingResults::Outcome::Saved:
        return;
    case PendingResults::Outcome::Later:
        log("<%s> the results of this game are kept to be saved later", mTag);
        text = Language::getStringByKey("results_save_later");
        break;
    case PendingResults::Outcome::Failed:
        log("<%s> the results of this game are not saved: %s", mTag, error.c_str());
        text = "The results of this game could not be saved (" + error + ")";
        break;
    }
    auto* line = ui::Text::create(text, kFont, kLineSize);
    line->setName(kSaveFailedName);
    line->setTextColor(kAlarm);
    // Centred, 60 units below the top edge: a root 1080 high puts the line at 1020.
    line->setPosition(Vec2(root->getContentSize().width / 2, root->getContentSize().height - 60));
    root->addChild(line);
}

void EndGameScene::onEnter()
{
    Layer::onEnter();
    // Once this layer is entered, the game's results count as shown. Dropping the mark lets a
    // later game write its own statistics even if its screen should get the same address.
    if (gPending.results == this)
        gPending = {};
    // On a further entry the new object is built before the old one is destroyed, as the
    // assignment replaces it only afterwards.
    mBluetooth = std::make_unique<bluetooth_plugin::CCBluetooth>(this);
    bluetooth_plugin::CCBluetooth::startLeScan();
    SoundEngine::getInstance()->playEffect("audio/wingamedemo.mp3");
    registerBtnListener();
    BleCtrlLayer::sendSteadyWhite();
    // Frees the share button again if the screen is entered while a capture was still marked as
    // running.
    mIsSharing = false;
}

void EndGameScene::registerBtnListener()
{
    // The root is added by initRankView, so without that call no button gets a listener.
    Node* root = getChildByName(L::kRoot);
    if (!root)
        return;
    // Returns the button, or null if the layout lacks it. That is why again and next are checked
    // before each use.
    auto bind = [this, root](const char* path, void (EndGameScene::*handler)(Ref*, ui::Widget::TouchEventType))
    {
        auto* button = ui::findNode<ui::Button>(root, path);
        if (button)
            button->addTouchEventListener([this, handler](Ref* sender, ui::Widget::TouchEventType type)
                                          { (this->*handler)(sender, type); });
        return button;
    };
    bind(L::kButtonHome, &EndGameScene::homeBtnCallback);
    bind(L::kButtonFacebook, &EndGameScene::facebookBtnCallback);
    ui::Button* again = bind(L::kButtonAgain, &EndGameScene::restartGameBtnCallback);
    ui::Button* next = bind(L::kButtonNext, &EndGameScene::nextBtnCallback);

    // Stays false outside a match and once a match is over. Exactly one of Next and Again is meant
    // to be visible, and both follow from this flag.
    bool offerNext = false;
    if (isMatchGame())
    {
        MatchGameLogic* match = MatchGameLogic::getInstance();
        GameRound* game1 = match->getGameRound(0);
        GameRound* game2 = match->getGameRound(1);
        GameRound* game3 = match->getGameRound(2);
        // Both games must be closed before their winners are compared, since a restarted match
        // reopens the rounds without clearing the stored names. Winners A and A decide the match
        // after two games; A and B call for the third.
        const bool decided = game1->IsEnd() && game2->IsEnd() && game1->getWiner() == game2->getWiner();
        if (decided)
        {
            game1->setEnd(true);
            game2->setEnd(true);
            // The third game counts as closed although it was not played. nextMatchModeGame then
            // takes its first branch and starts a new match instead of game 3.
            game3->setEnd(true);
        }
        if (decided || game3->IsEnd())
        {
            // Again starts a new match.
            if (again)
                again->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                             { nextBtnCallback(sender, type); });
        }
        else
            offerNext = true;
    }
    if (next)
        next->setVisible(offerNext);
    if (again)
        again->setVisible(!offerNext);
}

void EndGameScene::onTest(const char*) {}

void EndGameScene::onConnectionStateResult(bool) {}

void EndGameScene::runLedScript(float) {}

void EndGameScene::ledScriptEnd(float) {}

void EndGameScene::onDataResult(unsigned char* data, int length)
{
    log("<%s> onDataResult", mTag);
    const std::vector<int> dart = MyUtility::decodeScore(data, length);
    // The size is tested first, so dart[0] is not read from an empty result.
    if (dart.size() < 2 || dart[0] != 99)
        return;
    if (mType != GameType::TYPE_01 && mType != GameType::TYPE_CRICKET)
        return;
    // The handlers act only on ENDED and ignore the sender, so the board's button can call them
    // with null and do just what a finished touch does.
    if (isMatchGame())
        nextBtnCallback(nullptr, ui::Widget::TouchEventType::ENDED);
    else
        restartGameBtnCallback(nullptr, ui::Widget::TouchEventType::ENDED);
}

void EndGameScene::homeBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    log("TouchEventType::homeBtnCallback");
    // The listener is called for several phases of one touch. Acting on the last one only makes a
    // single tap change the scene once.
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("TouchEventType::ENDED");
    // Home starts a fresh stack: the game-type menu and the screens pushed on it since stay beneath every
    // game, and would pile up game after game.
    Director::getInstance()->replaceAllScenes(TransitionFade::create(0.4f, screens::mainMenu()));
}

void EndGameScene::facebookBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    log("TouchEventType::facebookBtnCallback");
    if (type == ui::Widget::TouchEventType::BEGAN)
        log("TouchEventType::BEGAN");
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("TouchEventType::ENDED");
    if (mIsSharing)
        return;
    // Set before the capture starts. If the callback came at once, setting it afterwards would
    // undo the reset in afterCaptureScreen and lock the button.
    mIsSharing = true;
    screen_share::capture(this,
                          [this](bool succeeded, const std::string& path) { afterCaptureScreen(succeeded, path); });
}

void EndGameScene::afterCaptureScreen(bool succeeded, const std::string& path)
{
    screen_share::openDialog(mTag, succeeded, path);
    // Reset after a failed capture too, so that the player can try again without leaving the
    // screen.
    mIsSharing = false;
}

void EndGameScene::restartGameBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    log("TouchEventType::restartGameBtnCallback");
    if (type == ui::Widget::TouchEventType::BEGAN)
        log("TouchEventType::BEGAN");
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("TouchEventType::ENDED");
    // An outcome that brings no way to play again leaves the button without effect.
    if (mOutcome.again)
        replaceWithFade(mOutcome.again());
}

void EndGameScene::nextBtnCallback(Ref*, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::BEGAN)
        log("TouchEventType::BEGAN");
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("TouchEventType::ENDED");
    if (isMatchGame())
        nextMatchModeGame();
}

void EndGameScene::nextMatchModeGame()
{
    MatchGameLogic* match = MatchGameLogic::getInstance();
    match->printLog();
    GameRound* game1 = match->getGameRound(0);
    GameRound* game2 = match->getGameRound(1);
    GameRound* game3 = match->getGameRound(2);
    // A reference to the shared list, not a copy, so the ranks of the finished game must be read
    // before setPlayerOrder is called.
    const std::vector<Player>& played = Context::mPlayerList;
    std::string mode;
    // Tested from the last game backwards, because game 1 is still closed when game 2 or 3 ends.
    // Testing game 1 first would start game 2 over and over.
    if (game3->IsEnd())
    {
        Context::setPlayerOrder(game1->getPlayerList());
        // All three rounds are opened again, so the new match begins with game 1, its original
        // player order and its mode.
        game1->setEnd(false);
        game2->setEnd(false);
        game3->setEnd(false);
        mode = game1->getGameMode();
    }
    else if (game2->IsEnd() && played.size() >= 2)
    {
        // The player who did not win game 2 throws first; after a draw game 2's second thrower does.
        std::vector<Player> order = game3->getPlayerList();
        // Names are compared because game 3's list may be ordered differently from the players of
        // game 2. With the list A, B and played[0] being A, a win by A turns it to B, A, while a
        // win by B leaves A in front. In a draw both have rank 1, so the first test applies and
        // the second thrower, B, comes first.
        bool reverse = false;
        if (!order.empty() && played[0].rank == 1)
            reverse = order.front().name == played[0].name;
        else if (!order.empty() && played[1].rank == 1)
            reverse = order.front().name != played[0].name;
        if (reverse)
            std::reverse(order.begin(), order.end());
        Context::setPlayerOrder(order);
        mode = game3->getGameMode();
    }
    else if (game1->IsEnd() && !played.empty())
    {
        // The loser of game 1 throws first; after a draw game 1's second thrower does.
        std::vector<Player> order = game2->getPlayerList();
        // Assumes that game 2 lists the players in game 1's order. With A, B, a win by A or a draw
        // gives B, A; a win by B keeps A, the loser, in front.
        if (played[0].rank == 1)
            std::reverse(order.begin(), order.end());
        Context::setPlayerOrder(order);
        mode = game2->getGameMode();
    }
    else
        return;
    startMatchModeGame(mode);
}

void EndGameScene::startMatchModeGame(std::string mode)
{
    Scene* game = screens::matchGame(mode);
    // An unknown mode keeps the results on the screen instead of replacing them with nothing.
    if (!game)
    {
        log("<%s> no game to start for the mode \"%s\"", mTag, mode.c_str());
        return;
    }
    Director::getInstance()->replaceScene(game);
    SoundEngine::getInstance()->playEffect("audio/game_start.mp3");
}
