// The local database "save.db": the owner, the stored guests, their lifetime counters and rating histories.
#pragma once

#include "core/Glory.h"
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
    // How long an operation waits for a lock that another connection holds, by default.
    static constexpr int kBusyTimeoutMs = 3000;

    // Opens (creating when missing) the database in the writable directory; SQLite's result code.
    static int openDB(sqlite3*& db);
    // Changes how long operations wait for another connection's lock (tests shorten it).
    static void setBusyTimeout(int milliseconds);
    // Keeps a damaged file aside under a new name and starts a fresh one, then creates the four tables; on
    // later starts their creation fails and the existing rows stay.
    static void init();
    static int checkVersion();
    // The database holds an owner row (false as well when it cannot be read).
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
    // New objects, one per stored online guest; the caller owns and deletes them.
    static std::vector<OnlineUserProfile*> getAllGuestData();

    // Lifetime counters, addressed by name; a read answers only when exactly one player bears the name.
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

    // The guests ranked by a key ("PPD", "MPR" or a column of the player table), highest first.
    static std::vector<ScoreData> getAllPlayerData(const std::string& key);
};
