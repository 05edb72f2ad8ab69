// The sources' rooms and the order their includes run: every include goes to a room further down (or
// stays in its own room), the driver and the renderer are reached only from the top, and no two files
// include each other in a circle. A room that needs one above it goes through a seam (core/Screens.h for
// screens, a registration or an interface handed down for the rest).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// A room: the folder its files live in, its height (a room includes only rooms of a lower height; rooms
// of one height are siblings and include none of each other), and, when only some rooms may reach it,
// the folders of those.
struct Room
{
    std::string folder;
    int height;
    std::vector<std::string> onlyFrom;
};

const std::vector<Room>& houseRooms()
{
    static const std::vector<Room> rooms = {
        {"platform/engine", 0, {}},
        {"protocol", 0, {}},
        {"platform/ui", 1, {}},
        {"platform/audio", 1, {}},
        {"platform/net", 1, {}},
        {"platform/host", 1, {}},
        {"platform/social", 1, {}},
        // The driver runs scripts against the whole program, the renderer draws it: only the top reaches them.
        {"platform/driver", 2, {"Classes/commands", "jni"}},
        {"platform/render", 2, {"jni"}},
        {"Classes/layouts", 3, {}},
        {"Classes/board", 4, {}},
        {"Classes/core", 5, {}},
        // The offline part never reaches the online client.
        {"Classes/online/client", 6, {"Classes/online", "Classes/shell", "Classes/commands", "jni"}},
        {"Classes/players", 6, {}},
        {"Classes/games", 7, {}},
        {"Classes/results", 8, {}},
        {"Classes/games/zero_one", 9, {}},
        {"Classes/games/cricket", 9, {}},
        {"Classes/games/count_up", 9, {}},
        {"Classes/games/party", 9, {}},
        {"Classes/setup", 10, {}},
        {"Classes/online/common", 11, {}},
        {"Classes/online/results", 12, {}},
        {"Classes/online/matches", 13, {}},
        {"Classes/online/social", 14, {}},
        {"Classes/online/lobby", 15, {}},
        {"Classes/shell", 16, {}},
        {"Classes/commands", 17, {}},
        {"jni", 18, {}},
    };
    return rooms;
}

// Files that are one unit for the circle check: the scene graph's kernel, where a node runs actions and is
// scheduled, and the director holds the scheduler, the action manager and the event dispatcher.
const std::map<std::string, std::string>& groupedUnits()
{
    static const std::map<std::string, std::string> units = []
    {
        std::map<std::string, std::string> u;
        for (const char* name :
             {"Action", "ActionManager", "Director", "Event", "Node", "Scene", "Scheduler", "Sprite"})
            u[std::string("platform/engine/") + name] = "platform/engine (the scene graph's kernel)";
        return u;
    }();
    return units;
}

// The folders whose quoted includes are resolved against, in order (after the including file's own).
const std::vector<std::string> kIncludeRoots = {"platform", "Classes", "jni", "protocol"};

bool within(const std::string& path, const std::string& folder)
{
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The room of a file: the one of the longest folder holding it; null outside every room.
const Room* roomOf(const std::vector<Room>& rooms, const std::string& path)
{
    const Room* best = nullptr;
    for (const Room& room : rooms)
        if (within(path, room.folder) && (!best || room.folder.size() > best->folder.size()))
            best = &room;
    return best;
}

// A file without its extension: a header and its source are one unit.
std::string unitOf(const std::string& path)
{
    const std::string unit = path.substr(0, path.rfind('.'));
    const auto grouped = groupedUnits().find(unit);
    return grouped != groupedUnits().end() ? grouped->second : unit;
}

using Tree = std::map<std::string, std::string>; // path -> text

struct Include
{
    std::string from;
    std::string to;
};

std::vector<Include> includesOf(const Tree& tree)
{
    static const std::regex quoted(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<Include> found;
    for (const auto& [path, text] : tree)
    {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line))
        {
            std::smatch m;
            if (!std::regex_search(line, m, quoted))
                continue;
            std::vector<std::string> candidates = {
                (fs::path(path).parent_path() / m[1].str()).lexically_normal().generic_string()};
            for (const std::string& root : kIncludeRoots)
                candidates.push_back((fs::path(root) / m[1].str()).lexically_normal().generic_string());
            for (const std::string& candidate : candidates)
                if (tree.count(candidate))
                {
                    found.push_back({path, candidate});
                    break;
                }
        }
    }
    return found;
}

// One line per include that runs up, sideways between siblings, or into a room its room may not reach.
std::vector<std::string> wrongWays(const Tree& tree, const std::vector<Room>& rooms)
{
    std::vector<std::string> wrong;
    for (const Include& inc : includesOf(tree))
    {
        const Room* from = roomOf(rooms, inc.from);
        const Room* to = roomOf(rooms, inc.to);
        if (!from || !to || from == to)
            continue;
        std::string why;
        if (to->height >= from->height)
            why = to->height == from->height ? "a sibling room" : "a room above";
        else if (!to->onlyFrom.empty() &&
                 std::none_of(to->onlyFrom.begin(), to->onlyFrom.end(),
                              [&](const std::string& folder)
                              { return from->folder == folder || within(from->folder, folder); }))
            why = "a room reached only from " + to->onlyFrom.front() + (to->onlyFrom.size() > 1 ? " and others" : "");
        if (!why.empty())
            wrong.push_back(inc.from + " includes " + inc.to + " (" + why + ")");
    }
    return wrong;
}

// The circles: each group of units that reach each other through includes, as a sorted list.
std::vector<std::vector<std::string>> circles(const Tree& tree)
{
    std::map<std::string, std::set<std::string>> next;
    for (const Include& inc : includesOf(tree))
    {
        const std::string a = unitOf(inc.from), b = unitOf(inc.to);
        if (a != b)
            next[a].insert(b);
    }
    // Tarjan's strongly connected components.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> found;
    int counter = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v)
    {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        onStack.insert(v);
        for (const std::string& w : next[v])
        {
            if (!index.count(w))
            {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            }
            else if (onStack.count(w))
                low[v] = std::min(low[v], index[w]);
        }
        if (low[v] != index[v])
            return;
        std::vector<std::string> group;
        std::string w;
        do
        {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.push_back(w);
        } while (w != v);
        if (group.size() > 1)
        {
            std::sort(group.begin(), group.end());
            found.push_back(group);
        }
    };
    std::vector<std::string> units;
    for (const auto& [unit, _] : next)
        units.push_back(unit);
    for (const std::string& unit : units)
        if (!index.count(unit))
            visit(unit);
    return found;
}

Tree readSources()
{
    Tree tree;
    const fs::path top(DARTS_SOURCE_DIR);
    for (const char* folder : {"platform", "Classes", "jni", "protocol"})
        for (const auto& entry : fs::recursive_directory_iterator(top / folder))
        {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            tree[fs::relative(entry.path(), top).generic_string()] = text.str();
        }
    return tree;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

} // namespace

// The checker itself, on a small house: what it must find and what it must let pass.
TEST(Layering, TheCheckerFindsWhatRunsUpSidewaysOrIntoAClosedRoomAndEveryCircle)
{
    const std::vector<Room> rooms = {
        {"platform/engine", 0, {}}, {"platform/driver", 2, {"Classes/commands"}},
        {"Classes/core", 5, {}},    {"Classes/games/a", 9, {}},
        {"Classes/games/b", 9, {}}, {"Classes/commands", 17, {}},
    };
    const Tree tree = {
        {"platform/engine/Base.h", ""},
        {"platform/engine/Base.cpp", "#include \"engine/Base.h\"\n#include \"driver/Driver.h\"\n"},
        {"platform/driver/Driver.h", "#include \"engine/Base.h\"\n"},
        {"Classes/core/Model.h", "  #  include \"engine/Base.h\"\n"},
        {"Classes/core/Model.cpp", "#include \"core/Model.h\"\n#include \"games/a/A.h\"\n"},
        {"Classes/games/a/A.h", "#include \"core/Model.h\"\n#include <vector>\n#include \"missing/Gone.h\"\n"},
        {"Classes/games/a/A.cpp", "#include \"A.h\"\n#include \"games/b/B.h\"\n#include \"driver/Driver.h\"\n"},
        {"Classes/games/b/B.h", ""},
        {"Classes/commands/C.cpp", "#include \"driver/Driver.h\"\n#include \"games/a/A.h\"\n"},
    };
    const std::vector<std::string> expected = {
        "platform/engine/Base.cpp includes platform/driver/Driver.h (a room above)",
        "Classes/core/Model.cpp includes Classes/games/a/A.h (a room above)",
        "Classes/games/a/A.cpp includes Classes/games/b/B.h (a sibling room)",
        "Classes/games/a/A.cpp includes platform/driver/Driver.h (a room reached only from Classes/commands)",
    };
    std::vector<std::string> found = wrongWays(tree, rooms);
    std::vector<std::string> want = expected;
    std::sort(found.begin(), found.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(want, found);

    const auto groups = circles(tree);
    ASSERT_EQ(2u, groups.size());
    const std::set<std::vector<std::string>> got(groups.begin(), groups.end());
    EXPECT_TRUE(got.count({"Classes/core/Model", "Classes/games/a/A"}));
    EXPECT_TRUE(got.count({"platform/driver/Driver", "platform/engine/Base"}));
}

TEST(Layering, EveryIncludeRunsDown)
{
    const Tree tree = readSources();
    ASSERT_GT(tree.size(), 400u);
    const std::vector<std::string> wrong = wrongWays(tree, houseRooms());
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " includes run the wrong way:\n" << joined(wrong);
}

TEST(Layering, EveryFileLivesInARoom)
{
    std::vector<std::string> homeless;
    for (const auto& [path, _] : readSources())
        if (!roomOf(houseRooms(), path))
            homeless.push_back(path);
    EXPECT_TRUE(homeless.empty()) << joined(homeless);
}

TEST(Layering, NoFilesIncludeEachOtherInACircle)
{
    std::vector<std::string> lines;
    for (const auto& group : circles(readSources()))
    {
        std::string line;
        for (const std::string& unit : group)
            line += (line.empty() ? "" : " <-> ") + unit;
        lines.push_back(line);
    }
    EXPECT_TRUE(lines.empty()) << lines.size() << " circles:\n" << joined(lines);
}
