// The headless driver's runner, path resolution, touches, dumps and its core commands.
#include "driver/Driver.h"

#include "audio/SoundEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/TextMetrics.h"
#include "ui/EditBox.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <sstream>

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace driver
{

// --- words and paths ---------------------------------------------------------------------------------

std::vector<std::string> splitWords(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    // hasWord is kept apart from the word's text so that an empty pair of quotes still makes a
    // word: `type Name ""` gives three words, the last one empty.
    bool inQuotes = false, hasWord = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        char c = line[i];
        // A backslash escapes only a quote or another backslash, inside quotes or out. Before
        // anything else, or at the end of the line, it stays as typed, so `a\n` remains three
        // characters.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
        {
            word += line[++i];
            hasWord = true;
        }
        else if (c == '"')
        {
            // A quote switches the mode without ending the word, so `ab"c d"e` is the single word
            // `abc de`.
            inQuotes = !inQuotes;
            hasWord = true;
        }
        else if (!inQuotes && (c == ' ' || c == '\t'))
        {
            if (hasWord)
                words.push_back(word);
            word.clear();
            hasWord = false;
        }
        else
        {
            word += c;
            hasWord = true;
        }
    }
    // An unclosed quote is not an error: the rest of the line, spaces included, becomes part of
    // the last word.
    if (hasWord)
        words.push_back(word);
    return words;
}

namespace
{
// Empty steps are dropped, so `//a//b/` gives just a and b. The meaning of a leading pair of
// slashes is lost here, which is why resolvePath looks at the path itself for it.
std::vector<std::string> splitPath(const std::string& path)
{
    std::vector<std::string> steps;
    std::string step;
    for (char c : path)
    {
        if (c == '/')
        {
            if (!step.empty())
                steps.push_back(step);
            step.clear();
        }
        else
            step += c;
    }
    if (!step.empty())
        steps.push_back(step);
    return steps;
}

// A step is either a node's exact name or `#` followed by its tag: `#12` fits the node with tag
// 12. The number has to run to the end of the step, so `#12a` matches nothing, and a lone `#` is
// compared as a name.
bool matches(const Node* node, const std::string& step)
{
    if (step.size() > 1 && step[0] == '#')
    {
        char* end = nullptr;
        long tag = std::strtol(step.c_str() + 1, &end, 10);
        return end && *end == '\0' && node->getTag() == tag;
    }
    return node->getName() == step;
}

// Children topmost first: the last drawn is the first found.
std::vector<Node*> topmostFirst(const Node* node)
{
    const auto& sorted = node->getSortedChildren();
    return std::vector<Node*>(sorted.rbegin(), sorted.rend());
}

// A child matching the step, or one below a chain of unnamed children.
Node* findStep(Node* from, const std::string& step)
{
    std::vector<Node*> children = topmostFirst(from);
    // All direct children are tried before the search goes deeper, so a near match wins over one
    // nested in an unnamed sibling drawn above it.
    for (Node* child : children)
    {
        if (matches(child, step))
            return child;
    }
    for (Node* child : children)
    {
        // Only nodes without a name are looked through, even if they have a tag. A named node has
        // to appear as a step of its own in the path.
        if (child->getName().empty())
        {
            if (Node* found = findStep(child, step))
                return found;
        }
    }
    return nullptr;
}

// Searches depth first through the whole tree below a node: a child, then everything under it,
// then the next child. Named nodes are passed through as well, unlike in findStep. With several
// matches the one in the topmost branch wins, even if another lies nearer to the start.
Node* findAnywhere(Node* from, const std::string& step)
{
    for (Node* child : topmostFirst(from))
    {
        if (matches(child, step))
            return child;
        if (Node* found = findAnywhere(child, step))
            return found;
    }
    return nullptr;
}

// The names one could have meant below a node: its named children and those below unnamed ones.
void namesBelow(Node* from, std::vector<std::string>& names)
{
    for (Node* child : topmostFirst(from))
    {
        // A node with only a tag is listed in the `#12` form that matches understands, and its
        // children are listed too, because findStep would look through it.
        if (!child->getName().empty())
            names.push_back(child->getName());
        else if (child->getTag() != Node::INVALID_TAG)
            names.push_back("#" + std::to_string(child->getTag()));
        if (child->getName().empty())
            namesBelow(child, names);
    }
}

// Whether a point of the node lies where a clipping list (or scroll view) above it hides it.
bool outsideItsList(const Node* node, const Vec2& worldPoint)
{
    // The walk starts at the parent, so a list is not tested against itself. With nested lists the
    // point must lie inside each one that clips.
    for (const Node* n = node->getParent(); n; n = n->getParent())
    {
        auto* list = dynamic_cast<const engine::ui::ScrollView*>(n);
        if (list && list->clipsChildren() && !list->hitTest(worldPoint))
            return true;
    }
    return false;
}

// Puts a text on one line in quotes, with a backslash before quotes and backslashes. splitWords
// undoes these, but not a line break: that is written as a backslash and an n, and would be read
// back as those two characters.
std::string quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s)
    {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}
} // namespace

// Follows the path one step at a time and returns the node the last step reached, or null with the
// reason in `error`, which is left alone on success. A path without steps, empty or only slashes,
// means the root. There is no backtracking: once a step has matched, a later failure does not try
// another node for it.
Node* resolvePath(Node* root, const std::string& path, std::string& error)
{
    if (!root)
    {
        error = "no scene is running";
        return nullptr;
    }
    // A leading `//` frees only the first step: `//Panel/Button_again` takes the first Panel at
    // any depth, then looks for Button_again below it by the usual rule.
    bool anywhere = path.rfind("//", 0) == 0;
    std::vector<std::string> steps = splitPath(path);
    if (steps.empty())
        return root;
    Node* node = root;
    for (size_t i = 0; i < steps.size(); ++i)
    {
        Node* next = (i == 0 && anywhere) ? findAnywhere(node, steps[i]) : findStep(node, steps[i]);
        if (!next)
        {
            // Lists what could have followed the last node that was found, so a mistyped step can
            // be corrected from the message alone.
            std::vector<std::string> names;
            namesBelow(node, names);
            std::string list;
            for (const std::string& n : names)
                list += (list.empty() ? "" : ", ") + n;
            error = "no node \"" + steps[i] + "\" below " + (i == 0 ? std::string("the scene") : Driver::pathOf(node)) +
                    " (there are: " + (list.empty() ? "nothing" : list) + ")";
            return nullptr;
        }
        node = next;
    }
    return node;
}

// Joins the steps from the node up to the root, which has no parent and is left out; the root
// itself and null both give "the scene". A name is preferred to a tag. A node with neither shows
// its type in parentheses, as in `Panel/(Label)`, a form meant for reading that matches does not
// treat as a type.
std::string Driver::pathOf(const Node* node)
{
    // Unnamed nodes are looked through, so the readable path leaves them out (but for the node itself).
    std::string path;
    for (const Node* n = node; n && n->getParent(); n = n->getParent())
    {
        std::string step = !n->getName().empty()              ? n->getName()
                           : n->getTag() != Node::INVALID_TAG ? "#" + std::to_string(n->getTag())
                                                              : std::string();
        if (step.empty())
        {
            if (n != node)
                continue;
            step = "(" + n->getTypeName() + ")";
        }
        path = path.empty() ? step : step + "/" + path;
    }
    return path.empty() ? "the scene" : path;
}

// Starts from the scene running at the time of the call, so the same path can lead to another node
// after a `wait`.
Node* Driver::resolve(const std::string& path, std::string& error)
{
    return resolvePath(Director::getInstance()->getRunningScene(), path, error);
}

// --- touches and time -------------------------------------------------------------------------------

std::vector<Node*> Driver::touch(int phase, const Vec2& at, int id)
{
    // Holds one Touch per id from BEGAN until ENDED or CANCELLED, so that the phases of a gesture,
    // which arrive as separate calls, work on the same object.
    static std::map<int, engine::RefPtr<engine::Touch>> touches;
    auto code = static_cast<engine::EventTouch::EventCode>(phase);
    engine::RefPtr<engine::Touch> t;
    // BEGAN starts afresh even if the id is still listed. Any other phase without a touch in
    // progress creates one at the given point instead of failing.
    if (code == engine::EventTouch::EventCode::BEGAN || !touches.count(id))
        touches[id] = engine::RefPtr<engine::Touch>::adopt(new engine::Touch(id, at));
    t = touches[id];
    if (code != engine::EventTouch::EventCode::BEGAN)
        t->moveTo(at);
    // The nodes returned for BEGAN are what touchAt uses to judge whether a tap reached its
    // target.
    auto nodes = Director::getInstance()->getEventDispatcher()->dispatchTouch(code, t.get());
    if (code == engine::EventTouch::EventCode::ENDED || code == engine::EventTouch::EventCode::CANCELLED)
        touches.erase(id);
    return nodes;
}

// Rounds the time to the nearest whole number of frames and ticks them one by one, so timers and
// animations see ordinary frame steps. Less than half a frame moves nothing. The loop stops early
// once the director has ended.
void Driver::advance(double seconds)
{
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames && !Director::getInstance()->isEnded(); ++i)
        Director::getInstance()->tick(kFrame);
}

// --- dump ----------------------------------------------------------------------------------------------

void Driver::dump(Node* node, std::ostream& out, int depth)
{
    // Prints one line per node, indented by two spaces per level, then the children in drawing
    // order, which is the reverse of the order in which a path search meets them. Parts that would
    // say nothing, such as an empty name or text, are left out.
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << node->getTypeName();
    if (!node->getName().empty())
        out << ' ' << quoted(node->getName());
    if (node->getTag() != Node::INVALID_TAG)
        out << " #" << node->getTag();
    if (!node->isVisible())
        out << " hidden";
    if (auto* widget = dynamic_cast<const engine::ui::Widget*>(node); widget && !widget->isEnabled())
        out << " disabled";
    std::string text = node->getDescriptionText();
    if (!text.empty())
        out << " text=" << quoted(text);
    // A text fitted into its box: the lines and the font size it is shown with, where they differ.
    if (auto* label = dynamic_cast<const engine::ui::Text*>(node))
    {
        const engine::TextFit& shown = label->getShownText();
        if (shown.text != label->getString())
            out << " shown=" << quoted(shown.text);
        // The sizes are compared exactly but printed with one decimal, so a size of 30.04 against
        // a set 30 appears as 30.0.
        if (shown.fontSize != label->getFontSize())
        {
            char size[32];
            std::snprintf(size, sizeof size, "%.1f", static_cast<double>(shown.fontSize));
            out << " fontSize=" << size;
        }
    }
    std::string texture = node->getDescriptionTexture();
    if (!texture.empty())
        out << " texture=" << quoted(texture);
    if (auto* shape = dynamic_cast<const engine::DrawNode*>(node); shape && !shape->getPolygons().empty())
        out << " shape=" << quoted(shape->getDescriptionShape());
    out << '\n';
    for (Node* child : node->getSortedChildren())
        dump(child, out, depth + 1);
}

// --- the runner --------------------------------------------------------------------------------------------

Driver::Driver()
{
    // The sink captures `this`, so the destructor has to remove it before the line buffer goes
    // away. Lines logged before the driver was constructed are not collected.
    logSink_ = engine::logging::addSink(
        [this](const std::string& line)
        {
            // A long session that never asks for the log keeps only its most recent lines.
            if (logLines_.size() >= kKeptLogLines)
                logLines_.erase(logLines_.begin(), logLines_.begin() + kKeptLogLines / 2);
            // A full buffer loses its older half in one go, so the remaining lines are not moved
            // again for each new one. After heavy logging `log` may therefore return fewer than
            // kKeptLogLines lines.
            logLines_.push_back(line);
        });
    registerCoreCommands();
}

Driver::~Driver()
{
    engine::logging::removeSink(logSink_);
}

// A name that is already taken is replaced. As the constructor registers the core commands, a
// later registration under the same name overrides one of them.
void Driver::addCommand(const std::string& name, const std::string& usage, Handler handler)
{
    commands_[name] = {usage, std::move(handler)};
}

// Runs one line of a script. A trailing carriage return is removed, so files with Windows line
// ends work; blank lines and those whose first visible character is `#` count as Ok. Otherwise the
// first word picks the handler and the remaining words become its arguments.
Result Driver::runLine(const std::string& rawLine, std::ostream& out)
{
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#')
        return Result::ok();
    std::vector<std::string> words = splitWords(line.substr(start));
    if (words.empty())
        return Result::ok();
    Command command;
    command.name = words[0];
    command.args.assign(words.begin() + 1, words.end());
    // `rest` is the text after the command name as typed, while `args` has its quotes removed. For
    // `type Name "a b"` args holds `Name` and `a b`, and rest holds `Name "a b"`.
    size_t afterName = line.find(command.name, start) + command.name.size();
    size_t restStart = line.find_first_not_of(" \t", afterName);
    command.rest = restStart == std::string::npos ? "" : line.substr(restStart);
    auto it = commands_.find(command.name);
    if (it == commands_.end())
    {
        std::string names;
        for (const auto& [name, entry] : commands_)
            names += (names.empty() ? "" : ", ") + name;
        return Result::error("unknown command \"" + command.name + "\" (commands: " + names + ")");
    }
    return it->second.handler(command, out);
}

// Reads commands until the input ends or a quit is asked for; a script also stops once the
// director has ended. A script gives up at the first line that is not Ok, returning 1 for a failed
// check such as `expect` and 2 for any other error. An interactive session prints the message,
// lets the person try again and returns 0 whatever went wrong on the way.
int Driver::runScript(std::istream& in, std::ostream& out, std::ostream& err, bool interactive)
{
    std::string line;
    int lineNumber = 0;
    for (;;)
    {
        // Flushed by hand, because no line end follows the prompt.
        if (interactive)
            out << "darts> " << std::flush;
        if (!std::getline(in, line))
            break;
        ++lineNumber;
        Result r = runLine(line, out);
        // Flushed after each command, so a program that drives this one through a pipe gets the
        // answer before it has to send the next line.
        out.flush();
        if (r.status == Result::Status::Ok)
        {
            if (quitAsked_ || (Director::getInstance()->isEnded() && !interactive))
                break;
            continue;
        }
        // The count includes blank and comment lines, so the number agrees with the script as an
        // editor shows it.
        err << (interactive ? std::string() : "line " + std::to_string(lineNumber) + ": ") << r.message << std::endl;
        if (!interactive)
            return r.status == Result::Status::Failed ? 1 : 2;
        if (Director::getInstance()->isEnded())
            break;
    }
    // Leaves the unfinished prompt line when the input ended there.
    if (interactive)
        out << '\n';
    return 0;
}

namespace
{
// Takes a word only if the whole of it is a finite number: `2.5` and `1e3` pass, while `2s`,
// `inf`, `nan` and an empty word do not. `v` is written even on failure, so the result must be
// checked before the value is used.
bool parseNumber(const std::string& s, double& v)
{
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(v);
}

// The text argument of `expect` and `type`: what follows the path, one quoted word or the words as typed.
std::string textAfterPath(const Command& c)
{
    // A single word is returned as splitWords made it, so quotes preserve repeated spaces;
    // unquoted words are joined by one space each, however many were typed.
    if (c.args.size() == 2)
        return c.args[1];
    // With the path alone the text is empty: `expect Name` then checks that the node shows no
    // text, and `type Name` just clears the field.
    std::string text;
    for (size_t i = 1; i < c.args.size(); ++i)
        text += (i > 1 ? " " : "") + c.args[i];
    return text;
}

// Walks up from `b` and is true when it meets `a`, so the order of the arguments matters: `a` is
// the one expected above. Null on either side gives false.
bool isAncestorOrSelf(const Node* a, const Node* b)
{
    for (const Node* n = b; n; n = n->getParent())
    {
        if (n == a)
            return true;
    }
    return false;
}

// A touch that begins and ends at `centre`, which must reach `node` (or a node inside it; a node without
// touches of its own is reached through an ancestor that handles them).
Result touchAt(Node* node, const Vec2& centre)
{
    // A touch handler may take the node out of the tree; this reference keeps it valid for the
    // checks and messages that follow.
    engine::RefPtr<Node> keep(node);
    auto began = Driver::touch(static_cast<int>(engine::EventTouch::EventCode::BEGAN), centre);
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    bool ownTouches = widget && widget->isTouchEnabled();
    bool reached = false;
    for (Node* n : began)
    {
        // The touch counts as arrived when the node or something inside it took it. For a node
        // that handles no touches an ancestor will do as well, as when a label is tapped on its
        // button.
        if (isAncestorOrSelf(node, n) || (!ownTouches && isAncestorOrSelf(n, node)))
            reached = true;
    }
    if (!reached)
    {
        // The touch has already begun on another node, so it is cancelled and not ended; that node
        // is then not given a completed tap. It also clears the touch from the table in
        // Driver::touch.
        Driver::touch(static_cast<int>(engine::EventTouch::EventCode::CANCELLED), centre);
        if (began.empty())
            return Result::error(Driver::pathOf(node) + " takes no touch (disabled, or not touchable)");
        return Result::error(Driver::pathOf(node) + " is covered by " + Driver::pathOf(began.front()));
    }
    Driver::touch(static_cast<int>(engine::EventTouch::EventCode::ENDED), centre);
    return Result::ok();
}
} // namespace

// Runs once, from the constructor. Most handlers work on the director and other shared objects;
// only those that need the driver's own state, the command table, the quit flag or the log lines,
// capture `this`, and they are valid only as long as the driver is.
void Driver::registerCoreCommands()
{
    addCommand("help", "help                       this list",
               [this](const Command&, std::ostream& out)
               {
                   // What a newcomer trips over first: a command's effect that takes time is not shown yet.
                   out << "Time moves only with `wait`: after `start`, `open-players`, `open` or a `tap` that\n"
                          "leads to another screen, `scene` and `dump` show the old screen until a `wait`\n"
                          "(e.g. `start 501 Anna Ben`, `wait 1`, `scene`); animations and timers run only then.\n";
                   // The table is read when `help` runs, so commands added after construction are
                   // listed too.
                   for (const auto& [name, entry] : commands_)
                       out << entry.usage << '\n';
                   return Result::ok();
               });

    const auto quit = [this](const Command& c, std::ostream&)
    {
        if (!c.args.empty())
            return Result::error("usage: " + c.name + " (no arguments)");
        // Only a flag: runScript leaves its loop after this command, and its caller can still shut
        // down in order.
        quitAsked_ = true;
        return Result::ok();
    };
    addCommand("quit", "quit                       end the run", quit);
    addCommand("exit", "exit                       end the run (as quit)", quit);

    addCommand("wait", "wait SECONDS               advance the virtual clock (nothing else moves time)",
               [](const Command& c, std::ostream&)
               {
                   double s = 0;
                   // One command covers at most a day, 86,400 s; a longer stretch takes several.
                   // The range is tested after the parse, since only then does `s` hold a usable
                   // value.
                   if (c.args.size() != 1 || !parseNumber(c.args[0], s) || s < 0 || s > 24 * 3600)
                       return Result::error("usage: wait SECONDS (a number from 0)");
                   advance(s);
                   return Result::ok();
               });

    addCommand("clock", "clock SECONDS              fix the time of day in seconds since the epoch",
               [](const Command& c, std::ostream&)
               {
                   double s = 0;
                   if (c.args.size() != 1 || !parseNumber(c.args[0], s) || s < 0 || s > 1e12)
                       return Result::error("usage: clock SECONDS (seconds since the epoch, from 0)");
                   // Fractions are cut off here, and the clock then runs on with the director's
                   // time. After `clock 1000` and `wait 2.5` it reads 1002.
                   const auto base = static_cast<std::time_t>(s);
                   const double from = Director::getInstance()->getTotalTime();
                   engine::Clock::setNowSource(
                       [base, from]
                       {
                           const double run = Director::getInstance()->getTotalTime() - from;
                           // If the director's total time ever lies below the mark taken above,
                           // the difference counts as 0, so the clock does not fall below its
                           // base.
                           return base + static_cast<std::time_t>(run > 0 ? run : 0);
                       });
                   return Result::ok();
               });

    addCommand("tap", "tap PATH                   touch began and ended at the centre of the node",
               [](const Command& c, std::ostream&)
               {
                   if (c.args.size() != 1)
                       return Result::error("usage: tap PATH");
                   std::string error;
                   Node* node = resolve(c.args[0], error);
                   if (!node)
                       return Result::error(error);
                   // These checks come before any touch is sent, so the message can name the real
                   // obstacle; touchAt alone could only say that nothing took the touch or that
                   // another node did.
                   if (!node->isVisibleOnScreen())
                       return Result::error(pathOf(node) + " is hidden");
                   if (auto* widget = dynamic_cast<engine::ui::Widget*>(node); widget && !widget->isEnabled())
                       return Result::error(pathOf(node) + " is disabled");
                   // The advice is to wait because a scene change needs frames to finish, and only
                   // `wait` supplies them.
                   if (!Director::getInstance()->getEventDispatcher()->isEnabled())
                       return Result::error("a scene change is in progress: wait first");
                   const engine::Size& size = node->getContentSize();
                   // The centre is computed in the node's own space and then converted: a node of
                   // 200 x 80 is touched at its local point (100, 40), wherever its parents place
                   // it.
                   Vec2 centre = node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
                   // Only the centre is tested, as that is where the touch goes. A partly hidden
                   // node can still be tapped while its centre shows.
                   if (outsideItsList(node, centre))
                       return Result::error(pathOf(node) + " is outside the visible area of its list; scroll first");
                   return touchAt(node, centre);
               });

    addCommand("tap-cell", "tap-cell PATH INDEX        touch the cell shown for INDEX of the table view at PATH",
               [](const Command& c, std::ostream&)
               {
                   double index = 0;
                   // INDEX is read as a number and must be whole: `2` and `2.0` pass, `2.5` and
                   // `-1` do not.
                   if (c.args.size() != 2 || !parseNumber(c.args[1], index) || index < 0 || index != std::floor(index))
                       return Result::error("usage: tap-cell PATH INDEX (INDEX from 0)");
                   std::string error;
                   Node* node = resolve(c.args[0], error);
                   if (!node)
                       return Result::error(error);
                   auto* table = dynamic_cast<engine::ui::TableView*>(node);
                   if (!table)
                       return Result::error(pathOf(node) + " is a " + node->getTypeName() + ", not a table view");
                   if (!table->isVisibleOnScreen())
                       return Result::error(pathOf(node) + " is hidden");
                   const auto idx = static_cast<ssize_t>(index);
                   engine::ui::TableViewCell* cell = table->cellAtIndex(idx);
                   engine::ui::TableViewDataSource* source = table->getDataSource();
                   // No cell for the index means that the table is not showing one now, which the
                   // message answers with advice to scroll.
                   if (!cell || !source)
                       return Result::error(pathOf(node) + " shows no cell " + c.args[1] + "; scroll first");
                   if (!Director::getInstance()->getEventDispatcher()->isEnabled())
                       return Result::error("a scene change is in progress: wait first");
                   // The cell's size is asked of the data source, the way the table is told it,
                   // and the centre is converted through the cell. A cell whose centre lies past
                   // the table's edge is then refused, since the touch would land outside.
                   const engine::Size size = source->tableCellSizeForIndex(table, idx);
                   Vec2 centre = cell->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
                   if (!table->hitTest(centre))
                       return Result::error(pathOf(node) + " shows cell " + c.args[1] + " only in part; scroll first");
                   // The table takes the touch and tells its delegate which cell it was.
                   return touchAt(table, centre);
               });

    addCommand(
        "type", "type PATH TEXT             replace the text of a text field or edit box, as typed (max length kept)",
        [](const Command& c, std::ostream&)
        {
            if (c.args.empty())
                return Result::error("usage: type PATH TEXT");
            std::string error;
            Node* node = resolve(c.args[0], error);
            if (!node)
                return Result::error(error);
            std::string text = textAfterPath(c);
            // As a user would: clear what the field holds, then type.
            if (auto* field = dynamic_cast<engine::ui::TextField*>(node))
            {
                field->attachWithIME();
                // The length is in characters, not bytes, to match one deletion each: `é` takes
                // two bytes but one step. It is read once before the loop, so a field that refuses
                // a deletion cannot keep the loop running.
                for (size_t n = engine::utf8Length(field->getString()); n > 0; --n)
                    field->deleteBackward();
                field->insertText(text);
            }
            else if (auto* box = dynamic_cast<engine::ui::EditBox*>(node))
            {
                for (size_t n = engine::utf8Length(box->getText()); n > 0; --n)
                    box->deleteBackward();
                box->insertText(text);
            }
            else
                return Result::error(pathOf(node) + " is a " + node->getTypeName() + ", not a text field or edit box");
            return Result::ok();
        });

    addCommand("drag", "drag X1 Y1 X2 Y2           a touch moved across the screen (design coordinates)",
               [](const Command& c, std::ostream&)
               {
                   double v[4];
                   if (c.args.size() != 4)
                       return Result::error("usage: drag X1 Y1 X2 Y2");
                   // All four numbers are read before the touch begins, so a bad one does not
                   // leave a gesture half done.
                   for (int i = 0; i < 4; ++i)
                   {
                       if (!parseNumber(c.args[static_cast<size_t>(i)], v[i]))
                           return Result::error("usage: drag X1 Y1 X2 Y2 (numbers)");
                   }
                   Vec2 from(static_cast<float>(v[0]), static_cast<float>(v[1]));
                   Vec2 to(static_cast<float>(v[2]), static_cast<float>(v[3]));
                   touch(static_cast<int>(engine::EventTouch::EventCode::BEGAN), from);
                   // Ten equal moves stand in for one jump, so a list sees a gradual movement:
                   // from x 0 to 500 the touch passes 50, 100 and so on up to 500. No frame is
                   // ticked in between, so the whole drag happens at one moment of virtual time.
                   const int steps = 10;
                   for (int i = 1; i <= steps; ++i)
                       touch(static_cast<int>(engine::EventTouch::EventCode::MOVED),
                             from + (to - from) * (static_cast<float>(i) / steps));
                   // Unlike `tap`, the drag does not look at which nodes were reached, so one
                   // across an empty part of the screen is still Ok.
                   touch(static_cast<int>(engine::EventTouch::EventCode::ENDED), to);
                   return Result::ok();
               });

    addCommand("dump", "dump [PATH]                the node tree below PATH",
               [](const Command& c, std::ostream& out)
               {
                   std::string error;
                   // Without an argument the empty path resolves to the scene itself, and the
                   // whole tree is printed.
                   Node* node = resolve(c.args.empty() ? "" : c.args[0], error);
                   if (!node)
                       return Result::error(error);
                   dump(node, out);
                   return Result::ok();
               });

    addCommand("text", "text PATH                  the node's text",
               [](const Command& c, std::ostream& out)
               {
                   if (c.args.size() != 1)
                       return Result::error("usage: text PATH");
                   std::string error;
                   Node* node = resolve(c.args[0], error);
                   if (!node)
                       return Result::error(error);
                   // Printed raw, without the quotes and escapes that `dump` uses, so a text with
                   // line breaks takes several lines and an empty one gives a blank line.
                   out << node->getDescriptionText() << '\n';
                   return Result::ok();
               });

    addCommand("expect", "expect PATH TEXT           fail unless the node's text equals TEXT",
               [](const Command& c, std::ostream&)
               {
                   if (c.args.empty())
                       return Result::error("usage: expect PATH TEXT");
                   std::string error;
                   Node* node = resolve(c.args[0], error);
                   if (!node)
                       return Result::error(error);
                   std::string want = textAfterPath(c), got = node->getDescriptionText();
                   // Reported as failed and not as an error, so that a script's exit code tells a
                   // wrong text (1) from a mistaken command or path (2). Both texts are quoted,
                   // which makes stray spaces and line breaks visible.
                   if (got != want)
                       return Result::failed("expect " + c.args[0] + ": the text is " + quoted(got) + ", not " +
                                             quoted(want));
                   return Result::ok();
               });

    addCommand("scene", "scene                      the running screen's class name",
               [](const Command&, std::ostream& out)
               {
                   engine::Scene* scene = Director::getInstance()->getRunningScene();
                   if (!scene)
                       return Result::error("no scene is running");
                   // The screen is the layer its scene was made for: the first child added.
                   const Node* screen = scene;
                   // The loop stops at its first pass, which takes the first child without
                   // assuming there is one; a scene without children answers with its own type
                   // name.
                   for (const Node* child : scene->getChildren())
                   {
                       screen = child;
                       break;
                   }
                   out << screen->getTypeName() << '\n';
                   return Result::ok();
               });

    addCommand("sounds", "sounds                     the sound effects played since the last `sounds`",
               [](const Command&, std::ostream& out)
               {
                   // takePlays empties the record, so a play is reported once. The record keeps
                   // the latest 1,024 plays: of 1,100 since the last call the first 76 are no
                   // longer there.
                   for (const auto& play : engine::SoundEngine::getInstance()->takePlays())
                   {
                       // The engine holds volumes within 0..1, so the text is four characters
                       // long, such as 0.75, and fits the buffer.
                       char volume[16];
                       std::snprintf(volume, sizeof volume, "%.2f", play.volume);
                       out << play.path << ' ' << volume << (play.loop ? " loop" : "") << '\n';
                   }
                   return Result::ok();
               });

    addCommand("log", "log                        the log lines since the last `log`",
               [this](const Command&, std::ostream& out)
               {
                   std::vector<std::string> lines;
                   // The swap empties the driver's buffer before anything is printed, so the next
                   // `log` starts with the lines that come after this point.
                   lines.swap(logLines_);
                   for (const std::string& l : lines)
                       out << l << '\n';
                   return Result::ok();
               });
}

} // namespace driver
