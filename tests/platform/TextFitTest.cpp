// Texts laid out and fitted by their real fonts: the bidirectional order, shaping, the fallback fonts, the
// grapheme-cluster cuts of typed names, and wrapping and shrinking into a box, with the widths the window
// draws with.
#include "engine/TextMetrics.h"
#include "engine/TextShaper.h"
#include "support/EngineFixture.h"
#include "ui/EditBox.h"
#include "ui/Text.h"
#include "ui/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace
{
// The width of a text in the default font at size 1.
float em(const std::string& text)
{
    return measureText(text, "", 1).width;
}

float lineHeight()
{
    return measureText("A", "", 1).height;
}

std::vector<uint32_t> glyphsOf(const std::string& text)
{
    std::vector<uint32_t> glyphs;
    for (const ShapedLine& line : TextShaper::getInstance().shape(text, "")->lines)
        for (const ShapedGlyph& g : line.glyphs)
            glyphs.push_back(g.glyph);
    return glyphs;
}

uint32_t glyphOf(const std::string& letter)
{
    std::vector<uint32_t> glyphs = glyphsOf(letter);
    return glyphs.size() == 1 ? glyphs[0] : 0;
}

struct FitCase
{
    const char* what;
    const char* text;
    Size box;
    TextOverflow overflow;
    const char* shown;
};
} // namespace

// Guards the reversed right-to-left names: Hebrew and Arabic are laid out right to left, inside a left-to-right
// line too, and Arabic letters take their joined forms.
TEST(TextLayout, RightToLeftTextsReadAsTypedAndArabicJoins)
{
    const std::vector<uint32_t> hebrew = glyphsOf("שלום");
    ASSERT_EQ(hebrew.size(), 4u);
    EXPECT_EQ(hebrew.front(), glyphOf("ם")) << "the last letter is drawn leftmost";
    EXPECT_EQ(hebrew.back(), glyphOf("ש"));
    // A Latin name then a Hebrew one: the Latin stays first (left), the Hebrew word is reversed after it.
    const std::vector<uint32_t> mixed = glyphsOf("Anna דן");
    ASSERT_EQ(mixed.size(), 7u);
    EXPECT_EQ(mixed[0], glyphOf("A"));
    EXPECT_EQ(mixed[5], glyphOf("ן"));
    EXPECT_EQ(mixed[6], glyphOf("ד"));
    // The Arabic word's first letter (drawn rightmost) joins the next one: not its lone form.
    const std::vector<uint32_t> arabic = glyphsOf("سلام");
    ASSERT_FALSE(arabic.empty());
    EXPECT_NE(arabic.back(), glyphOf("س"));
    EXPECT_GT(em("سلام"), 0);
}

// Guards the empty boxes: an emoji is drawn from the colour emoji font, a family of joined emoji as one glyph,
// Chinese from the CJK font, and the rest from the text's own font.
TEST(TextLayout, EachClusterComesFromTheFirstFontThatHasIt)
{
    TextShaper& shaper = TextShaper::getInstance();
    auto facesOf = [&](const std::string& text)
    {
        std::vector<std::string> faces;
        for (const ShapedGlyph& g : shaper.shape(text, "")->lines.at(0).glyphs)
            faces.push_back(shaper.facePath(g.face));
        return faces;
    };
    const std::string plain = TextShaper::defaultFontPath(), emoji = TextShaper::emojiFontPath(),
                      cjk = TextShaper::cjkFontPath();
    EXPECT_EQ(facesOf("A😀"), (std::vector<std::string>{plain, emoji}));
    EXPECT_EQ(facesOf("👨‍👩‍👧"), std::vector<std::string>{emoji});
    EXPECT_EQ(facesOf("你A"), (std::vector<std::string>{cjk, plain}));
    const ShapedGlyph& smile = shaper.shape("😀", "")->lines.at(0).glyphs.at(0);
    EXPECT_TRUE(shaper.faceIsColour(smile.face));
    EXPECT_NE(smile.glyph, 0u) << "no missing-glyph box";
}

// Measures are the font's, linear in the size (so fitting is exact), and a line break starts a new line.
TEST(TextLayout, MeasuresScaleWithTheSizeAndCountLines)
{
    Size ten = measureText("Darts 501", "", 10), twenty = measureText("Darts 501", "", 20);
    EXPECT_NEAR(twenty.width, 2 * ten.width, 1e-3f);
    EXPECT_NEAR(twenty.height, 2 * ten.height, 1e-3f);
    EXPECT_GT(em("WWW"), em("iii")) << "proportional widths, not a width a character";
    EXPECT_NEAR(measureText("a\nb", "", 10).height, 2 * measureText("a", "", 10).height, 1e-3f);
    EXPECT_EQ(measureText("", "", 10).width, 0);
    // A font name that is no file of ours measures in the default font.
    EXPECT_EQ(measureText("ROUND", "Res/fonts/none.ttf", 10).width, measureText("ROUND", "", 10).width);
}

// Guards the half emoji and the dangling joiner: a name cut to its character limit ends between two clusters,
// and a backspace takes a whole cluster.
TEST(TextLayout, CutsFallBetweenGraphemeClusters)
{
    const std::string family = "👨‍👩‍👧"; // five code points
    const struct
    {
        std::string text;
        size_t count;
        std::string kept;
    } cuts[] = {
        {"Anna" + family, 6, "Anna"},
        {"Anna" + family, 9, "Anna" + family},
        {"🇯🇵🇯🇵", 3, "🇯🇵"},
        {"e\u0301e\u0301", 3, "e\u0301"},
        {"Karumpel", 4, "Karu"},
    };
    for (const auto& cut : cuts)
    {
        SCOPED_TRACE(cut.text);
        EXPECT_EQ(utf8Prefix(cut.text, cut.count), cut.kept);
    }
    EXPECT_EQ(utf8DropLastCluster("Anna" + family), "Anna");
    EXPECT_EQ(utf8DropLastCluster("Ann"), "An");
    EXPECT_EQ(utf8DropLastCluster(""), "");
}

namespace
{
class TypedNames : public darts_test::EngineTest
{
};
} // namespace

// The name fields' 20-character limit counts code points and keeps clusters whole; backspace takes a cluster.
TEST_F(TypedNames, TheLimitAndTheBackspaceKeepClustersWhole)
{
    auto* field = ui::TextField::create("", "", 20);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(20);
    field->insertText("ABCDEFGHIJKLMNOP👨‍👩‍👧");
    EXPECT_EQ(field->getString(), "ABCDEFGHIJKLMNOP") << "the family would pass the limit";
    field->insertText("😀");
    EXPECT_EQ(field->getString(), "ABCDEFGHIJKLMNOP😀");
    field->setString("A👍🏽");
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "A");
    auto* box = ui::EditBox::create(Size(300, 60), "");
    box->setMaxLength(20);
    box->insertText("ABCDEFGHIJKLMNOPQRS🇯🇵");
    EXPECT_EQ(box->getText(), "ABCDEFGHIJKLMNOPQRS");
}

TEST(TextFit, WrapsAtSpacesAndWordsAndShrinksToTheBox)
{
    const float h = 10 * lineHeight();
    const FitCase cases[] = {
        {"fits as it is", "one two", {10 * em("one two") + 1, h + 1}, TextOverflow::WRAP, "one two"},
        {"no fitting asked", "a much longer text", {30, 5}, TextOverflow::NONE, "a much longer text"},
        {"shrinks to the width", "ABCDEFGHIJ", {30, 20}, TextOverflow::SHRINK, "ABCDEFGHIJ"},
        {"shrinks to the height", "A\nB\nC", {100, 18}, TextOverflow::SHRINK, "A\nB\nC"},
        {"never grows", "a", {1000, 1000}, TextOverflow::SHRINK, "a"},
        {"breaks at the last space that fits",
         "one two three",
         {10 * em("one two") + 0.5f, 5 * h},
         TextOverflow::WRAP,
         "one two\nthree"},
        {"drops the spaces at a break", "one   two", {10 * em("one") + 0.5f, 5 * h}, TextOverflow::WRAP, "one\ntwo"},
        {"breaks a word wider than the box",
         "abcdefghij",
         {10 * em("abcde") + 0.5f, 5 * h},
         TextOverflow::WRAP,
         "abcde\nfghij"},
        {"breaks between wide characters",
         "你好世界",
         {10 * em("你好") + 0.5f, 5 * h},
         TextOverflow::WRAP,
         "你好\n世界"},
        {"never breaks inside a cluster",
         "ab👨‍👩‍👧",
         {10 * em("ab") + 0.5f, 5 * h},
         TextOverflow::WRAP,
         "ab\n👨‍👩‍👧"},
        {"keeps the text's own line breaks",
         "ab\ncd ef",
         {10 * std::max(em("ab"), em("cd")) + 0.5f, 5 * h},
         TextOverflow::WRAP,
         "ab\ncd\nef"},
        {"shrinks where the lines are too high", "one two three", {50, 12}, TextOverflow::WRAP, nullptr},
    };
    for (const FitCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        TextFit fit = fitText(c.text, "", 10, c.box, c.overflow);
        if (c.shown)
        {
            EXPECT_EQ(fit.text, c.shown);
        }
        if (c.overflow == TextOverflow::NONE)
        {
            EXPECT_EQ(fit.fontSize, 10);
            continue;
        }
        Size size = measureText(fit.text, "", fit.fontSize);
        EXPECT_LE(size.width, c.box.width + 0.01f);
        EXPECT_LE(size.height, c.box.height + 0.01f);
        EXPECT_LE(fit.fontSize, 10);
        // Shrinking goes no further than the box asks: one side is filled.
        if (c.overflow == TextOverflow::SHRINK && fit.fontSize < 10)
        {
            EXPECT_TRUE(std::abs(size.width - c.box.width) < 0.01f || std::abs(size.height - c.box.height) < 0.01f);
        }
    }
    // The lines too high for the box at 10 shrink until they fit, and not much further.
    TextFit high = fitText("one two three", "", 10, {50, 12}, TextOverflow::WRAP);
    EXPECT_LT(high.fontSize, 10);
    TextFit bigger = fitText("one two three", "", high.fontSize * 1.05f, {50, 12}, TextOverflow::WRAP);
    EXPECT_LT(bigger.fontSize, high.fontSize * 1.05f);
}

TEST(TextFit, AWrappedTextKeepsEveryCharacterButTheSpacesItBrokeAt)
{
    const std::string text = "Guest player with a rather long name 回合 and more words";
    TextFit fit = fitText(text, "", 44, {400, 160}, TextOverflow::WRAP);
    // A line may also break between the two Chinese characters, where no space was.
    auto letters = [](const std::string& s)
    {
        std::string kept;
        for (char c : s)
            if (c != ' ' && c != '\n')
                kept += c;
        return kept;
    };
    EXPECT_EQ(letters(fit.text), letters(text));
    EXPECT_EQ(std::count(fit.text.begin(), fit.text.end(), ' ') + std::count(fit.text.begin(), fit.text.end(), '\n'),
              std::count(text.begin(), text.end(), ' ') + (fit.text.find("回\n合") != std::string::npos ? 1 : 0));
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
    EXPECT_EQ(text->getContentSize().width, measureText("ABCDEFGHIJ", "", 10).width);
    text->setContentSize(Size(30, 20));
    EXPECT_NEAR(text->getShownText().fontSize, 30 / em("ABCDEFGHIJ"), 0.01f);
    text->setString("ABCDEFGHIJKLMNO");
    EXPECT_NEAR(text->getShownText().fontSize, 30 / em("ABCDEFGHIJKLMNO"), 0.01f);
    EXPECT_EQ(text->getString(), "ABCDEFGHIJKLMNO");
    text->setOverflow(TextOverflow::WRAP);
    // Wrapped, the text needs less shrinking than on one line.
    EXPECT_NE(text->getShownText().text.find('\n'), std::string::npos);
    EXPECT_GT(text->getShownText().fontSize, 30 / em("ABCDEFGHIJKLMNO"));
}
