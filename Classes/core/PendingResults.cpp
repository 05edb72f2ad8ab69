// Games waiting to be written: the queue, its file beside the database, and the retries.
#include "core/PendingResults.h"

#include "core/PendingRestart.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace
{
// load() reads a file only if its first line equals this one exactly, so it also names the line
// format that keepInFile() writes.
constexpr const char* kHeader = "darts pending results 1";
constexpr const char* kRetryKey = "PendingResults";
constexpr size_t kMaxNameBytes = 1024;
constexpr size_t kMaxIdLength = 64;
constexpr long long kMaxCount = 1000000;

// Player names go into the file as hex, so a space or line break in a name cannot split its field:
// "A b" becomes "412062".
std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The bytes are taken as unsigned; a signed char from 0x80 up would give a negative index into
    // the digits.
    for (unsigned char c : bytes)
    {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Accepts only what hex() writes: an even number of digits, lower case only. The output may be
// partly filled when it returns false, so it must not be used then.
bool unhex(const std::string& text, std::string& bytes)
{
    if (text.size() % 2 != 0 || text.size() > 2 * kMaxNameBytes)
        return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2)
    {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j)
        {
            const char c = text[j];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0)
                return false;
            // For "7a" this makes 7 and then 7 * 16 + 10 = 122.
            value = value * 16 + digit;
        }
        bytes += static_cast<char>(value);
    }
    return true;
}

// Allows the characters newId() produces. Its three hex numbers and two dashes take at most 50
// characters, within both this limit and its own buffer.
bool plainId(const std::string& id)
{
    return !id.empty() && id.size() <= kMaxIdLength &&
           std::all_of(id.begin(), id.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-'; });
}

bool count(long long value)
{
    return value >= 0 && value <= kMaxCount;
}

// One result line; false when it is not one this program wrote.
bool parseResult(std::istringstream& in, SqlUtil::GameResult& r)
{
    // All numbers are read into wide types and checked before they are narrowed, so a damaged line
    // cannot overflow an int or produce an invalid history value.
    long long rowId = 0, history = 0, addCounters = 0, sBull = 0, dBull = 0;
    long long glory[7] = {};
    double rating = 0;
    std::string name;
    in >> rowId >> history >> rating >> addCounters >> sBull >> dBull;
    for (long long& g : glory)
        in >> g;
    in >> name;
    // A missing or malformed field leaves the stream failed, which the first test catches. The
    // name is required too, which is why an empty one is written as a dash.
    if (!in || rowId < 0 || history < 0 || history > 2 || !std::isfinite(rating) || rating < 0 || rating > 1000 ||
        (addCounters != 0 && addCounters != 1) || !count(sBull) || !count(dBull) ||
        !std::all_of(std::begin(glory), std::end(glory), count))
        return false;
    // The dash cannot be confused with a name, because a player called "-" is stored as "2d".
    if (name == "-")
        r.name.clear();
    else if (!unhex(name, r.name))
        return false;
    r.rowId = rowId;
    r.history = static_cast<SqlUtil::GameResult::History>(history);
    r.rating = static_cast<float>(rating);
    r.addCounters = addCounters == 1;
    r.sBull = static_cast<int>(sBull);
    r.dBull = static_cast<int>(dBull);
    r.glory.HT = static_cast<int>(glory[0]);
    r.glory.TITB = static_cast<int>(glory[1]);
    r.glory.Ton80 = static_cast<int>(glory[2]);
    r.glory.TIAB = static_cast<int>(glory[3]);
    r.glory.LowTon = static_cast<int>(glory[4]);
    r.glory.HighTon = static_cast<int>(glory[5]);
    r.glory.WH = static_cast<int>(glory[6]);
    return true;
}
} // namespace

PendingResults* PendingResults::getInstance()
{
    static PendingResults instance;
    return &instance;
}

std::string PendingResults::path() const
{
    return engine::FileUtils::getInstance()->getWritablePath() + kFileName;
}

std::string PendingResults::newId()
{
    // Unique beyond this run: a mark left in the database by an earlier run must never match a new game.
    static std::random_device device;
    // Two draws fill the upper and lower 32 bits. The sequence number keeps ids apart within a
    // run, the token between runs.
    const unsigned long long token = (static_cast<unsigned long long>(device()) << 32) ^ device();
    char id[64];
    std::snprintf(id, sizeof id, "%llx-%lx-%llx", static_cast<unsigned long long>(engine::Clock::now()), ++sequence_,
                  token);
    return id;
}

void PendingResults::restart()
{
    // load() appends to the queue, so it must be empty first or a second start would hold the
    // games of the file twice.
    games_.clear();
    load();
    if (games_.empty())
        return;
    engine::log("PendingResults: %d games of an earlier run wait to be written", static_cast<int>(games_.size()));
    retry();
}

void restartPendingResults()
{
    PendingResults::getInstance()->restart();
}

PendingResults::Outcome PendingResults::save(std::vector<SqlUtil::GameResult> results, std::string& error)
{
    SqlUtil::findResultRows(results);
    // Taken before the new game is queued; afterwards the queue is never empty.
    const bool alone = games_.empty();
    games_.push_back({newId(), std::move(results), false});
    // A copy, since retry() may erase the game and a reference would then dangle.
    const std::string id = games_.back().id;
    if (alone)
    {
        // No id goes along: this game has never been in the file, so no later start could write it
        // again.
        if (SqlUtil::saveGameResults(games_.back().results, error))
        {
            games_.clear();
            return Outcome::Saved;
        }
        // The caller can still be told about a lasting refusal here, so the game is not queued;
        // only a passing failure is worth waiting for.
        if (!SqlUtil::isPassing(SqlUtil::lastFailure()))
        {
            games_.clear();
            return Outcome::Failed;
        }
        engine::log("PendingResults: the results are kept and written when the database takes them (%s)",
                    error.c_str());
        // If the file cannot be written the game still waits in memory, and the answer is Later
        // all the same.
        keepInFile();
        scheduleRetry();
        return Outcome::Later;
    }
    // Older games first, so that the histories keep the order in which the games were played.
    droppedId_.clear();
    // The new game is last in the queue. If an older one has to wait, the loop stops before
    // reaching it and it stays, giving Later; if it is dropped, its id is in droppedId_; if it is
    // in neither place, it was written.
    retry();
    if (droppedId_ == id)
    {
        error = droppedError_;
        return Outcome::Failed;
    }
    const bool waiting = std::any_of(games_.begin(), games_.end(), [&](const Game& g) { return g.id == id; });
    return waiting ? Outcome::Later : Outcome::Saved;
}

PendingResults::Attempt PendingResults::writeOldest(std::string& error)
{
    // The queue must not be empty here. This only reports the result; retry() removes the game.
    Game& game = games_.front();
    if (SqlUtil::saveGameResults(game.marked ? game.id : "", game.results, error))
        return Attempt::Written;
    const SqlUtil::Failure failure = SqlUtil::lastFailure();
    // A game promised to be written later waits for a file that cannot be written now as well.
    if (SqlUtil::isPassing(failure) || failure == SqlUtil::Failure::ReadOnly)
        return Attempt::Waiting;
    return Attempt::Dropped;
}

void PendingResults::retry()
{
    bool changed = false;
    // Each pass either stops or removes the front game, so the loop ends. Stopping at the first
    // game that must wait keeps newer games from overtaking it.
    while (!games_.empty())
    {
        std::string error;
        const Attempt attempt = writeOldest(error);
        if (attempt == Attempt::Waiting)
            break;
        if (attempt == Attempt::Dropped)
        {
            engine::log("PendingResults: the database refuses the results of a game; they are dropped (%s)",
                        error.c_str());
            // Copied before the erase below; save() compares this id to learn whether its own game
            // was the one refused.
            droppedId_ = games_.front().id;
            droppedError_ = error;
        }
        else
            engine::log("PendingResults: the results of a game are written");
        games_.erase(games_.begin());
        changed = true;
    }
    // The file is rewritten only when a game left the queue or one has not reached the file yet,
    // so a timer run without progress leaves the disk alone. If the program stops before this
    // rewrite, the file still lists a written game, and its mark in the database is what prevents
    // a second write.
    if (changed || std::any_of(games_.begin(), games_.end(), [](const Game& g) { return !g.marked; }))
        keepInFile();
    scheduleRetry();
}

void PendingResults::scheduleRetry()
{
    // Without a director there is no timer, and waiting games are tried again only by the next
    // save() or restart().
    if (!engine::Director::hasInstance())
        return;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const bool scheduled = scheduler->isScheduled(kRetryKey, this);
    // The timer runs exactly while games wait. The check for an existing one matters because each
    // retry() ends here, also when the timer itself called it.
    if (games_.empty() && scheduled)
        scheduler->unschedule(kRetryKey, this);
    else if (!games_.empty() && !scheduled)
        scheduler->schedule([this](float) { retry(); }, this, kRetryInterval, engine::Scheduler::REPEAT_FOREVER, 0,
                            false, kRetryKey);
}

void PendingResults::keepInFile()
{
    std::error_code ec;
    const std::string file = path();
    // A file left behind would bring back games already written at the next start.
    if (games_.empty())
    {
        std::filesystem::remove(file, ec);
        return;
    }
    // The list is written to a second file that then replaces the real one, so a stop in the
    // middle leaves the previous list whole.
    const std::string temporary = file + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << kHeader << '\n';
        for (const Game& game : games_)
        {
            out << "game " << game.id << '\n';
            for (const SqlUtil::GameResult& r : game.results)
            {
                // parseResult() reads these fields by position, so both must change together,
                // along with the header line.
                const Glory& g = r.glory;
                out << "result " << r.rowId << ' ' << static_cast<int>(r.history) << ' '
                    << static_cast<double>(r.rating) << ' ' << (r.addCounters ? 1 : 0) << ' ' << r.sBull << ' '
                    << r.dBull << ' ' << g.HT << ' ' << g.TITB << ' ' << g.Ton80 << ' ' << g.TIAB << ' ' << g.LowTon
                    << ' ' << g.HighTon << ' ' << g.WH << ' ' << (r.name.empty() ? "-" : hex(r.name)) << '\n';
            }
        }
        // Flushing first brings a full disk to light in the check below, before the old file is
        // replaced.
        out.flush();
        if (!out)
        {
            out.close();
            std::filesystem::remove(temporary, ec);
            engine::log("PendingResults: %s cannot be written; the results are kept in memory only", kFileName);
            return;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec)
    {
        std::filesystem::remove(temporary, ec);
        engine::log("PendingResults: %s cannot be written; the results are kept in memory only", kFileName);
        return;
    }
    // Set only after the rename succeeded. From here on a later start may read these games, so
    // each write must carry its id.
    for (Game& game : games_)
        game.marked = true;
}

void PendingResults::load()
{
    const std::string file = path();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return;
    // The size is checked before any reading, so a huge foreign file is never pulled into memory.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes)
    {
        engine::log("PendingResults: %s is not one this program wrote; it is left alone", kFileName);
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != kHeader)
    {
        engine::log("PendingResults: %s is not one this program wrote; it is left alone", kFileName);
        return;
    }
    bool faulty = false;
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        if (word == "game")
        {
            std::string id;
            fields >> id;
            if (!plainId(id) || games_.size() >= kMaxGames)
            {
                faulty = true;
                break;
            }
            // Marked from the start, since an earlier run may have written the game and stopped
            // before updating the file.
            games_.push_back({id, {}, true});
        }
        else if (word == "result" && !games_.empty())
        {
            SqlUtil::GameResult result;
            if (!parseResult(fields, result))
            {
                // Never a part of a game: the game of the damaged line goes as a whole.
                games_.pop_back();
                faulty = true;
                break;
            }
            games_.back().results.push_back(result);
        }
        else
        {
            // An unknown word, an empty line or a result before the first game ends the reading;
            // what follows cannot be assigned to a game reliably.
            faulty = true;
            break;
        }
    }
    if (faulty)
        engine::log("PendingResults: %s is damaged; the games read before the damage are kept", kFileName);
}
