// Darts typed on the virtual board's keyboard.
#include "render/DartKeys.h"

#include <gtest/gtest.h>

using render::DartKeys;
using Kind = DartKeys::Action::Kind;

namespace
{
// Types each character, Enter for '\n', and lists what was sent: dart names, "CHANGE" or "!" for an error.
std::string typeAll(DartKeys& keys, const std::string& text)
{
    std::string out;
    auto note = [&out](const std::vector<DartKeys::Action>& actions)
    {
        for (const auto& a : actions)
            out += (out.empty() ? "" : " ") + (a.kind == Kind::Dart     ? a.dart
                                               : a.kind == Kind::Change ? std::string("CHANGE")
                                                                        : std::string("!"));
    };
    for (char c : text)
        note(c == '\n' ? keys.enter() : keys.type(c));
    return out;
}
} // namespace

TEST(DartKeysTest, TypedDartsBecomeTheHostsDartNames)
{
    struct Case
    {
        const char* typed;
        const char* sent;
    } cases[] = {
        {"t20", "T20"},
        {"T19", "T19"},
        {"d16", "D16"},
        {"s5", "S5"},
        {"o7", "O7"},
        {"b", "SB"},
        {"db", "DB"},
        {"sb", "SB"},
        {"t3d4", "T3 D4"},       // a digit from 3 up cannot grow: sent at once
        {"t1 ", "T1"},           // a space ends a number that could grow
        {"t2d5", "T2 D5"},       // so does the next kind letter
        {"d1b", "D1 SB"},        // and the bull
        {"\n", "CHANGE"},        // Enter alone is the change button
        {"t2\n", "T2"},          // Enter ends a pending number instead
        {"t10\n", "T10 CHANGE"}, //
        {"x", "!"},
        {"5", "!"},  // a number needs its kind first
        {"t0", "!"}, // no 0 on the board
        {"t25", "!"},
        {"tb", "!"}, // no triple bull
        {"t\n", "!"},
        {"\xC3\xA9", "!"}, // a two-byte character is one unknown key
    };
    for (const Case& c : cases)
    {
        DartKeys keys;
        EXPECT_EQ(typeAll(keys, c.typed), c.sent) << c.typed;
        EXPECT_EQ(keys.typed(), "") << c.typed;
    }
}

TEST(DartKeysTest, ANumberThatCouldGrowIsSentAfterThePause)
{
    DartKeys keys;
    EXPECT_TRUE(keys.type('d').empty());
    EXPECT_TRUE(keys.type('2').empty());
    EXPECT_TRUE(keys.isWaiting());
    EXPECT_TRUE(keys.advance(DartKeys::kPause / 2).empty());
    auto sent = keys.advance(DartKeys::kPause / 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dart, "D2");
    EXPECT_FALSE(keys.isWaiting());
    // A kind letter alone waits for its number as long as it takes; Backspace takes it back.
    keys.type('t');
    EXPECT_TRUE(keys.advance(10).empty());
    keys.backspace();
    EXPECT_EQ(typeAll(keys, "\n"), "CHANGE");
}
