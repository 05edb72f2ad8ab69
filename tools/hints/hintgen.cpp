// Computes the six checkout hint tables (one per out rule under the bull rules 50/50 and 25/50) and
// writes them as JSON into the given directory.
//
// For every remaining score the table holds the route a darts player would take:
//   1. the fewest darts that can finish;
//   2. among those, the lowest cost. A route's cost scores it by rules a player follows (weights
//      below): the finishing double (D20 and D16 first, then D12, D18, D8, D10; D6, D4, D2 and the
//      odd doubles last; the bull only as a last resort); the set-up darts (T20, then T19 and T18,
//      then T17 and T16 ...; singles are easy, doubles and the bull are not set-ups); in a
//      three-dart finish a set-up that still leaves a finish when it lands beside its target; staying
//      on the 20 after a T20; and a three-dart finish that starts at T20 unless there is a reason;
//   3. on equal cost, the route whose darts score most first (T20 before T18, S10 before S2);
//   4. then a fixed order of the darts, so that the tables never change between builds.
// Scores that no route of three darts finishes have no member.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace
{

enum Area
{
    Single = 1,
    Double = 2,
    Triple = 3,
    InnerBull = 4,
    OuterBull = 5,
};

enum class OutRule
{
    Open,
    DoubleOut,
    MasterOut,
};

enum class BullRule
{
    Bull50_50,
    Bull25_50,
};

struct Dart
{
    int area;
    int value; // the board number; 50 for either bull, as the board reports them
    int points;
};

// A route's cost is the sum of what each dart asks of the player; lower is better. The numbers are
// weights of the rules below, on one scale.

// Finishing on each double, by number (index 0 unused). D20 and D16 are the doubles players aim
// for; then D12, D18 and D8, then D10, then D14; D6, D4 and D2 are small targets at the edge of
// their segments, and an odd double leaves an odd score if it lands in its single.
constexpr std::array<int, 21> kDoubleFinish{99, 18, 12, 18, 10, 18, 12, 18, 4,  18, 6,
                                            18, 4,  18, 8,  18, 0,  18, 4,  18, 0};
// A treble as a set-up dart, by number: T20 is the scoring bed, T19 and T18 its usual switches,
// then T17 and T16, then the trebles the charts set up with (T15, T13, T10, T14), then T11 and T12;
// the low trebles last.
constexpr std::array<int, 21> kTreble{99, 12, 12, 12, 12, 12, 12, 12, 12, 12, 6, 8, 10, 6, 7, 6, 4, 4, 2, 2, 0};
// A single is an easy set-up; a double is a narrow target no set-up needs; the bull is the last
// resort, whether it sets up or finishes; the outer bull is a fair target.
constexpr int kSingleSetUp = 2;
constexpr int kDoubleSetUp = 18;
constexpr int kBull = 22;
constexpr int kOuterBullSetUp = 10;
constexpr int kOuterBullFinish = 6;
// In a three-dart finish, a set-up treble that still leaves a finish when it lands in its single
// forgives the commonest miss (at 128, S18 leaves 110; S20 leaves 108, which two darts cannot
// finish); so does the set-up single before the double when it lands in its double ring and still
// leaves a double (at 42, D10 leaves D11; at 39, D7 leaves 25). A two-dart finish has the third
// dart to mend a miss, and under open out any dart finishes, so there it is no reason to choose.
constexpr int kForgivingTreble = 8;
constexpr int kForgivingSingle = 5;
// Staying on the 20 after a T20 saves moving the throw.
constexpr int kStayOnTwenty = 3;
// The first of two set-up darts counts twice: a three-dart finish starts at T20 unless a better
// route needs another start.
constexpr int kFirstOfTwoFactor = 2;

std::vector<Dart> boardDarts(BullRule bull)
{
    std::vector<Dart> darts;
    for (int n = 20; n >= 1; --n)
    {
        darts.push_back({Triple, n, 3 * n});
        darts.push_back({Double, n, 2 * n});
        darts.push_back({Single, n, n});
    }
    // Under 50/50 both bulls are worth 50 and the screen names either "BULL": the inner bull stands for both.
    darts.push_back({InnerBull, 50, 50});
    if (bull == BullRule::Bull25_50)
        darts.push_back({OuterBull, 50, 25});
    return darts;
}

bool finishes(OutRule out, BullRule bull, const Dart& dart)
{
    switch (out)
    {
    case OutRule::Open:
        return true;
    case OutRule::DoubleOut:
        // The inner bull is the double bull under both rules; the outer bull is one only under 50/50.
        return dart.area == Double || dart.area == InnerBull || (dart.area == OuterBull && bull == BullRule::Bull50_50);
    case OutRule::MasterOut:
        return dart.area == Double || dart.area == Triple || dart.area == InnerBull ||
               (dart.area == OuterBull && bull == BullRule::Bull50_50);
    }
    return false;
}

// The rules and the board of one table, and the fewest darts that finish each score (0: three
// darts cannot), which the forgiving-miss rule asks about.
struct Game
{
    OutRule out;
    BullRule bull;
    std::vector<Dart> darts;
    std::array<int, 181> fewest{};

    Game(OutRule o, BullRule b) : out(o), bull(b), darts(boardDarts(b))
    {
        for (int count = 3; count >= 1; --count)
        {
            for (int remaining = 1; remaining <= 180; ++remaining)
            {
                if (finishesIn(remaining, count))
                    fewest[static_cast<size_t>(remaining)] = count;
            }
        }
    }

    bool finishesIn(int remaining, int count) const
    {
        for (const Dart& dart : darts)
        {
            if (count == 1 ? dart.points == remaining && finishes(out, bull, dart)
                           : dart.points < remaining && finishesIn(remaining - dart.points, count - 1))
                return true;
        }
        return false;
    }

    // True when `remaining` can still be finished with `dartsLeft` darts.
    bool finishable(int remaining, int dartsLeft) const
    {
        if (remaining < 1 || remaining > 180)
            return false;
        const int need = fewest[static_cast<size_t>(remaining)];
        return need != 0 && need <= dartsLeft;
    }
};

int setUpCost(const Dart& dart)
{
    switch (dart.area)
    {
    case Single:
        return kSingleSetUp;
    case Double:
        return kDoubleSetUp;
    case Triple:
        return kTreble[static_cast<size_t>(dart.value)];
    case InnerBull:
        return kBull;
    default:
        return kOuterBullSetUp;
    }
}

int finishCost(const Dart& dart)
{
    switch (dart.area)
    {
    case Single:
        return 0; // only open out finishes on a single, the easiest dart there is
    case Double:
        return kDoubleFinish[static_cast<size_t>(dart.value)];
    case Triple:
        return kTreble[static_cast<size_t>(dart.value)] + 1;
    case InnerBull:
        return kBull;
    default:
        return kOuterBullFinish;
    }
}

// The bonus for a set-up dart that forgives a miss into the ring beside its target, when it is
// thrown with `remaining` to score and `dartsLeft` darts to follow in the turn.
int forgiveness(const Game& game, const Dart& dart, int remaining, int dartsLeft)
{
    if (dart.area == Triple && game.finishable(remaining - dart.value, dartsLeft))
        return kForgivingTreble;
    if (dart.area == Single && dartsLeft == 1 && game.finishable(remaining - 2 * dart.value, 1))
        return kForgivingSingle;
    return 0;
}

// The cost of a route thrown from the first dart of a turn.
int routeCost(const Game& game, const std::vector<Dart>& route)
{
    int cost = finishCost(route.back());
    int remaining = 0;
    for (const Dart& dart : route)
        remaining += dart.points;
    const size_t setUps = route.size() - 1;
    for (size_t i = 0; i < setUps; ++i)
    {
        const Dart& dart = route[i];
        cost += setUpCost(dart) * (setUps == 2 && i == 0 ? kFirstOfTwoFactor : 1);
        if (setUps == 2 && game.out != OutRule::Open)
            cost -= forgiveness(game, dart, remaining, 2 - static_cast<int>(i));
        if (i > 0 && dart.value == 20 && dart.area != Double && route[i - 1].area == Triple && route[i - 1].value == 20)
            cost -= kStayOnTwenty;
        remaining -= dart.points;
    }
    return cost;
}

struct Route
{
    std::vector<Dart> darts;
    int cost = 0;
};

// True when `a` is the better of two routes of the same length: the lower cost, then the route whose
// darts score most first (T20 before T18, S10 before S2), then a fixed order of the darts, so that
// the tables never change between builds.
bool better(const Route& a, const Route& b)
{
    if (a.cost != b.cost)
        return a.cost < b.cost;
    for (size_t i = 0; i < a.darts.size(); ++i)
    {
        if (a.darts[i].points != b.darts[i].points)
            return a.darts[i].points > b.darts[i].points;
    }
    for (size_t i = 0; i < a.darts.size(); ++i)
    {
        if (a.darts[i].area != b.darts[i].area)
            return a.darts[i].area < b.darts[i].area;
        if (a.darts[i].value != b.darts[i].value)
            return a.darts[i].value > b.darts[i].value;
    }
    return false;
}

std::optional<Route> bestRoute(const Game& game, int remaining)
{
    const int count = game.fewest[static_cast<size_t>(remaining)];
    if (count == 0)
        return std::nullopt;
    std::optional<Route> best;
    // Every route of `count` darts that scores `remaining` and ends on a finishing dart.
    std::vector<Dart> route;
    auto search = [&](auto&& self, int left) -> void
    {
        if (static_cast<int>(route.size()) == count - 1)
        {
            for (const Dart& last : game.darts)
            {
                if (last.points != left || !finishes(game.out, game.bull, last))
                    continue;
                route.push_back(last);
                Route candidate{route, routeCost(game, route)};
                if (!best || better(candidate, *best))
                    best = std::move(candidate);
                route.pop_back();
            }
            return;
        }
        for (const Dart& dart : game.darts)
        {
            if (dart.points >= left)
                continue;
            route.push_back(dart);
            self(self, left - dart.points);
            route.pop_back();
        }
    };
    search(search, remaining);
    return best;
}

// One member a line: small enough to read whole on every lookup, and still legible.
std::string table(OutRule out, BullRule bull)
{
    const Game game(out, bull);
    std::string text = "{";
    bool first = true;
    // Three darts score at most 180.
    for (int remaining = 1; remaining <= 180; ++remaining)
    {
        std::optional<Route> route = bestRoute(game, remaining);
        if (!route)
            continue;
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        writer.Key("number");
        writer.Int(static_cast<int>(route->darts.size()));
        writer.Key("hint");
        writer.StartArray();
        for (const Dart& dart : route->darts)
        {
            writer.StartObject();
            writer.Key("area");
            writer.Int(dart.area);
            writer.Key("value");
            writer.Int(dart.value);
            writer.EndObject();
        }
        writer.EndArray();
        writer.EndObject();
        text += first ? "\n" : ",\n";
        first = false;
        text += "\"" + std::to_string(remaining) + "\":" + std::string(buffer.GetString(), buffer.GetSize());
    }
    return text + "\n}\n";
}

bool writeFile(const std::string& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        std::fprintf(stderr, "hintgen: cannot write %s\n", path.c_str());
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: hintgen OUTPUT_DIRECTORY\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    struct Table
    {
        const char* name;
        OutRule out;
        BullRule bull;
    };
    const Table tables[] = {
        {"open_out_hint_50_50.json", OutRule::Open, BullRule::Bull50_50},
        {"open_out_hint_25_50.json", OutRule::Open, BullRule::Bull25_50},
        {"double_out_hint_50_50.json", OutRule::DoubleOut, BullRule::Bull50_50},
        {"double_out_hint_25_50.json", OutRule::DoubleOut, BullRule::Bull25_50},
        {"master_out_hint_50_50.json", OutRule::MasterOut, BullRule::Bull50_50},
        {"master_out_hint_25_50.json", OutRule::MasterOut, BullRule::Bull25_50},
    };
    for (const Table& t : tables)
    {
        if (!writeFile(dir + t.name, table(t.out, t.bull)))
            return 1;
    }
    return 0;
}
