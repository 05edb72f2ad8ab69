// Board hit messages: every field of the board, the change button, board errors, malformed messages and
// the text test channel, and their reading into what the games act on.
#include "core/BoardEvent.h"
#include "core/MyUtility.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// The board's wire format, written out by number: sensor byte, then the bits of inner single, triple,
// outer single and double.
struct NumberRow
{
    int number;
    // Index into the 16-byte message. Each index listed carries two numbers, for example byte 2
    // holds 5 and 20. Byte 5 is missing from the table because the bulls use it.
    int byte;
    // The two numbers of one byte use disjoint masks: 0x20, 0x08, 0x80, 0x01 for one and 0x40,
    // 0x10, 0x04, 0x02 for the other. A single set bit therefore names both the number and the
    // area.
    unsigned char innerSingle, triple, outerSingle, dbl;
};
const NumberRow kByNumber[] = {
    {1, 12, 0x20, 0x08, 0x80, 0x01},  {2, 8, 0x40, 0x10, 0x04, 0x02},  {3, 9, 0x40, 0x10, 0x04, 0x02},
    {4, 11, 0x20, 0x08, 0x80, 0x01},  {5, 2, 0x20, 0x08, 0x80, 0x01},  {6, 10, 0x20, 0x08, 0x80, 0x01},
    {7, 6, 0x40, 0x10, 0x04, 0x02},   {8, 7, 0x40, 0x10, 0x04, 0x02},  {9, 3, 0x20, 0x08, 0x80, 0x01},
    {10, 10, 0x40, 0x10, 0x04, 0x02}, {11, 4, 0x20, 0x08, 0x80, 0x01}, {12, 3, 0x40, 0x10, 0x04, 0x02},
    {13, 11, 0x40, 0x10, 0x04, 0x02}, {14, 4, 0x40, 0x10, 0x04, 0x02}, {15, 8, 0x20, 0x08, 0x80, 0x01},
    {16, 7, 0x20, 0x08, 0x80, 0x01},  {17, 9, 0x20, 0x08, 0x80, 0x01}, {18, 12, 0x40, 0x10, 0x04, 0x02},
    {19, 6, 0x20, 0x08, 0x80, 0x01},  {20, 2, 0x40, 0x10, 0x04, 0x02},
};

// Builds a valid hit with one sensor byte set. The header bytes XOR to 0x04 and 0x05 is folded in
// at the end, so the check byte equals bit ^ 0x01: triple 20 is byte 2 = 0x10 with check 0x11. The
// index must lie between 2 and 14, or the header or the check byte would be overwritten.
Bytes hitMessage(int byte, unsigned char bit)
{
    Bytes m(16, 0);
    m[0] = 0x06;
    m[1] = 0x02;
    m[static_cast<size_t>(byte)] = bit;
    unsigned char check = 0;
    for (int i = 0; i < 15; ++i)
        check ^= m[static_cast<size_t>(i)];
    m[15] = check ^ 0x05;
    return m;
}

Bytes hex(std::initializer_list<int> values)
{
    Bytes m;
    for (int v : values)
        m.push_back(static_cast<unsigned char>(v));
    return m;
}

// Takes the message by value, so the caller's vector stays untouched while data() still yields a
// writable pointer.
std::vector<int> decode(Bytes m)
{
    return MyUtility::decodeScore(m.data(), static_cast<int>(m.size()));
}

struct Expected
{
    Bytes message;
    std::vector<int> result;
    // The part of the log line after "Score is ". It is what tells an outer single from an inner
    // one, since both decode to {1, number}.
    std::string logName;
};

std::vector<Expected> everyBoardMessage()
{
    std::vector<Expected> all;
    for (const NumberRow& r : kByNumber)
    {
        const std::string n = std::to_string(r.number);
        all.push_back({hitMessage(r.byte, r.innerSingle), {1, r.number}, "Score_" + n + "_1"});
        all.push_back({hitMessage(r.byte, r.triple), {3, r.number}, "Score_" + n + "_3"});
        all.push_back({hitMessage(r.byte, r.outerSingle), {1, r.number}, "Score_" + n + "_1_out"});
        all.push_back({hitMessage(r.byte, r.dbl), {2, r.number}, "Score_" + n + "_2"});
    }
    all.push_back({hitMessage(5, 0x10), {4, 50}, "Black_bull"});
    all.push_back({hitMessage(5, 0x40), {5, 50}, "Red_bull"});
    // The change message has four bytes and no check byte, so hitMessage cannot build it.
    all.push_back({hex({0x06, 0x01, 0x02, 0x00}), {99, 0}, "Change_btn"});
    return all;
}

std::vector<int> decodeText(const std::string& text)
{
    // decodeScore_test writes terminators over the separators, so it gets a writable,
    // null-terminated copy instead of the caller's string.
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    return MyUtility::decodeScore_test(copy.data());
}
} // namespace

TEST(DecodeScore, EveryBoardMessageDecodesWithItsLogName)
{
    const std::vector<Expected> all = everyBoardMessage();
    // Twenty numbers with four areas each, two bulls and one change message make 83. Without this
    // check a shortened table would pass unnoticed.
    ASSERT_EQ(all.size(), 83u);
    for (const Expected& e : all)
    {
        darts_test::LogCapture log;
        Bytes message = e.message;
        EXPECT_EQ(MyUtility::decodeScore(message.data(), static_cast<int>(message.size())), e.result) << e.logName;
        EXPECT_EQ(log.lines(), std::vector<std::string>{"Score is " + e.logName});
        EXPECT_EQ(message, e.message) << "the decoder must not change the bytes";
    }
}

TEST(DecodeScore, WorkedExamples)
{
    // The bytes are spelled out instead of coming from hitMessage, so a wrong check rule in that
    // helper cannot hide the same mistake in the decoder. Here 0x06 ^ 0x02 ^ 0x20 = 0x24, and 0x24
    // ^ 0x05 = 0x21.
    EXPECT_EQ(decode(hex({6, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0, 0x21})), (std::vector<int>{1, 1}));
    EXPECT_EQ(decode(hex({6, 2, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x11})), (std::vector<int>{3, 20}));
    // For double 5 the XOR of the first 15 bytes is 0x05, so the check byte comes out as 0x00;
    // zero is a legal check value.
    EXPECT_EQ(decode(hex({6, 2, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00})), (std::vector<int>{2, 5}));
    EXPECT_EQ(decode(hex({6, 2, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x41})), (std::vector<int>{5, 50}));
    EXPECT_EQ(decode(hex({6, 2, 0, 0, 0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x11})), (std::vector<int>{4, 50}));
}

TEST(DecodeScore, BoardErrorWinsWhateverTheOtherBytes)
{
    // Neither the header nor the check byte fits a hit, so bytes 13 and 14 alone must identify the
    // error.
    Bytes anyError(16, 0xAB);
    anyError[13] = 0x65;
    anyError[14] = 0x72;
    // The header and the sensor byte still describe triple 20, yet the marker must decide the
    // result.
    Bytes hitWithMarker = hitMessage(2, 0x10);
    hitWithMarker[13] = 0x65;
    hitWithMarker[14] = 0x72;
    for (const Bytes& m : {anyError, hitWithMarker})
    {
        darts_test::LogCapture log;
        // The expected code is decimal 72, although byte 14 holds 0x72, which is 114 as a plain
        // number.
        EXPECT_EQ(decode(m), (std::vector<int>{-999, 72}));
        EXPECT_TRUE(log.contains("Error~~~~~~~~~~~~~~~~~~~"));
    }
    // The marker counts only in a 16-byte message.
    Bytes longer = anyError;
    longer.push_back(0);
    EXPECT_EQ(decode(longer), (std::vector<int>{-99, -99}));
}

TEST(DecodeScore, AnythingElseIsIgnored)
{
    Bytes badCheck = hitMessage(2, 0x10);
    badCheck[15] ^= 0x01;
    // The helper computes a matching check byte for 0x14, so the second set bit is the sole reason
    // for the rejection.
    Bytes twoBits = hitMessage(2, 0x10 | 0x04);
    Bytes twoBytes = hitMessage(2, 0x10);
    twoBytes[3] = 0x40;
    twoBytes[15] ^= 0x40; // a correct check byte does not make two fields one
    Bytes trailing = hitMessage(2, 0x10);
    trailing.push_back(0x00);
    Bytes shortHit = hitMessage(2, 0x10);
    shortHit.pop_back();
    Bytes changeWithExtra = hex({0x06, 0x01, 0x02, 0x00, 0x00});
    Bytes wrongHeader = hitMessage(2, 0x10);
    // Going from 0x02 to 0x03 flips the lowest bit of the XOR. The check byte is flipped along
    // with it, which leaves the header as the one thing wrong.
    wrongHeader[1] = 0x03;
    wrongHeader[15] ^= 0x01;

    const std::vector<Bytes> ignored = {badCheck,        twoBits,
                                        twoBytes,        trailing,
                                        shortHit,        hex({0x06, 0x01, 0x02}),
                                        changeWithExtra, hex({0x06, 0x01, 0x02, 0x01}),
                                        wrongHeader,     Bytes(16, 0),
                                        Bytes(4, 0)};
    for (const Bytes& m : ignored)
    {
        darts_test::LogCapture log;
        EXPECT_EQ(decode(m), (std::vector<int>{-99, -99})) << m.size() << " bytes";
        EXPECT_EQ(log.lines(), std::vector<std::string>{"Score is null"});
    }

    // Nothing to read at all.
    EXPECT_EQ(MyUtility::decodeScore(nullptr, 0), (std::vector<int>{-99, -99}));
    // A null pointer with a plausible length has to be caught before the first byte is read.
    EXPECT_EQ(MyUtility::decodeScore(nullptr, 16), (std::vector<int>{-99, -99}));
    unsigned char one = 0x06;
    EXPECT_EQ(MyUtility::decodeScore(&one, 0), (std::vector<int>{-99, -99}));
    // A negative length must not be taken for 16, nor turned into a huge unsigned size.
    EXPECT_EQ(MyUtility::decodeScore(&one, -16), (std::vector<int>{-99, -99}));
}

// Every game reads the board through BoardEvent: a message read as the wrong kind, or a dart with the
// wrong area or number, would change the score, the turn or the error state of every game at once.
TEST(DecodeScore, BoardEventsAreWhatTheGamesActOn)
{
    for (Expected e : everyBoardMessage())
    {
        const BoardEvent event = BoardEvent::read(e.message.data(), static_cast<int>(e.message.size()));
        // A change message carries no area or number worth comparing, so the dart checks below are
        // skipped for it.
        if (e.result[0] == MyUtility::kChangeKind)
        {
            EXPECT_EQ(event.kind, BoardEvent::Change) << e.logName;
            continue;
        }
        EXPECT_EQ(event.kind, BoardEvent::Dart) << e.logName;
        EXPECT_EQ(event.area, e.result[0]) << e.logName;
        EXPECT_EQ(event.number, e.result[1]) << e.logName;
    }

    Bytes error(16, 0xAB);
    error[13] = 0x65;
    error[14] = 0x72;
    const BoardEvent failure = BoardEvent::read(error.data(), static_cast<int>(error.size()));
    EXPECT_EQ(failure.kind, BoardEvent::Error);
    EXPECT_EQ(failure.errorCode, 72);

    Bytes badCheck = hitMessage(2, 0x10);
    badCheck[15] ^= 0x01;
    EXPECT_EQ(BoardEvent::read(badCheck.data(), static_cast<int>(badCheck.size())).kind, BoardEvent::None);
    EXPECT_EQ(BoardEvent::read(nullptr, 0).kind, BoardEvent::None);
}

TEST(DecodeScoreTest, TextChannel)
{
    struct Case
    {
        std::string text;
        std::vector<int> numbers;
    };
    // Runs of % count as one separator and leave no empty entries. Each piece is read up to its
    // first non-digit after optional spaces and a sign, so "7x" gives 7 and "abc" gives 0. Values
    // too large for an int are clamped to its limits. The lowest int is written as a subtraction
    // because 2147483648 itself does not fit an int.
    const Case cases[] = {
        {"3%20", {3, 20}},
        {"3%%20", {3, 20}},
        {"%5%", {5}},
        {"abc", {0}},
        {"", {}},
        {"%%%", {}},
        {" 4%  50", {4, 50}},
        {"-999%72", {-999, 72}},
        {"+2%7x", {2, 7}},
        {"1%2%3", {1, 2, 3}},
        {"99999999999%-99999999999", {2147483647, -2147483647 - 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeText(c.text), c.numbers) << '"' << c.text << '"';

    // A long text is read whole; the receivers decide what to do with its length.
    std::string longText;
    for (int i = 0; i < 1000; ++i)
        longText += std::to_string(i % 10) + "%";
    const std::vector<int> numbers = decodeText(longText);
    ASSERT_EQ(numbers.size(), 1000u);
    EXPECT_EQ(numbers[999], 9);
}

TEST(DecodeScoreTest, SplitWritesOverTheSeparators)
{
    char text[] = "3%20";
    EXPECT_EQ(MyUtility::decodeScore_test(text), (std::vector<int>{3, 20}));
    // Five bytes are compared, both terminators included. The literal is split because "\020" in
    // one piece would be a single octal escape.
    EXPECT_EQ(std::memcmp(text,
                          "3\0"
                          "20",
                          5),
              0);
    EXPECT_TRUE(MyUtility::decodeScore_test(nullptr).empty());
}
