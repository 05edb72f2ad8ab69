// Fitting a text into its box by the engine's estimate: wrapping, shrinking, and a text widget that fits
// only once it has a box of its own.
#include "engine/TextMetrics.h"
#include "support/EngineFixture.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
struct FitCase
{
    const char* what;
    const char* text;
    Size box;
    TextOverflow overflow;
    const char* shown;
    float fontSize;
};
} // namespace

// At font size 10 a narrow character is 6 wide, a wide one 10, and a line 12 high.
TEST(TextFit, WrapsAtSpacesAndWordsAndShrinksToTheBox)
{
    const FitCase cases[] = {
        {"fits as it is", "one two", {100, 20}, TextOverflow::WRAP, "one two", 10},
        {"no fitting asked", "a much longer text", {30, 5}, TextOverflow::NONE, "a much longer text", 10},
        {"shrinks to the width", "ABCDEFGHIJ", {30, 20}, TextOverflow::SHRINK, "ABCDEFGHIJ", 5},
        {"shrinks to the height", "A\nB\nC", {100, 18}, TextOverflow::SHRINK, "A\nB\nC", 5},
        {"never grows", "a", {1000, 1000}, TextOverflow::SHRINK, "a", 10},
        {"breaks at the last space that fits", "one two three", {50, 100}, TextOverflow::WRAP, "one two\nthree", 10},
        {"drops the spaces at a break", "one   two", {20, 100}, TextOverflow::WRAP, "one\ntwo", 10},
        {"breaks a word wider than the box", "abcdefghij", {30, 100}, TextOverflow::WRAP, "abcde\nfghij", 10},
        {"breaks between wide characters", "你好世界", {25, 100}, TextOverflow::WRAP, "你好\n世界", 10},
        {"keeps the text's own line breaks", "ab\ncd ef", {25, 100}, TextOverflow::WRAP, "ab\ncd\nef", 10},
        {"shrinks where the lines are too high",
         "one two three",
         {50, 12},
         TextOverflow::WRAP,
         "one two three",
         50.0f / 7.8f},
    };
    for (const FitCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        TextFit fit = fitText(c.text, 10, c.box, c.overflow);
        EXPECT_EQ(fit.text, c.shown);
        EXPECT_NEAR(fit.fontSize, c.fontSize, 0.01f);
        if (c.overflow != TextOverflow::NONE)
        {
            Size size = estimateTextSize(fit.text, fit.fontSize);
            EXPECT_LE(size.width, c.box.width + 0.01f);
            EXPECT_LE(size.height, c.box.height + 0.01f);
        }
    }
}

TEST(TextFit, AWrappedTextKeepsEveryCharacterButTheSpacesItBrokeAt)
{
    const std::string text = "Guest player with a rather long name 回合 and more words";
    TextFit fit = fitText(text, 44, {400, 160}, TextOverflow::WRAP);
    std::string rejoined;
    for (char c : fit.text)
        rejoined += c == '\n' ? ' ' : c;
    EXPECT_EQ(rejoined, text);
    EXPECT_NE(fit.text.find('\n'), std::string::npos);
}

namespace
{
class TextWidgetFit : public darts_test::EngineTest
{
};
} // namespace

TEST_F(TextWidgetFit, FitsOnlyInABoxOfItsOwn)
{
    auto* text = ui::Text::create("ABCDEFGHIJ", "", 10);
    text->setOverflow(TextOverflow::SHRINK);
    // Following its own size, the text always fits.
    EXPECT_EQ(text->getShownText().fontSize, 10);
    text->setContentSize(Size(30, 20));
    EXPECT_EQ(text->getShownText().fontSize, 5);
    text->setString("ABCDEFGHIJKLMNO");
    EXPECT_NEAR(text->getShownText().fontSize, 30.0f / 9.0f, 0.01f);
    EXPECT_EQ(text->getString(), "ABCDEFGHIJKLMNO");
    text->setOverflow(TextOverflow::WRAP);
    // Two lines of at most 8 characters at 6.25 fill the box's width, as three lines could not.
    EXPECT_EQ(text->getShownText().text, "ABCDEFGH\nIJKLMNO");
    EXPECT_NEAR(text->getShownText().fontSize, 6.25f, 0.01f);
}
