// Computes the six checkout hint tables (one per out rule under the bull rules 50/50 and 25/50) and
// writes them as JSON into the given directory.
//
// For every remaining score the table holds the route a darts player would take:
//   1. the fewest darts that can finish;
//   2. among those, the lowest cost: each set-up dart and the finishing dart have a cost (below) that
//      favours finishing on D20 or D16 (then D8, then D18/D12/D10 ...), the bull only as a last resort,
//      and setting up with T20, then T19, then T18/T17; singles are easy set-ups;
//   3. on equal cost, the route whose darts score most first (T20 before T18, S9 before S1);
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

// Cost of finishing on each double, by number (index 0 unused): D20 and D16 best, then the doubles
// whose single leaves another double (D8, D4), then the rest; odd doubles and D1 last.
constexpr std::array<int, 21> kDoubleFinish{99, 8, 6, 7, 4, 7, 4, 7, 2, 7, 3, 7, 3, 7, 4, 7, 0, 7, 3, 7, 0};
// Cost of a treble, by number, as a set-up dart (and plus one as a master-out finish).
constexpr std::array<int, 21> kTreble{99, 6, 6, 6, 6, 6, 6, 6, 6, 6, 4, 4, 4, 4, 4, 4, 3, 2, 2, 1, 0};
constexpr int kSingleSetUp = 1;
constexpr int kDoubleSetUp = 7;
constexpr int kBullSetUp = 6;
constexpr int kOuterBullSetUp = 5;
constexpr int kBullFinish = 6;
constexpr int kOuterBullFinish = 3;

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
        return kBullSetUp;
    default:
        return kOuterBullSetUp;
    }
}

int finishCost(OutRule out, const Dart& dart)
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
        return out == OutRule::Open ? kBullFinish - 2 : kBullFinish;
    default:
        return kOuterBullFinish;
    }
}

struct Route
{
    std::vector<Dart> darts;
    int cost = 0;
};

// True when `a` is the better of two routes of the same length.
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

std::optional<Route> bestRoute(OutRule out, BullRule bull, const std::vector<Dart>& darts, int remaining)
{
    std::vector<const Dart*> finishers;
    for (const Dart& dart : darts)
    {
        if (finishes(out, bull, dart))
            finishers.push_back(&dart);
    }
    std::optional<Route> best;
    auto consider = [&](Route route)
    {
        if (!best || better(route, *best))
            best = std::move(route);
    };

    for (const Dart* last : finishers)
    {
        if (last->points == remaining)
            consider({{*last}, finishCost(out, *last)});
    }
    if (best)
        return best;

    for (const Dart& first : darts)
    {
        for (const Dart* last : finishers)
        {
            if (first.points + last->points == remaining)
                consider({{first, *last}, setUpCost(first) + finishCost(out, *last)});
        }
    }
    if (best)
        return best;

    for (const Dart& first : darts)
    {
        for (const Dart& second : darts)
        {
            const int left = remaining - first.points - second.points;
            if (left <= 0)
                continue;
            for (const Dart* last : finishers)
            {
                if (last->points == left)
                    consider({{first, second, *last}, setUpCost(first) + setUpCost(second) + finishCost(out, *last)});
            }
        }
    }
    return best;
}

// One member a line: small enough to read whole on every lookup, and still legible.
std::string table(OutRule out, BullRule bull)
{
    const std::vector<Dart> darts = boardDarts(bull);
    std::string text = "{";
    bool first = true;
    // Three darts score at most 180.
    for (int remaining = 1; remaining <= 180; ++remaining)
    {
        std::optional<Route> route = bestRoute(out, bull, darts, remaining);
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
