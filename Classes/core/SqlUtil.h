// The local database "save.db": the owner, the stored guests, their lifetime counters and rating histories.
#pragma once

#include "core/Glory.h"
#include "core/GuestRecord.h"
#include "core/ScoreData.h"

#include <map>
#include <string>
#include <vector>

struct sqlite3;
class OnlineUserProfile;

// Stateless: every operation opens its own connection, works, and closes it again before it returns.
class SqlUtil
{
public:
    // How long an operation waits for a lock that another connection holds, by default. A frame never waits
    // longer than kFrameWaitBudgetMs in all: once it has, the operations left in it try without waiting.
    // What could not be written for a lock is written later (PendingResults), so the waits stay short.
    static constexpr int kBusyTimeoutMs = 250;
    static constexpr int kFrameWaitBudgetMs = 400;

    // Why the last operation failed, so that the callers can tell a name that is taken from a database that
    // could not be read or written, and a database that is busy for a while from one that cannot be written.
    enum class Failure
    {
        None,
        // An insert or rename refused because the name is another stored player's (or kept for the
        // anonymous guests).
        NameTaken,
        // Another connection held the file past the wait.
        Busy,
        // The disk (or the database's page limit) is full.
        Full,
        // The file or its folder cannot be written.
        ReadOnly,
        Other
    };
    static Failure lastFailure();
    // A failure that may pass by itself (a lock, a full disk): writing again later can succeed.
    static bool isPassing(Failure failure) { return failure == Failure::Busy || failure == Failure::Full; }
    // How many reads since the start found the file unreadable with nothing read earlier to show in its place
    // (a screen compares the count before and after its reads to know whether its figures are real).
    static int unknownReads();
    // The longest a frame has waited on the database since the start, in milliseconds.
    static int longestFrameWaitMs();
    // Whether the database could be written at the start (false when the file or its folder is read-only).
    static bool isWritable();
    // Where a damaged file was kept at this start; empty when the file was sound.
    static std::string damagedFileKeptAs();
    // Counts the starts (init calls), so that what is told once per start can tell a new one.
    static int startCount();

    // Opens (creating when missing) the database in the writable directory; SQLite's result code.
    static int openDB(sqlite3*& db);
    // Changes how long operations wait for another connection's lock (tests shorten it).
    static void setBusyTimeout(int milliseconds);
    // Keeps a damaged file aside under a new name and starts a fresh one, then creates the four tables; on
    // later starts their creation fails and the existing rows stay. Then the results of games that could not be
    // written before are written.
    static void init();
    static int checkVersion();
    // The database holds an owner row; false as well when it cannot be read, which lastFailure tells.
    static bool hasOwner();
    // The names the game gives its anonymous guests ("Guest", "Guest1", ...), which no stored player may
    // take.
    static bool isReservedName(const std::string& name);

    // The device owner.
    static bool insertMaster(const std::string& name, const std::string& iconPath);
    static bool updateMasterName(const std::string& name, const std::string& iconPath);
    static std::string getMyName();
    static std::string getMyIconPath();

    // Guests: local ones made on the device and online users stored as guests.
    static bool isNameRepeat(const std::string& name);
    static bool insertGuest(const std::string& name, const std::string& iconPath);
    static bool insertGuest(int userId, const std::string& name, const std::string& onlinePath, const std::string& lang,
                            float ppr, float ppd, float mpr, float mpd);
    static bool updateGuest(const std::string& oldName, const std::string& newName, const std::string& iconPath);
    static bool updateGuest(int userId, const std::string& name, const std::string& onlinePath, const std::string& lang,
                            float ppr, float ppd, float mpr, float mpd);
    static void deleteGuest(const std::string& name);
    // True when no row of that online user is left (none there counts), false when the database failed.
    static bool deleteGuest(int userId);
    static std::vector<std::string> getNameList();
    static std::map<std::string, std::string> getAllPlayerIconPath();
    static std::string getIconPathByName(const std::string& name);
    // New objects, one per stored online guest; the caller owns and deletes them. Defined with the online client
    // (online/client/GuestProfiles.cpp), which makes the profiles from getAllGuestRecords.
    static std::vector<OnlineUserProfile*> getAllGuestData();
    // The stored online guests as plain values, in table order, which the caller holds without deleting
    // anything; the project reads these.
    static std::vector<GuestRecord> getAllGuestRecords();

    // Lifetime counters, addressed by name. A name stands for the first player row that bears it (the rating
    // histories belong to that row too), for reads and writes alike; a later row of the same name, in a file
    // stored before names were kept apart, keeps its figures untouched.
    static void saveGlorybyName(Glory glory, const std::string& name);
    static Glory getGlorybyName(const std::string& name);
    static void saveSBullbyName(int count, const std::string& name);
    static void saveDBullbyName(int count, const std::string& name);
    static int getSBullbyName(const std::string& name);
    static int getDBullbyName(const std::string& name);
    static void saveCountUpScorebyName(int score, const std::string& name);
    static void saveCCountUpScorebyName(int score, const std::string& name);
    static int getCountUpScorebyName(const std::string& name);
    static int getCCountUpScorebyName(const std::string& name);

    // Rating histories: the last twenty values, oldest first.
    static void insertPPR(const std::string& name, float value);
    static void insertMPR(const std::string& name, float value);
    static void insertPPD(const std::string& name, float value);
    static void savePPRbyName(float value, const std::string& name);
    static void saveMPRbyName(float value, const std::string& name);
    static void savePPDbyName(float value, const std::string& name);
    static std::vector<float> getAllPPRbyName(const std::string& name);
    static std::vector<float> getAllMPRbyName(const std::string& name);
    static std::vector<float> getAllPPDbyName(const std::string& name);
    static void deleteMPR(const std::string& name);
    static void deletePPD(const std::string& name);

    // One player's share of a finished game.
    struct GameResult
    {
        enum class History
        {
            None,
            PPD,
            MPR
        };
        std::string name;
        // The player row the results belong to (0: the row of the name, found when they are written). A
        // rename before they are written does not lose them; when the row is gone they are dropped.
        long long rowId = 0;
        // The rating history the value is appended to.
        History history = History::None;
        float rating = 0;
        // The bull counts and awards are added to the player's lifetime counters.
        bool addCounters = false;
        int sBull = 0;
        int dBull = 0;
        Glory glory;
    };
    // Writes a finished game's histories and counters in one transaction: all of them or, on a failure,
    // none. False with SQLite's message in `error` when the database refused or stayed locked.
    static bool saveGameResults(const std::vector<GameResult>& results, std::string& error);
    // The same, for a game kept to be written later under `gameId`: the mark that the game is written goes in
    // the same transaction, so that a game already written (the program stopped before it could forget it)
    // is not written twice. True as well when the mark was found.
    static bool saveGameResults(const std::string& gameId, const std::vector<GameResult>& results, std::string& error);
    // Fills in the player row of each result that has none: from the file, else from the rows read last.
    static void findResultRows(std::vector<GameResult>& results);

    // The guests ranked by a key ("PPD", "MPR" or a column of the player table), highest first.
    static std::vector<ScoreData> getAllPlayerData(const std::string& key);

private:
    // The four tables (and the marks of the games written later), and whether the file can be written.
    static void prepareTables();
    static std::vector<ScoreData> rankPlayers(const std::string& key);
};
