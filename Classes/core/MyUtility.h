// Shared helpers of every screen and game: rule options, bull points, rating classes, short texts,
// and the decoding of the board's hit messages.
#pragma once

#include <string>
#include <vector>

namespace engine
{
class Node;
namespace ui
{
class ImageView;
}
} // namespace engine

class MyUtility
{
public:
    enum In_Option
    {
        OPEN_IN = 0,
        DOUBLE_IN = 1,
    };
    enum Out_Option
    {
        OPEN_OUT = 0,
        DOUBLE_OUT = 1,
        MASTER_OUT = 2,
    };
    enum Bull_Eye
    {
        BULL_50_50 = 0,
        BULL_25_50 = 1,
        NO_BULL = 2,
        BULL_25_25 = 3,
    };

    static MyUtility* getInstance();

    // Text keys of the per-player options; a key's position is the option value it stands for.
    std::vector<std::string> inOptionList;
    std::vector<std::string> outOptionList;
    std::vector<std::string> bullEyeList;

    // Points of a bull dart (area 4 inner, 5 outer); any other area comes back unchanged.
    static int getBullEyeScore(int area, Bull_Eye rule);

    // Rating classes 1 to 30.
    static float getPPDRanking(float ppd);
    static float getMPRRanking(float mpr);
    static float getRankingScore(float ppd);
    static std::string getRankingText(float ppd, float mpr);

    // The class badge of a rating into the view: the PPD class, the MPR class, or their mean when both
    // are given. The own-class form uses the own-class badges.
    static void setRankingClassImage(engine::ui::ImageView*& view, float ppd, float mpr);
    static void setMyClassImage(engine::ui::ImageView*& view, float ppd, float mpr);
    // A round player picture: the picture clipped by the round mask.
    static engine::Node* getIconNode(std::string picture);

    // The board error text for the board's error codes, empty for any other code.
    static std::string getErrorMsg(int code);
    // The short text of one dart: "S-20", "D-B", "---".
    static std::string SocreChangeText(int area, int number);
    static std::string getCurrentTime();
    static std::string gbk_2_utf8(std::string text);

    // The kinds of a decoded board message that are not darts.
    static constexpr int kChangeKind = 99;
    static constexpr int kErrorKind = -999;
    static constexpr int kUnknownKind = -99;

    // A board message into (kind, number): (1..3, n) for singles, doubles and triples, (4, 50) inner
    // bull, (5, 50) outer bull, (kChangeKind 99, 0) the change button, (kErrorKind -999, 72) a board
    // error, (kUnknownKind -99, -99) anything else. The bytes are neither kept nor changed. Games read
    // it through BoardEvent::read.
    static std::vector<int> decodeScore(unsigned char* data, int length);
    // A dart as the board can report it: singles, doubles and triples (kinds 1 to 3) of 1 to 20, either
    // bull (kinds 4 and 5) as 50. Test darts outside these are not darts.
    static bool isBoardDart(int kind, int number);
    // The numbers of a test text such as "3%20". Writes a zero over each '%' it consumes, so callers pass
    // a copy of their own.
    static std::vector<int> decodeScore_test(char* text);

private:
    MyUtility();
};
