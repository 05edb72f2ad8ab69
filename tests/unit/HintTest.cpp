// Checkout hints: every route of the six built tables is a real checkout of the fewest darts, no route
// is missing where one exists, the show flag follows the darts left, and a bad table gives no hint.
#include "core/MyUtility.h"
#include "engine/FileUtils.h"
#include "games/zero_one/GameOneLogic.h"
#include "support/TestEnvironment.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using U = MyUtility;

// Pairs a hint file with the rules it was built for. The rules go to points, finishes and
// fewestDarts, so a file listed under the wrong rule fails on its own routes.
struct Table
{
    const char* file;
    U::Out_Option out;
    U::Bull_Eye bull;
};
// Three ways out times two bull rules. A file is checked only if it has a row here.
const Table kTables[] = {
    {"Hint/open_out_hint_50_50.json", U::OPEN_OUT, U::BULL_50_50},
    {"Hint/open_out_hint_25_50.json", U::OPEN_OUT, U::BULL_25_50},
    {"Hint/double_out_hint_50_50.json", U::DOUBLE_OUT, U::BULL_50_50},
    {"Hint/double_out_hint_25_50.json", U::DOUBLE_OUT, U::BULL_25_50},
    {"Hint/master_out_hint_50_50.json", U::MASTER_OUT, U::BULL_50_50},
    {"Hint/master_out_hint_25_50.json", U::MASTER_OUT, U::BULL_25_50},
};

// The darts the board has: singles, doubles and triples of 1 to 20 and the two bulls (reported as 50).
struct BoardDart
{
    // 1 single, 2 double, 3 triple, 4 inner bull, 5 outer bull. For 1 to 3 the number is also the
    // multiplier.
    int area;
    // The number on the board before multiplying, so a triple 20 is {3, 20}. Both bulls carry 50
    // here whatever they score, so a value must go through points before it is added up.
    int value;
};
// Gives 62 darts: 20 numbers in three areas each, plus the two bulls.
std::vector<BoardDart> boardDarts()
{
    std::vector<BoardDart> darts;
    for (int n = 1; n <= 20; ++n)
        for (int area = 1; area <= 3; ++area)
            darts.push_back({area, n});
    darts.push_back({4, 50});
    darts.push_back({5, 50});
    return darts;
}

int points(const BoardDart& d, U::Bull_Eye bull)
{
    // {3, 20} gives 60. A bull's score comes from the bull rule instead of its value, because the
    // outer bull stands as 50 here and yet scores 25 under the 25/50 rule.
    return d.area <= 3 ? d.area * d.value : U::getBullEyeScore(d.area, bull);
}

// The finishing darts of the rules, written out independently of the rules object.
bool finishes(U::Out_Option out, U::Bull_Eye bull, int area)
{
    if (out == U::OPEN_OUT)
        return true;
    // A double finishes under each rule that gets this far, a triple only under master out.
    if (area == 2 || (out == U::MASTER_OUT && area == 3))
        return true;
    if (area == 4)
        return bull == U::BULL_50_50 || bull == U::BULL_25_50;
    // The outer bull ends a double or master out only where it scores 50. Under 25/50 it counts as
    // a single 25.
    if (area == 5)
        return bull == U::BULL_50_50;
    // Singles end up here, and so do triples under double out.
    return false;
}

// The fewest darts (1 to 3) that finish `remaining`, or 0 when three darts cannot.
int fewestDarts(U::Out_Option out, U::Bull_Eye bull, int remaining)
{
    const std::vector<BoardDart> darts = boardDarts();
    std::set<int> one;    // what one dart scores
    std::set<int> finish; // what a finishing dart scores
    // Sets merge darts of equal score: 12 is one entry although S12, D6 and T4 all make it. It
    // enters the finish set as soon as one of those darts may finish, here D6 under double out.
    for (const BoardDart& d : darts)
    {
        one.insert(points(d, bull));
        if (finishes(out, bull, d.area))
            finish.insert(points(d, bull));
    }
    // The lengths are tried in rising order, so the first hit is the fewest. Trying three darts
    // earlier would give too high a count for scores that need fewer.
    if (finish.count(remaining))
        return 1;
    // Double out with 60 left: a finish of 2 leaves 58 and 4 leaves 56, which no dart scores, then
    // 6 leaves 54, the triple 18, so the answer is 2.
    for (int f : finish)
        if (one.count(remaining - f))
            return 2;
    // The finishing dart is fixed first and the other two are free. Overshooting needs no check,
    // because a zero or negative rest is never in the set.
    for (int f : finish)
        for (int a : one)
            if (one.count(remaining - f - a))
                return 3;
    // Double out with 169 left ends here: the bull leaves 119, but two darts make 120 or 117 and
    // nothing between, and a smaller finish leaves more than 120. A remaining score of 0 ends here
    // too.
    return 0;
}

class HintTest : public testing::Test
{
protected:
    // The tests take the logic from a static getInstance and own no object of it, so the clearing
    // has to happen here after each test.
    void TearDown() override { GameOneLogic::removeAllData(); }

    GameOneLogic* logic() { return GameOneLogic::getInstance(); }

    // "T20 S10 D16" as the table's "3:20 1:10 2:16"; "DB" and "SB" are the inner and the outer bull.
    static std::string areas(const std::string& route)
    {
        std::string out;
        size_t start = 0;
        while (start < route.size())
        {
            size_t end = route.find(' ', start);
            // The last dart has no space after it. Left at npos, end + 1 would wrap to 0 and the
            // loop would start over without end.
            if (end == std::string::npos)
                end = route.size();
            const std::string dart = route.substr(start, end - start);
            std::string area;
            // The bulls must be caught before the first letter is looked at, or "DB" would become
            // "2:B" and "SB" "1:B".
            if (dart == "DB" || dart == "SB")
                area = dart == "DB" ? "4:50" : "5:50";
            else
                area = std::string(dart[0] == 'S' ? "1" : dart[0] == 'D' ? "2" : "3") + ":" + dart.substr(1);
            out += (out.empty() ? "" : " ") + area;
            // Steps over the space. After the last dart this lies one past the size, which ends
            // the loop.
            start = end + 1;
        }
        return out;
    }

    // Writes a route in the same form as areas, so the tests compare two strings and a failure
    // prints both routes. An empty route gives an empty string.
    static std::string text(const std::vector<Hint>& route)
    {
        std::string out;
        for (const Hint& h : route)
            out += (out.empty() ? "" : " ") + std::to_string(h.area) + ":" + std::to_string(h.value);
        return out;
    }
};

TEST_F(HintTest, EveryRouteIsACheckoutOfTheFewestDartsAndNoneIsMissing)
{
    for (const Table& table : kTables)
    {
        SCOPED_TRACE(table.file);
        const std::string json = engine::FileUtils::getInstance()->getStringFromFile(table.file);
        ASSERT_FALSE(json.empty()) << "the build writes every table";
        rapidjson::Document doc;
        doc.Parse(json.c_str());
        // A failed ASSERT leaves the test at once, so the members below are walked only on a
        // parsed object.
        ASSERT_FALSE(doc.HasParseError());
        ASSERT_TRUE(doc.IsObject());

        // Collects the scores that have a route, for the opposite check after the loop: that no
        // score is missing.
        std::set<int> listed;
        for (const auto& member : doc.GetObject())
        {
            const std::string key = member.name.GetString();
            const int remaining = std::stoi(key);
            SCOPED_TRACE("remaining " + key);
            // stoi alone would take "040" or "40x" as 40. Turning the number back into text and
            // comparing rejects both.
            ASSERT_EQ(std::to_string(remaining), key) << "member names are plain decimal scores";
            listed.insert(remaining);
            const rapidjson::Value& entry = member.value;
            ASSERT_TRUE(entry.IsObject());
            ASSERT_TRUE(entry.HasMember("number") && entry["number"].IsInt());
            ASSERT_TRUE(entry.HasMember("hint") && entry["hint"].IsArray());
            const auto route = entry["hint"].GetArray();
            ASSERT_GE(route.Size(), 1u);
            ASSERT_LE(route.Size(), 3u);

            int sum = 0;
            // Overwritten by each dart, so after the loop it holds the area of the finishing dart.
            // The size check above guarantees there is one.
            int lastArea = 0;
            for (const rapidjson::Value& dart : route)
            {
                ASSERT_TRUE(dart.IsObject());
                ASSERT_TRUE(dart.HasMember("area") && dart["area"].IsInt());
                ASSERT_TRUE(dart.HasMember("value") && dart["value"].IsInt());
                const BoardDart d{dart["area"].GetInt(), dart["value"].GetInt()};
                // Only darts the board has: no triple bull, no double 25, no outer bull that is worth
                // nothing more than a single 25 passed off as a double.
                ASSERT_GE(d.area, 1);
                ASSERT_LE(d.area, 5);
                if (d.area <= 3)
                {
                    ASSERT_GE(d.value, 1);
                    ASSERT_LE(d.value, 20);
                }
                else
                {
                    ASSERT_EQ(d.value, 50);
                }
                // Adds the score under this table's bull rule: T20 T20 DB gives 60 + 60 + 50 =
                // 170.
                sum += points(d, table.bull);
                lastArea = d.area;
            }
            EXPECT_EQ(sum, remaining);
            EXPECT_TRUE(finishes(table.out, table.bull, lastArea)) << "ends on area " << lastArea;
            // Being valid is not enough. S10 S10 D20 makes 60 and ends on a double, but two darts
            // can do it under double out, so it would fail here.
            EXPECT_EQ(static_cast<int>(route.Size()), fewestDarts(table.out, table.bull, remaining));
        }
        // Runs past 180, the most that three darts score, so entries that should not exist are
        // noticed as well as missing ones. 0 must have no entry.
        for (int remaining = 0; remaining <= 200; ++remaining)
            EXPECT_EQ(listed.count(remaining) != 0, fewestDarts(table.out, table.bull, remaining) != 0) << remaining;
    }
}

// The routes of published checkout charts where the charts agree, and the routes the rules give
// for the other tables. Among them the routes a first version chose instead of the charts' (72 T20
// D6, 132 T20 T20 D6, 63 T17 D6, 66 T18 D6, 99 T20 S7 D16, 121 T20 T15 D8, 128 T20 T20 D4): valid
// and of the fewest darts, yet not what a player aims for.
TEST_F(HintTest, RoutesAPlayerWouldTake)
{
    struct Case
    {
        int remaining;
        const char* route; // as the charts write it: T20 T16 D12, S10 D16, DB (the bull), SB (25)
    };
    // Double out: the same routes under both bull rules.
    const Case doubleOut[] = {
        {170, "T20 T20 DB"},  {167, "T20 T19 DB"},  {161, "T20 T17 DB"},  {160, "T20 T20 D20"},
        {158, "T20 T20 D19"}, {157, "T20 T19 D20"}, {156, "T20 T20 D18"}, {154, "T20 T18 D20"},
        {152, "T20 T20 D16"}, {151, "T20 T17 D20"}, {149, "T20 T19 D16"}, {148, "T20 T16 D20"},
        {146, "T20 T18 D16"}, {145, "T20 T15 D20"}, {144, "T20 T20 D12"}, {142, "T20 T14 D20"},
        {141, "T20 T19 D12"}, {140, "T20 T20 D10"}, {138, "T20 T18 D12"}, {136, "T20 T20 D8"},
        {134, "T20 T14 D16"}, {133, "T20 T19 D8"},  {132, "T20 T16 D12"}, {131, "T20 T13 D16"},
        {130, "T20 T18 D8"},  {128, "T18 T14 D16"}, {127, "T20 T17 D8"},  {126, "T19 T19 D6"},
        {121, "T20 T11 D14"}, {120, "T20 S20 D20"}, {118, "T20 S18 D20"}, {110, "T20 DB"},
        {100, "T20 D20"},     {99, "T19 S10 D16"},  {98, "T20 D19"},      {97, "T19 D20"},
        {96, "T20 D18"},      {92, "T20 D16"},      {89, "T19 D16"},      {86, "T18 D16"},
        {85, "T15 D20"},      {84, "T20 D12"},      {78, "T18 D12"},      {76, "T20 D8"},
        {74, "T14 D16"},      {73, "T19 D8"},       {72, "T16 D12"},      {71, "T13 D16"},
        {67, "T17 D8"},       {66, "T10 D18"},      {64, "T16 D8"},       {63, "T13 D12"},
        {62, "T10 D16"},      {60, "S20 D20"},      {57, "S17 D20"},      {50, "DB"},
        {48, "S16 D16"},      {42, "S10 D16"},      {40, "D20"},          {39, "S7 D16"},
        {36, "D18"},          {32, "D16"},          {23, "S7 D8"},        {16, "D8"},
        {15, "S7 D4"},        {7, "S3 D2"},         {3, "S1 D1"},         {2, "D1"},
    };
    for (const Case& c : doubleOut)
    {
        // None of these routes uses the outer bull, the one dart whose score differs between the
        // two rules, so the same text must come back for both.
        for (U::Bull_Eye bull : {U::BULL_50_50, U::BULL_25_50})
        {
            // Dart 1 means the whole turn is still to be thrown. The caller owns the returned
            // hint.
            std::unique_ptr<GameOneHint> hint = logic()->getGameHint(U::DOUBLE_OUT, bull, c.remaining, 1);
            EXPECT_EQ(text(hint->getValue()), areas(c.route)) << c.remaining << " bull " << bull;
        }
    }

    // Each case names its own rules, because the same score takes another route under them: 60 is
    // T20 under master out but S20 D20 under double out.
    struct OtherCase
    {
        U::Out_Option out;
        U::Bull_Eye bull;
        int remaining;
        const char* route;
    };
    const OtherCase others[] = {
        {U::MASTER_OUT, U::BULL_50_50, 180, "T20 T20 T20"},
        {U::MASTER_OUT, U::BULL_50_50, 170, "T20 T20 DB"},
        {U::MASTER_OUT, U::BULL_50_50, 141, "T20 T19 D12"},
        {U::MASTER_OUT, U::BULL_50_50, 60, "T20"},
        {U::MASTER_OUT, U::BULL_25_50, 57, "T19"},
        {U::OPEN_OUT, U::BULL_50_50, 170, "T20 T20 DB"},
        {U::OPEN_OUT, U::BULL_25_50, 25, "SB"},
        {U::OPEN_OUT, U::BULL_50_50, 1, "S1"},
    };
    for (const OtherCase& c : others)
    {
        std::unique_ptr<GameOneHint> hint = logic()->getGameHint(c.out, c.bull, c.remaining, 1);
        EXPECT_EQ(text(hint->getValue()), areas(c.route)) << c.remaining << " out " << c.out << " bull " << c.bull;
    }
}

TEST_F(HintTest, AHintIsShownOnlyWhenItsRouteFitsTheDartsLeft)
{
    struct Case
    {
        U::Out_Option out;
        U::Bull_Eye bull;
        int remaining;
        // The dart about to be thrown, 1 to 3, which leaves 4 - dart darts. 100 needs two darts,
        // so it is shown at dart 2 and hidden at dart 3. 0, 4 and 5 are out of range; 0 has to be
        // refused as such, since 4 - 0 would leave room for the route.
        int dart;
        // The expected length of the route, which comes back even when the hint is not shown. It
        // is 0 where there is no route: 169, 0 and 501, and the two bull rules that have no table.
        size_t darts;
        bool shown;
    };
    const Case cases[] = {
        {U::DOUBLE_OUT, U::BULL_50_50, 40, 1, 1, true},   {U::DOUBLE_OUT, U::BULL_50_50, 40, 3, 1, true},
        {U::DOUBLE_OUT, U::BULL_50_50, 40, 4, 1, false},  {U::DOUBLE_OUT, U::BULL_50_50, 40, 5, 1, false},
        {U::DOUBLE_OUT, U::BULL_50_50, 40, 0, 1, false},  {U::DOUBLE_OUT, U::BULL_50_50, 100, 2, 2, true},
        {U::DOUBLE_OUT, U::BULL_50_50, 100, 3, 2, false}, {U::DOUBLE_OUT, U::BULL_50_50, 170, 1, 3, true},
        {U::DOUBLE_OUT, U::BULL_50_50, 170, 2, 3, false}, {U::DOUBLE_OUT, U::BULL_50_50, 169, 1, 0, false},
        {U::DOUBLE_OUT, U::BULL_50_50, 0, 1, 0, false},   {U::DOUBLE_OUT, U::BULL_50_50, 501, 1, 0, false},
        {U::DOUBLE_OUT, U::NO_BULL, 40, 1, 0, false},     {U::DOUBLE_OUT, U::BULL_25_25, 40, 1, 0, false},
        {U::MASTER_OUT, U::BULL_25_50, 60, 3, 1, true},   {U::DOUBLE_OUT, U::BULL_25_50, 60, 3, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.remaining) + " dart " + std::to_string(c.dart));
        std::unique_ptr<GameOneHint> hint = logic()->getGameHint(c.out, c.bull, c.remaining, c.dart);
        // A score without a route still yields a hint object, with an empty list, so callers test
        // the list and not the pointer.
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->getValue().size(), c.darts);
        EXPECT_EQ(hint->IsShow(), c.shown);
    }
}

TEST_F(HintTest, ABadTableGivesNoRouteAndALogLine)
{
    struct Case
    {
        const char* what;
        const char* json;
    };
    // The cases go inward: the whole text, the entry, the list, the fields of a dart, then darts
    // the board lacks. The last one puts a good dart before a bad one, so that a half-read route
    // is not returned.
    const Case cases[] = {
        {"not JSON", "{\"40\": {\"hint\": [ {\"area\": 2, "},
        {"not an object", "[1, 2, 3]"},
        {"an entry that is not an object", "{\"40\": 7}"},
        {"no list of darts", "{\"40\": {\"number\": 1}}"},
        {"a list that is not an array", "{\"40\": {\"number\": 1, \"hint\": {\"area\": 2, \"value\": 20}}}"},
        {"an area that is text", "{\"40\": {\"number\": 1, \"hint\": [{\"area\": \"2\", \"value\": 20}]}}"},
        {"a value that is a float", "{\"40\": {\"number\": 1, \"hint\": [{\"area\": 2, \"value\": 20.5}]}}"},
        {"a missing value", "{\"40\": {\"number\": 1, \"hint\": [{\"area\": 2}]}}"},
        {"a triple bull", "{\"40\": {\"number\": 1, \"hint\": [{\"area\": 3, \"value\": 25}]}}"},
        {"an area off the board", "{\"40\": {\"number\": 1, \"hint\": [{\"area\": 9, \"value\": 20}]}}"},
        {"a bad dart after a good one",
         "{\"40\": {\"number\": 2, \"hint\": [{\"area\": 1, \"value\": 20}, {\"area\": 1, \"value\": null}]}}"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that each case has to produce its own log line.
        darts_test::LogCapture log;
        EXPECT_TRUE(logic()->getHintUseDef(c.json, 40).empty());
        EXPECT_TRUE(log.containsSubstring("<GameOneLogic>"));
    }
    // A table nested a million deep once overflowed the stack.
    const std::string deep = "{\"40\": " + std::string(1000000, '[') + std::string(1000000, ']') + "}";
    darts_test::LogCapture log;
    EXPECT_TRUE(logic()->getHintUseDef(deep, 40).empty());
    // The deep text is complete JSON, so the message must be about the entry: it is an array where
    // an object is expected.
    EXPECT_TRUE(log.containsSubstring("hint 40 is not an object"));
    // The cut falls among the opening brackets and none is closed, so this is deep nesting and
    // broken JSON at once.
    EXPECT_TRUE(logic()->getHintUseDef(deep.substr(0, 500000), 40).empty());
}

TEST_F(HintTest, WhatTheTableFormatAllows)
{
    // Elements that are not objects are passed over; "number" is only logged, whatever it holds.
    const std::string json = "{\"40\": {\"number\": \"one\", \"hint\": [3, {\"area\": 2, \"value\": 20}]},"
                             " \"25\": {\"hint\": [{\"area\": 5, \"value\": 25}]}}";
    // The 3 in the list is skipped and the dart after it is still read, unlike a bad object, which
    // empties the route.
    EXPECT_EQ(text(logic()->getHintUseDef(json, 40)), "2:20");
    // The outer bull may be written with the value 25 as well as the 50 of the built tables, and
    // the value is kept as written. This entry has no "number" at all.
    EXPECT_EQ(text(logic()->getHintUseDef(json, 25)), "5:25");
    EXPECT_TRUE(logic()->getHintUseDef(json, 41).empty());
    EXPECT_TRUE(logic()->getHintUseDef("", 40).empty());
}

TEST_F(HintTest, AMissingTableGivesNoHint)
{
    darts_test::TempWritableDir empty;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // 40 has a one-dart route in the real table, so an empty answer below can only come from the
    // missing file.
    files->setResourceRoot(empty.path());
    std::unique_ptr<GameOneHint> hint = logic()->getGameHint(U::DOUBLE_OUT, U::BULL_50_50, 40, 1);
    // Put back before the checks, so that a failing one cannot leave later tests looking in the
    // temporary directory.
    files->setResourceRoot(DARTS_RESOURCES);
    EXPECT_TRUE(hint->getValue().empty());
    EXPECT_FALSE(hint->IsShow());
}

} // namespace
