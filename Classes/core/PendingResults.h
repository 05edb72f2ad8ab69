// The results of finished games that the database could not take yet (another program held the file, the disk
// was full): kept in memory and in a small file beside the database, and written once the file takes them,
// later in the run or at the next start.
#pragma once

#include "core/SqlUtil.h"

#include <string>
#include <vector>

class PendingResults
{
public:
    // How often the waiting games are tried again, in seconds of the program's clock.
    static constexpr float kRetryInterval = 2.0f;
    // The file beside the database that keeps them over a stop of the program.
    static constexpr const char* kFileName = "pending_results.txt";
    // A file larger than this, or with more games, is not one this program wrote.
    static constexpr size_t kMaxFileBytes = 256 * 1024;
    static constexpr size_t kMaxGames = 500;

    enum class Outcome
    {
        // In the database now.
        Saved,
        // Kept, to be written when the database takes it.
        Later,
        // Refused for good (a read-only file, a write the database rejects); nothing of the game is kept.
        Failed
    };

    static PendingResults* getInstance();

    // Forgets what an earlier start kept in memory, reads the file of the writable directory, and tries to
    // write what it holds (called at every start of the database).
    void restart();
    // A finished game's results: written at once when the database takes them (after the games waiting
    // before it), else kept for later. `error` tells why a game Failed.
    Outcome save(std::vector<SqlUtil::GameResult> results, std::string& error);
    // Tries to write the waiting games, oldest first; the scheduler runs it while any wait.
    void retry();
    size_t waitingGames() const { return games_.size(); }

private:
    struct Game
    {
        std::string id;
        std::vector<SqlUtil::GameResult> results;
        // Once the game may be in the file it is written with its mark, so that it is never written twice.
        bool marked = false;
    };
    enum class Attempt
    {
        Written,
        Waiting,
        Dropped
    };

    PendingResults() = default;
    Attempt writeOldest(std::string& error);
    void keepInFile();
    void load();
    void scheduleRetry();
    std::string path() const;
    std::string newId();

    std::vector<Game> games_;
    unsigned long sequence_ = 0;
    // The last game the database refused for good, and why.
    std::string droppedId_;
    std::string droppedError_;
};
