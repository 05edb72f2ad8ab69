// The headless driver: runs one command a line against the running program and prints deterministic text.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace driver
{

// What a command is given: its words (quotes group words: "HALF IT"), and the raw text after the
// command word for commands whose last argument is free text.
struct Command
{
    std::string name;
    std::vector<std::string> args;
    std::string rest;
};

// A command's outcome: Ok, Failed (an expectation did not hold: exit 1) or Error (bad command, path or
// argument: exit 2). `message` says why, for standard error.
struct Result
{
    enum class Status
    {
        Ok,
        Failed,
        Error
    };
    Status status = Status::Ok;
    std::string message;

    static Result ok() { return {}; }
    static Result failed(std::string m) { return {Status::Failed, std::move(m)}; }
    static Result error(std::string m) { return {Status::Error, std::move(m)}; }
};

using Handler = std::function<Result(const Command&, std::ostream& out)>;

class Driver
{
public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Command families register here; the program's main registers them all before running a script.
    void addCommand(const std::string& name, const std::string& usage, Handler handler);
    bool hasCommand(const std::string& name) const { return commands_.count(name) != 0; }

    // Runs one line (comments and blank lines do nothing).
    Result runLine(const std::string& line, std::ostream& out);
    // Runs lines until the end, the first failure or `quit`; returns the exit code (0, 1 or 2).
    // Interactive: a prompt before each line, and errors do not end the run.
    int runScript(std::istream& in, std::ostream& out, std::ostream& err, bool interactive = false);

    // The folder that a script's relative file names are taken from: the script's own. Until it is set
    // (and for a script on standard input) the working directory.
    void setScriptFolder(const std::string& folder) { scriptFolder_ = folder; }
    // `path` as an absolute path, a relative one taken from the script's folder.
    std::string scriptFile(const std::string& path) const;

    // Advances the virtual clock in frames of 1/60 s.
    static void advance(double seconds);
    static constexpr double kFrame = 1.0 / 60.0;

    // Finds a node of the running scene by path (see resolvePath below); null and `error` set if none.
    static engine::Node* resolve(const std::string& path, std::string& error);
    // Touch phases at a design point, as a finger would; the nodes whose listeners took part.
    static std::vector<engine::Node*> touch(int phase, const engine::Vec2& at, int id = 1);
    // One node a line, indented by depth.
    static void dump(engine::Node* node, std::ostream& out, int depth = 0);
    // "Scene/Panel_3/Round_Title": a readable path of a node.
    static std::string pathOf(const engine::Node* node);

private:
    void registerCoreCommands();
    struct Entry
    {
        std::string usage;
        Handler handler;
    };
    std::map<std::string, Entry> commands_;
    std::string scriptFolder_;
    static constexpr size_t kKeptLogLines = 20000;
    std::vector<std::string> logLines_;
    int logSink_ = 0;
    bool quitAsked_ = false;
};

// Splits a line into words; double quotes group words and backslash escapes a quote.
std::vector<std::string> splitWords(const std::string& line);

// Path rules: names joined by '/', each step a child of the node before it; "#N" is the child with tag N;
// unnamed nodes are looked through (a step may match below any chain of unnamed children, topmost
// first); a path beginning "//" finds its first name at any depth, depth-first, topmost first.
engine::Node* resolvePath(engine::Node* root, const std::string& path, std::string& error);

} // namespace driver
