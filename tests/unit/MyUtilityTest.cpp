// Shared helpers: option keys, bull points, rating classes and texts, and the dart text.
#include "core/MyUtility.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "ui/ImageView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>

// The lists are compared with their order, so moving an entry fails as well as renaming one. The
// second call must return the same object, not an equal copy.
TEST(MyUtility, OneInstanceWithTheOptionKeys)
{
    MyUtility* u = MyUtility::getInstance();
    EXPECT_EQ(u, MyUtility::getInstance());
    EXPECT_EQ(u->inOptionList, (std::vector<std::string>{"Open", "Double In"}));
    EXPECT_EQ(u->outOptionList, (std::vector<std::string>{"Open", "Double Out", "Master Out"}));
    // 25/25 is handled by every rule but never offered.
    EXPECT_EQ(u->bullEyeList, (std::vector<std::string>{"50/50", "25/50", "No Bull"}));
}

// Areas 4 and 5 are the two bull areas, and only the 25/50 rule tells them apart: 4 gives 50 and 5
// gives 25. Any other area comes back unchanged whatever the rule, as 3 and -1 show, so the caller
// gets its own value back and not 0.
TEST(MyUtility, BullPoints)
{
    struct Case
    {
        int area;
        MyUtility::Bull_Eye rule;
        int points;
    };
    const Case cases[] = {
        {4, MyUtility::BULL_50_50, 50}, {5, MyUtility::BULL_50_50, 50},  {4, MyUtility::BULL_25_50, 50},
        {5, MyUtility::BULL_25_50, 25}, {4, MyUtility::NO_BULL, 0},      {5, MyUtility::NO_BULL, 0},
        {4, MyUtility::BULL_25_25, 25}, {5, MyUtility::BULL_25_25, 25},  {3, MyUtility::BULL_50_50, 3},
        {0, MyUtility::NO_BULL, 0},     {-1, MyUtility::BULL_25_50, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyUtility::getBullEyeScore(c.area, c.rule), c.points) << c.area << " under rule " << c.rule;
}

// One value is sent through both scales, which have very different bounds: 5.75 is class 1 by PPD
// but 29 by MPR. Neither scale keeps rising to the end. PPD 60 is class 30 while 61 falls to 29,
// and MPR 9 is class 30 while 9.5 falls to 29.
TEST(MyUtility, RatingClassBoundaries)
{
    struct Case
    {
        float value;
        float ppdClass;
        float mprClass;
    };
    // The values are floats compared in double precision: 1.1f lies just above the bound 1.1 and 10.65f
    // just below 10.65, which is why they land on different sides.
    const Case cases[] = {
        {0.0f, 1, 1},     {1.05f, 1, 1},   {1.1f, 1, 2},     {1.15f, 1, 2},    {1.2f, 1, 3},     {1.25f, 1, 3},
        {2.0f, 1, 8},     {5.0f, 1, 26},   {5.74f, 1, 28},   {5.75f, 1, 29},   {6.0f, 1, 30},    {9.0f, 1, 30},
        {9.5f, 1, 29},    {10.65f, 1, 29}, {10.66f, 2, 29},  {11.9f, 2, 29},   {12.0f, 3, 29},   {20.75f, 9, 29},
        {20.76f, 10, 29}, {30.0f, 16, 29}, {30.5f, 17, 29},  {34.05f, 19, 29}, {34.06f, 20, 29}, {41.0f, 24, 29},
        {41.5f, 25, 29},  {48.0f, 29, 29}, {48.01f, 30, 29}, {60.0f, 30, 29},  {61.0f, 29, 29},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MyUtility::getPPDRanking(c.value), c.ppdClass) << "PPD " << c.value;
        // Must agree with getPPDRanking for every value, so a change to the bounds of one has to
        // reach the other.
        EXPECT_EQ(MyUtility::getRankingScore(c.value), c.ppdClass) << "PPD " << c.value;
        EXPECT_EQ(MyUtility::getMPRRanking(c.value), c.mprClass) << "MPR " << c.value;
    }
    // Values no caller passes still get a class.
    EXPECT_EQ(MyUtility::getPPDRanking(-3.0f), 1);
    // NaN makes every ordered comparison false, so it passes all the bounds and must still end in
    // class 1.
    EXPECT_EQ(MyUtility::getMPRRanking(std::numeric_limits<float>::quiet_NaN()), 1);
}

// With one rating given, the text is its class as a whole number; with both, it is the mean with
// one decimal. PPD 48.01 is class 30 and MPR 3.3 is class 17, so the text is (30 + 17) / 2 = 23.5.
// A mean that comes out whole keeps its decimal, as in 21.0.
TEST(MyUtility, RatingText)
{
    EXPECT_EQ(MyUtility::getRankingText(30.5f, 0), "17");
    EXPECT_EQ(MyUtility::getRankingText(30.5f, 3.3f), "17.0");
    EXPECT_EQ(MyUtility::getRankingText(41.5f, 3.3f), "21.0");
    EXPECT_EQ(MyUtility::getRankingText(48.01f, 3.3f), "23.5");
    EXPECT_EQ(MyUtility::getRankingText(0, -1), "1");
}

// Areas 1 to 3 put a letter before the number, 4 and 5 give fixed bull texts that ignore it, 0 is
// a single dash and negative areas give three. An area outside these, such as 7, has no letter but
// keeps the dash and number.
TEST(MyUtility, DartText)
{
    struct Case
    {
        int area;
        int number;
        const char* text;
    };
    const Case cases[] = {
        {-99, 0, "---"}, {-1, 1, "---"},  {0, 0, "-"},    {0, 20, "-"},   {1, 20, "S-20"},
        {2, 5, "D-5"},   {3, 19, "T-19"}, {4, 50, "D-B"}, {5, 50, "S-B"}, {7, 3, "-3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MyUtility::SocreChangeText(c.area, c.number), c.text) << c.area << "," << c.number;
}

TEST(MyUtility, SmallHelpers)
{
    EXPECT_EQ(MyUtility::gbk_2_utf8("abc 日本"), "abc 日本");
    // The clock cannot be predicted, so only the layout of the text is checked.
    EXPECT_TRUE(std::regex_match(MyUtility::getCurrentTime(), std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})")));
    EXPECT_EQ(MyUtility::getErrorMsg(0), "");
    EXPECT_EQ(MyUtility::getErrorMsg(73), "");
}

TEST(MyUtilityPictures, ClassBadgeIsThePpdClassTheMprClassOrTheirMean)
{
    engine::Director::reset();
    struct Case
    {
        float ppd, mpr;
        const char* badge;
    };
    // With both ratings the badge is the mean of the classes: 41.5 is class 25 and 3.3 is class
    // 17, hence 21.png. With one rating at zero the other decides alone, and with none the badge
    // is 01.png.
    for (Case c : {Case{0, 0, "Res/online/Class/01.png"}, Case{41.5f, 3.3f, "Res/online/Class/21.png"},
                   Case{30.5f, 0, "Res/online/Class/17.png"}, Case{0, 9.5f, "Res/online/Class/29.png"}})
    {
        engine::RefPtr<engine::ui::ImageView> view(engine::ui::ImageView::create());
        engine::ui::ImageView* raw = view.get();
        MyUtility::setRankingClassImage(raw, c.ppd, c.mpr);
        EXPECT_EQ(view->getDescriptionTexture(), c.badge) << c.ppd << " " << c.mpr;
    }
    engine::RefPtr<engine::ui::ImageView> mine(engine::ui::ImageView::create());
    engine::ui::ImageView* raw = mine.get();
    MyUtility::setMyClassImage(raw, 41.5f, 3.3f);
    EXPECT_EQ(mine->getDescriptionTexture(), "Res/online/MyClass/21.png");
    engine::ui::ImageView* none = nullptr;
    MyUtility::setRankingClassImage(none, 10, 1); // no view: nothing to do
}

TEST(MyUtilityPictures, IconNodeIsThePictureClippedByTheRoundMask)
{
    engine::Director::reset();
    engine::RefPtr<engine::Node> node(MyUtility::getIconNode("Res/selectplayer/VarorOzer_red_men.png"));
    auto* clip = dynamic_cast<engine::ClippingNode*>(node.get());
    // The cast gives null if the node is of another kind, so the checks below depend on this one
    // being fatal.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getAlphaThreshold(), 0);
    EXPECT_EQ(clip->getStencil()->getDescriptionTexture(), "Res/selectplayer/icon_mask.png");
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    EXPECT_EQ(clip->getChildren().front()->getDescriptionTexture(), "Res/selectplayer/VarorOzer_red_men.png");
}

// Kind and number must fit together. A bull counts only with 50, so 4 with 25 is refused although
// 25 is a bull value elsewhere, and a known kind does not help a number off the board, such as 3
// with 99 or 2 with 0.
TEST(MyUtilityDarts, OnlyDartsTheBoardCanReportAreDarts)
{
    struct Case
    {
        int kind, number;
        bool dart;
    };
    for (Case c : {Case{1, 1, true}, Case{3, 20, true}, Case{4, 50, true}, Case{5, 50, true}, Case{3, 99, false},
                   Case{4, 25, false}, Case{7, 20, false}, Case{99, 0, false}, Case{-999, 72, false}, Case{0, 0, false},
                   Case{2, 0, false}})
        EXPECT_EQ(MyUtility::isBoardDart(c.kind, c.number), c.dart) << c.kind << "%" << c.number;
}
