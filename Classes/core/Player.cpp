// Scoring arithmetic and statistics of one player.
#include "core/Player.h"

#include "core/MyUtility.h"
#include "engine/Log.h"

namespace
{
// The value of a dart for the 80 % PPR walk: voided and unthrown darts are worth nothing.
int pprDartValue(Player& player, int area, int number)
{
    // Covers -99 for a dart not thrown and -1 for a voided one, whose number of 1 would otherwise
    // count as minus one point.
    if (area < 0)
        return 0;
    if (area <= 3)
        return area * number;
    return MyUtility::getBullEyeScore(area, static_cast<MyUtility::Bull_Eye>(player.bullEye));
}

int pprTurnValue(Player& player, const Score& turn)
{
    return pprDartValue(player, turn.first_area, turn.first_score) +
           pprDartValue(player, turn.second_area, turn.second_score) +
           pprDartValue(player, turn.third_area, turn.third_score);
}

bool anyThrown(const Score& turn)
{
    // Only -99 means not thrown; a miss (0) or a voided dart (-1) counts as thrown.
    return turn.first_area != -99 || turn.second_area != -99 || turn.third_area != -99;
}
} // namespace

Player::Player()
    : userId(-1), isMaster(false), isAnonymous(false), isOnline(false), doubleInDone(false), inOption(0), outOption(0),
      bullEye(0), total_Score(0), rank(0), ratingClass(0), battleTotal(0), standardScore(0), sBullCount(0),
      dBullCount(0)
{
}

void Player::setStandardScore(int score)
{
    // The start score is kept apart from the running total, because calculateScore() and the 80 %
    // limit of calculatePPR() both work from it.
    standardScore = score;
    total_Score = score;
    engine::log("setStandardScore :%d", score);
}

int Player::getStandardScore()
{
    return standardScore;
}

int Player::calculate(int area, int number)
{
    if (area < 1)
        return 0;
    // A bull's number is ignored in favour of the player's rule: (5, 50) is worth 25 under
    // BULL_25_50, while (3, 20) is 3 * 20 = 60.
    if (area > 3)
        return MyUtility::getBullEyeScore(area, static_cast<MyUtility::Bull_Eye>(bullEye));
    return area * number;
}

void Player::calculateScore()
{
    // The total is rebuilt from the start score and all turns, the current one included, so
    // repeated calls do not subtract twice. From 501, three triple 20s leave 501 - 180 = 321.
    float sum = 0;
    auto addTurn = [&](const Score& turn)
    {
        sum += static_cast<float>(calculate(turn.first_area, turn.first_score));
        sum += static_cast<float>(calculate(turn.second_area, turn.second_score));
        sum += static_cast<float>(calculate(turn.third_area, turn.third_score));
    };
    for (const Score& turn : roundScores)
        addTurn(turn);
    addTurn(nowScore);
    total_Score = static_cast<int>(static_cast<float>(standardScore) - sum);
    engine::log("calculateScore :%d", total_Score);
}

void Player::resetNowScore()
{
    nowScore = Score();
}

void Player::overScore()
{
    // Area -1 makes the darts worth nothing but still thrown, so a voided turn adds three darts to
    // the PPD count.
    nowScore.first_area = -1;
    nowScore.first_score = 1;
    nowScore.second_area = -1;
    nowScore.second_score = 1;
    nowScore.third_area = -1;
    nowScore.third_score = 1;
}

void Player::saveNowScore()
{
    // Darts left unthrown become misses, so a turn saved this way counts as three darts in the
    // PPD.
    if (nowScore.first_area == -99)
        nowScore.first_area = 0;
    if (nowScore.second_area == -99)
        nowScore.second_area = 0;
    if (nowScore.third_area == -99)
        nowScore.third_area = 0;
    roundScores.push_back(nowScore);
    resetNowScore();
}

void Player::savefinalScore()
{
    // Unthrown darts keep their -99 here, so a game won with the first dart of a turn adds one
    // dart to the PPD count, not three.
    roundScores.push_back(nowScore);
    resetNowScore();
}

void Player::resetGlory()
{
    glory = Glory();
}

int Player::calculateThrowCount(Score turn)
{
    return (turn.first_area != -99 ? 1 : 0) + (turn.second_area != -99 ? 1 : 0) + (turn.third_area != -99 ? 1 : 0);
}

float Player::calculatePPD()
{
    float points = 0;
    float darts = 0;
    auto addTurn = [&](const Score& turn)
    {
        points += static_cast<float>(calculate(turn.first_area, turn.first_score) +
                                     calculate(turn.second_area, turn.second_score) +
                                     calculate(turn.third_area, turn.third_score));
        darts += static_cast<float>(calculateThrowCount(turn));
    };
    for (const Score& turn : roundScores)
        addTurn(turn);
    addTurn(nowScore);
    engine::log("_score :%f", points);
    engine::log("Count :%f", darts);
    // Without a dart there is no rate: report 0 rather than a NaN that would end up in the history.
    float ppd = darts > 0 ? points / darts : 0.0f;
    engine::log("PPD :%f", ppd);
    return ppd;
}

float Player::calculatePPR()
{
    // The rate covers the turns up to the one that reaches 80 % of the start score, so the slower
    // finish does not lower it. For 501 the limit is 400.8: turns of 180, 180 and 60 reach 420 in
    // the third, giving 420 / 3 = 140.
    const double threshold = 0.8 * static_cast<double>(standardScore);
    float sum = 0;
    float turns = 0;
    float recordedSum = 0;
    float recordedTurns = 0;
    bool recorded = false;
    // Turns actually played, for a player who never reaches the threshold.
    float playedTurns = 0;

    auto walk = [&](const Score& turn, bool countsAsPlayed)
    {
        sum += static_cast<float>(pprTurnValue(*this, turn));
        turns += 1;
        if (countsAsPlayed)
            playedTurns += 1;
        // Only the first crossing is recorded; later turns still add to the sum but no longer
        // affect the result.
        if (!recorded && static_cast<double>(sum) >= threshold)
        {
            recorded = true;
            recordedSum = sum;
            recordedTurns = turns;
            engine::log("temp :%f  roundCount:%f", recordedSum, recordedTurns);
        }
    };
    for (const Score& turn : roundScores)
        walk(turn, true);
    // The current turn always takes part in the walk, but an untouched one must not lower the mean
    // used when the limit is never reached.
    walk(nowScore, anyThrown(nowScore));

    if (recorded)
        return recordedSum / recordedTurns;
    // Never reached 80 % of the start score (the opponent finished first): the mean points per turn
    // played is the closest honest figure, and 0 when no turn was played at all.
    return playedTurns > 0 ? sum / playedTurns : 0.0f;
}

void Player::addSBullCount()
{
    ++sBullCount;
}

void Player::addDBullCount()
{
    ++dBullCount;
}

int Player::getSBullCount()
{
    return sBullCount;
}

int Player::getDBullCount()
{
    return dBullCount;
}
