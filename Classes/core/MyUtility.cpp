// Shared helpers: option keys, bull points, rating classes, texts, and the board message decoder.
#include "core/MyUtility.h"

#include "core/Language.h"
#include "core/MyResources.h"
#include "engine/ClippingNode.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/ImageView.h"

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{
// A hit message is 16 bytes with a check byte at the end; the change button sends four bytes and
// no check byte.
constexpr int kHitLength = 16;
constexpr int kChangeLength = 4;
// Twenty numbers with four rings each, two bulls and one change button: 20 * 4 + 2 + 1 = 83.
// patterns() fills the table by a running index, so this count must grow with each message added
// there.
constexpr int kPatternCount = 83;
// The error code that the board's error message stands for.
constexpr int kBoardErrorCode = 72;

// One fixed board message and what it means.
struct BoardPattern
{
    // Bytes a message does not set stay zero, and a hit must match on those zeros as well. For the
    // change button only the first four are compared.
    unsigned char bytes[kHitLength] = {};
    int length = 0;
    int kind = 0;
    int number = 0;
    std::string name;
};

// Every byte of the sensor field serves two neighbouring numbers, each with its four rings in fixed bits.
struct SensorByte
{
    // Index of the byte within the message, not its value; the two numbers after it are board
    // numbers.
    int byte;
    int first;
    int second;
};
// Each number from 1 to 20 stands in exactly one row, which patterns() relies on to fill 80
// entries. Byte 5 has no row because it carries the bulls.
constexpr std::array<SensorByte, 10> kSensorBytes{{
    {2, 20, 5},
    {3, 12, 9},
    {4, 14, 11},
    {6, 7, 19},
    {7, 8, 16},
    {8, 2, 15},
    {9, 3, 17},
    {10, 10, 6},
    {11, 13, 4},
    {12, 18, 1},
}};
// Bits per ring, in the order inner single, triple, outer single, double.
constexpr std::array<unsigned char, 4> kFirstBits{0x40, 0x10, 0x04, 0x02};
// Together with the first set these use all eight bits once, so a single set bit tells both the
// number and the ring.
constexpr std::array<unsigned char, 4> kSecondBits{0x20, 0x08, 0x80, 0x01};
// Both single rings are kind 1 and score alike; only the name written to the log tells inner from
// outer.
constexpr std::array<int, 4> kRingKinds{1, 3, 1, 2};
constexpr std::array<const char*, 4> kRingSuffixes{"_1", "_3", "_1_out", "_2"};
constexpr int kBullByte = 5;

// Builds the full message for one lit sensor bit. Triple 20 is byte 2 with bit 0x10: the XOR of
// 0x06, 0x02 and 0x10 is 0x14, and XOR 0x05 makes the last byte 0x11.
BoardPattern hitPattern(int byte, unsigned char bit, int kind, int number, std::string name)
{
    BoardPattern p;
    p.length = kHitLength;
    p.bytes[0] = 0x06;
    p.bytes[1] = 0x02;
    p.bytes[byte] = bit;
    unsigned char check = 0;
    // The check byte itself stays out of the sum, so the sensor bit has to be set before this
    // loop.
    for (int i = 0; i < kHitLength - 1; ++i)
        check ^= p.bytes[i];
    p.bytes[kHitLength - 1] = check ^ 0x05;
    p.kind = kind;
    p.number = number;
    p.name = std::move(name);
    return p;
}

// The 83 messages in the order they are tried: each number's four rings, the two bulls, the change button.
const std::array<BoardPattern, kPatternCount>& patterns()
{
    // Built on the first call and shared by later ones, so decoding a dart costs only comparisons.
    static const std::array<BoardPattern, kPatternCount> table = []
    {
        std::array<BoardPattern, kPatternCount> t;
        size_t next = 0;
        for (int n = 1; n <= 20; ++n)
        {
            for (const SensorByte& s : kSensorBytes)
            {
                // One row passes for each number, so the index moves on by four per number and
                // stands at 80 after the loop.
                if (s.first != n && s.second != n)
                    continue;
                const auto& bits = s.first == n ? kFirstBits : kSecondBits;
                for (size_t ring = 0; ring < 4; ++ring)
                    t[next++] = hitPattern(s.byte, bits[ring], kRingKinds[ring], n,
                                           "Score_" + std::to_string(n) + kRingSuffixes[ring]);
            }
        }
        // Both bulls carry 50 as their number; what they are worth under a player's rule comes
        // from getBullEyeScore, not from here.
        t[next++] = hitPattern(kBullByte, 0x10, 4, 50, "Black_bull");
        t[next++] = hitPattern(kBullByte, 0x40, 5, 50, "Red_bull");
        BoardPattern change;
        change.length = kChangeLength;
        change.bytes[0] = 0x06;
        change.bytes[1] = 0x01;
        change.bytes[2] = 0x02;
        change.bytes[3] = 0x00;
        change.kind = MyUtility::kChangeKind;
        change.number = 0;
        change.name = "Change_btn";
        t[next++] = change;
        return t;
    }();
    return table;
}

// Reads a piece of a test text as atoi would, but saturating instead of overflowing.
int readDecimal(const char* piece)
{
    // Reading stops at the first character that is no digit, so "12x" gives 12 and a piece without
    // digits gives 0.
    long value = std::strtol(piece, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The bounds are exclusive: a PPD of exactly 41 is not above the bound of class 25 and gives class
// 24. The rows must stay in falling order, because the first match wins.
struct RatingRow
{
    float rating;
    double ppdBound;
    double mprBound;
};
// Classes 29 down to 2: the first bound the value is above gives the class.
constexpr std::array<RatingRow, 28> kRatingRows{{
    {29, 46.6, 5.74},  {28, 45.2, 5.48},  {27, 43.8, 5.22}, {26, 42.4, 4.96},  {25, 41, 4.7},     {24, 39.6, 4.49},
    {23, 38.2, 4.28},  {22, 36.8, 4.07},  {21, 35.4, 3.86}, {20, 34.05, 3.71}, {19, 32.7, 3.56},  {18, 31.35, 3.41},
    {17, 30, 3.26},    {16, 28.65, 3.11}, {15, 27.3, 2.96}, {14, 25.95, 2.81}, {13, 24.65, 2.66}, {12, 23.35, 2.51},
    {11, 22.05, 2.36}, {10, 20.75, 2.21}, {9, 19.45, 2.06}, {8, 18.15, 1.91},  {7, 16.9, 1.76},   {6, 15.65, 1.61},
    {5, 14.4, 1.46},   {4, 13.15, 1.31},  {3, 11.9, 1.2},   {2, 10.65, 1.1},
}};
} // namespace

MyUtility::MyUtility()
    : inOptionList{"Open", "Double In"}, outOptionList{"Open", "Double Out", "Master Out"}, bullEyeList{"50/50",
                                                                                                        "25/50",
                                                                                                        "No Bull"}
{
}

MyUtility* MyUtility::getInstance()
{
    // Allocated once and not deleted, so the option lists stay valid until the program ends.
    static MyUtility* instance = new MyUtility();
    return instance;
}

int MyUtility::getBullEyeScore(int area, Bull_Eye rule)
{
    // The area comes back, not a score, so a caller wanting points must sort out the other areas
    // first, as Player::calculate does.
    if (area != 4 && area != 5)
        return area;
    const bool inner = area == 4;
    switch (rule)
    {
    case BULL_25_50:
        return inner ? 50 : 25;
    case NO_BULL:
        return 0;
    case BULL_25_25:
        return 25;
    case BULL_50_50:
    default:
        return 50;
    }
}

float MyUtility::getPPDRanking(float ppd)
{
    const double v = ppd;
    // 60 is a triple 20 with every dart. The lower end is exclusive: 48 itself goes on to the
    // table and gives 29.
    if (v > 48 && v <= 60)
        return 30;
    for (const RatingRow& row : kRatingRows)
    {
        if (v > row.ppdBound)
            return row.rating;
    }
    // Class 1 is also the answer for a value below 0 or not a number: no caller passes one, and the
    // lowest class is the one that claims nothing.
    return 1;
}

float MyUtility::getMPRRanking(float mpr)
{
    const double v = mpr;
    // Here the lower end belongs to the top class, so 6 gives 30; 9 marks are three triples in a
    // turn.
    if (v >= 6 && v <= 9)
        return 30;
    for (const RatingRow& row : kRatingRows)
    {
        if (v > row.mprBound)
            return row.rating;
    }
    return 1;
}

float MyUtility::getRankingScore(float ppd)
{
    return getPPDRanking(ppd);
}

std::string MyUtility::getRankingText(float ppd, float mpr)
{
    // A PPD of 25 is class 13 and an MPR of 2 is class 8, so the text is "10.5"; with an MPR of 0
    // it is "13".
    const float ppdClass = getPPDRanking(ppd);
    const float mprClass = getMPRRanking(mpr);
    char text[32];
    if (mpr <= 0)
        std::snprintf(text, sizeof text, "%.0f", ppdClass);
    else
        std::snprintf(text, sizeof text, "%.1f", (ppdClass + mprClass) / 2);
    return text;
}

namespace
{
// The class a badge shows: the PPD class alone, the MPR class alone, or the mean of both.
float badgeClass(float ppd, float mpr)
{
    // Zero means that this rating is not given. With both at zero the PPD branch answers, with
    // class 1. A mean may end in a half, which the badge path cuts off: 10.5 shows badge 10.
    if (mpr == 0)
        return MyUtility::getPPDRanking(ppd);
    if (ppd == 0)
        return MyUtility::getMPRRanking(mpr);
    return (MyUtility::getPPDRanking(ppd) + MyUtility::getMPRRanking(mpr)) / 2;
}
} // namespace

void MyUtility::setRankingClassImage(engine::ui::ImageView*& view, float ppd, float mpr)
{
    if (view)
        view->loadTexture(MyResources::getRankingClassImage(badgeClass(ppd, mpr)));
}

void MyUtility::setMyClassImage(engine::ui::ImageView*& view, float ppd, float mpr)
{
    if (view)
        view->loadTexture(MyResources::getMyClassImage(badgeClass(ppd, mpr)));
}

engine::Node* MyUtility::getIconNode(std::string picture)
{
    auto* clip = engine::ClippingNode::create(engine::Sprite::create("Res/selectplayer/icon_mask.png"));
    clip->setAlphaThreshold(0);
    clip->addChild(engine::Sprite::create(picture));
    return clip;
}

bool MyUtility::isBoardDart(int kind, int number)
{
    // The number must fit the kind: (3, 20) and (4, 50) pass, while (4, 25) and any kind of 0 or
    // below do not.
    if (kind >= 1 && kind <= 3)
        return number >= 1 && number <= 20;
    if (kind == 4 || kind == 5)
        return number == 50;
    return false;
}

std::string MyUtility::getErrorMsg(int code)
{
    // 72 is the code decodeScore returns along with kErrorKind.
    if (code == 72 || code == 1000)
        return Language::getStringByKey("error_board");
    return "";
}

std::string MyUtility::SocreChangeText(int area, int number)
{
    const char* prefix = nullptr;
    switch (area)
    {
    case 0:
        return "-";
    case 1:
        prefix = "S";
        break;
    case 2:
        prefix = "D";
        break;
    case 3:
        prefix = "T";
        break;
    case 4:
        return "D-B";
    case 5:
        return "S-B";
    default:
        // Player uses negative areas for darts not thrown (-99) and voided (-1); neither has a
        // number to show.
        if (area < 0)
            return "---";
        prefix = "";
        break;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%s-%d", prefix, number);
    return text;
}

std::string MyUtility::getCurrentTime()
{
    std::time_t now = engine::Clock::now();
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %X", &local);
    return text;
}

std::string MyUtility::gbk_2_utf8(std::string text)
{
    return text;
}

std::vector<int> MyUtility::decodeScore(unsigned char* data, int length)
{
    if (data == nullptr || length <= 0)
    {
        engine::log("Score is null");
        return {kUnknownKind, kUnknownKind};
    }
    // Tested before the table and on these two bytes alone. No dart can be mistaken for it, since
    // hit patterns use sensor bytes 2 to 12 and keep 13 and 14 at zero.
    if (length == kHitLength && data[13] == 0x65 && data[14] == 0x72)
    {
        engine::log("Error~~~~~~~~~~~~~~~~~~~");
        return {kErrorKind, kBoardErrorCode};
    }
    const bool hitLength = length == kHitLength;
    for (const BoardPattern& p : patterns())
    {
        // This also guards the comparison below: only a length of 16 or 4 gets past it, so no byte
        // beyond the caller's data is read.
        if (p.length != length)
            continue;
        // Fixed sizes let the compiler compare inline: this runs for every dart.
        const bool same =
            hitLength ? std::memcmp(p.bytes, data, kHitLength) == 0 : std::memcmp(p.bytes, data, kChangeLength) == 0;
        if (same)
        {
            engine::log("Score is %s", p.name.c_str());
            return {p.kind, p.number};
        }
    }
    // Reached by a wrong check byte, by two sensor bits lit at once, or by any length other than 4
    // and 16.
    engine::log("Score is null");
    return {kUnknownKind, kUnknownKind};
}

std::vector<int> MyUtility::decodeScore_test(char* text)
{
    std::vector<int> numbers;
    if (text == nullptr)
        return numbers;
    // For "3%20" the '%' becomes a zero, "3" is read, the next piece starts behind it, and the end
    // of the text yields 20.
    char* piece = text;
    for (char* p = text;; ++p)
    {
        // Noted before the '%' is overwritten; afterwards a separator would look like the end of
        // the text.
        const bool end = *p == '\0';
        if (end || *p == '%')
        {
            if (!end)
                *p = '\0';
            // Empty pieces add nothing: "3%%20" still gives two numbers and an empty text gives
            // none, so callers must check the size before indexing.
            if (p != piece)
                numbers.push_back(readDecimal(piece));
            if (end)
                break;
            piece = p + 1;
        }
    }
    return numbers;
}
