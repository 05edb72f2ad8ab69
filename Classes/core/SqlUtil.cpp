// The local database: schema, players, counters, rating histories and rankings, all through bound statements.
#include "core/SqlUtil.h"

#include "core/PendingRestart.h"
#include "core/UserPictures.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string_view>
#include <variant>

namespace
{
constexpr int kHistoryLength = 20;
constexpr const char* kDefaultMasterName = "Karumpel";
int gBusyTimeoutMs = SqlUtil::kBusyTimeoutMs;

using Failure = SqlUtil::Failure;

// What the operations left behind: the first failure of the outermost operation, and counts for the callers.
Failure gFailure = Failure::None;
int gFailureCount = 0;
int gDepth = 0;
int gUnknownReads = 0;
bool gWritable = true;
std::string gDamagedAside;
int gStartCount = 0;
// What each read gave last time it could read the file, by the read and its argument, shown while the file
// cannot be read.
std::map<std::string, std::any> gRemembered;
// The player row of each name as read last, for the results of a game that ends while the file is busy.
std::map<std::string, long long> gRowIds;

// The waits of the frame running now (on the main thread's frame count), and the longest of any frame.
constexpr int kWaitStepMs = 10;
unsigned long gWaitFrame = 0;
int gFrameWaitedMs = 0;
int gLongestFrameWaitMs = 0;

unsigned long currentFrame()
{
    return engine::Director::hasInstance() ? engine::Director::getInstance()->getTotalFrames() : 0;
}

// Waits for another connection's lock in short steps, up to the operation's timeout and never beyond what is
// left of the frame's budget; a busy file must not freeze the program.
int busyHandler(void*, int tries)
{
    const unsigned long frame = currentFrame();
    if (frame != gWaitFrame)
    {
        gWaitFrame = frame;
        gFrameWaitedMs = 0;
    }
    if ((tries + 1) * kWaitStepMs > gBusyTimeoutMs || gFrameWaitedMs + kWaitStepMs > SqlUtil::kFrameWaitBudgetMs)
        return 0;
    sqlite3_sleep(kWaitStepMs);
    gFrameWaitedMs += kWaitStepMs;
    gLongestFrameWaitMs = std::max(gLongestFrameWaitMs, gFrameWaitedMs);
    return 1;
}

Failure classify(int rc)
{
    switch (rc & 0xff)
    {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Failure::Busy;
    case SQLITE_FULL:
    case SQLITE_IOERR:
        return Failure::Full;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Failure::ReadOnly;
    default:
        return Failure::Other;
    }
}

// The failure noted last, whichever operation it was in.
Failure gLastNoted = Failure::None;

void noteFailure(Failure failure)
{
    ++gFailureCount;
    gLastNoted = failure;
    if (gFailure == Failure::None)
        gFailure = failure;
}

void noteFailure(int rc)
{
    noteFailure(classify(rc));
}

// Each public operation: the outermost one starts without a failure, the ones it calls add theirs to it.
struct Operation
{
    Operation()
    {
        if (gDepth++ == 0)
            gFailure = Failure::None;
    }
    ~Operation() { --gDepth; }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;
};

// A read's answer: the fresh one when no failure happened since `failuresBefore`; for a busy file what the same
// read gave last (so it shows the figures read before, never zeros), or the empty answer, counted as unknown,
// when it never answered.
template <class T>
T remembered(const std::string& key, int failuresBefore, T fresh)
{
    if (gFailureCount == failuresBefore)
    {
        gRemembered[key] = fresh;
        return fresh;
    }
    // Only a file that is busy for a moment stands behind what it gave before; a file without its tables (or
    // one that cannot be opened at all) gives the empty answer.
    if (gLastNoted != Failure::Busy)
        return fresh;
    auto it = gRemembered.find(key);
    if (it != gRemembered.end())
    {
        if (const T* kept = std::any_cast<T>(&it->second))
        {
            engine::log("SqlUtil: the database cannot be read now; what was read last is used");
            return *kept;
        }
    }
    ++gUnknownReads;
    return fresh;
}

using DbHandle = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// A statement parameter. Texts are views of the caller's strings, which outlive the statement.
using Param = std::variant<std::monostate, long long, double, std::string_view>;
using Params = std::vector<Param>;

// One column value as read back.
struct Cell
{
    int type = SQLITE_NULL;
    long long integer = 0;
    double real = 0;
    std::string text;
};
using Row = std::vector<Cell>;

struct QueryResult
{
    bool ok = false;
    int code = SQLITE_OK;
    int columns = 0;
    std::vector<Row> rows;
};

struct WriteResult
{
    int code = SQLITE_OK;
    int changes = 0;
    std::string message;
    bool ok() const { return code == SQLITE_OK; }
};

// Every operation's connection; closed when the handle goes out of scope, also after a failed open.
DbHandle openConnection(int& rc)
{
    sqlite3* raw = nullptr;
    rc = SqlUtil::openDB(raw);
    if (rc != SQLITE_OK)
        noteFailure(rc);
    // Foreign keys stay unenforced (whatever SQLite was built with) so that removing a player never fails
    // on history rows that point to it; only the schema set-up switches them on.
    if (rc == SQLITE_OK)
        sqlite3_exec(raw, "PRAGMA foreign_keys = OFF", nullptr, nullptr, nullptr);
    return DbHandle(raw, sqlite3_close);
}

bool bindAll(sqlite3_stmt* stmt, const Params& params)
{
    int index = 1;
    for (const Param& p : params)
    {
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::monostate>(p))
            rc = sqlite3_bind_null(stmt, index);
        else if (const long long* i = std::get_if<long long>(&p))
            rc = sqlite3_bind_int64(stmt, index, *i);
        else if (const double* d = std::get_if<double>(&p))
            rc = sqlite3_bind_double(stmt, index, *d);
        else
        {
            std::string_view text = std::get<std::string_view>(p);
            rc = sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        if (rc != SQLITE_OK)
            return false;
        ++index;
    }
    return true;
}

StmtHandle prepare(sqlite3* db, const char* sql, const Params& params, int& rc)
{
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StmtHandle stmt(raw, sqlite3_finalize);
    if (rc == SQLITE_OK && !bindAll(raw, params))
        rc = SQLITE_RANGE;
    return stmt;
}

// A read. A failed one (a missing table or column included) counts as a read without rows.
QueryResult query(sqlite3* db, const char* sql, const Params& params = {})
{
    QueryResult result;
    int rc = SQLITE_OK;
    StmtHandle stmt = prepare(db, sql, params, rc);
    if (rc != SQLITE_OK)
    {
        result.code = rc;
        noteFailure(rc);
        return result;
    }
    result.columns = sqlite3_column_count(stmt.get());
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
    {
        Row row(static_cast<size_t>(result.columns));
        for (int c = 0; c < result.columns; ++c)
        {
            Cell& cell = row[static_cast<size_t>(c)];
            cell.type = sqlite3_column_type(stmt.get(), c);
            cell.integer = sqlite3_column_int64(stmt.get(), c);
            cell.real = sqlite3_column_double(stmt.get(), c);
            if (const unsigned char* text = sqlite3_column_text(stmt.get(), c))
                cell.text.assign(reinterpret_cast<const char*>(text),
                                 static_cast<size_t>(sqlite3_column_bytes(stmt.get(), c)));
        }
        result.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
    {
        result.rows.clear();
        result.code = rc;
        noteFailure(rc);
        return result;
    }
    result.ok = true;
    engine::log("getData count:%d data:%d", static_cast<int>(result.rows.size()), result.columns);
    return result;
}

WriteResult execute(sqlite3* db, const char* sql, const Params& params = {})
{
    WriteResult result;
    int rc = SQLITE_OK;
    StmtHandle stmt = prepare(db, sql, params, rc);
    if (rc == SQLITE_OK)
    {
        rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE || rc == SQLITE_ROW)
            rc = SQLITE_OK;
    }
    result.code = rc;
    if (rc != SQLITE_OK)
    {
        result.message = sqlite3_errmsg(db);
        noteFailure(rc);
    }
    else
        result.changes = sqlite3_changes(db);
    return result;
}

Param text(const std::string& s)
{
    return std::string_view(s);
}

std::string cellText(const Row& row, size_t column)
{
    return row[column].text;
}

int cellInt(const Row& row, size_t column)
{
    return static_cast<int>(row[column].integer);
}

// The player row a name stands for, in every read and write by name: the first one that bears it. A file
// stored before names were kept apart may hold a later row of the same name; its figures stay as they are.
constexpr const char* kRowOfName = "(SELECT MIN(ID) FROM GameData WHERE Name=?)";

// A failed read inside a write, as the write's failure.
WriteResult readFailure(const QueryResult& r)
{
    WriteResult w;
    w.code = r.code != SQLITE_OK ? r.code : SQLITE_ERROR;
    w.message = sqlite3_errstr(w.code);
    return w;
}

// The value of a counter column of the name's row; 0 when no player bears the name.
int readCounterOn(sqlite3* db, const char* sql, const std::string& name)
{
    QueryResult r = query(db, sql, {text(name)});
    if (r.rows.size() != 1)
        return 0;
    return cellInt(r.rows[0], 0);
}

int readCounter(const char* sql, const std::string& name)
{
    const int failures = gFailureCount;
    int value = 0;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc == SQLITE_OK)
        value = readCounterOn(db.get(), sql, name);
    return remembered(std::string(sql) + '\x1f' + name, failures, value);
}

// Writes a counter column of the name's row; nothing when no player bears the name.
WriteResult writeCounterOn(sqlite3* db, const char* sql, int value, const std::string& name, const char* failure)
{
    WriteResult w = execute(db, sql, {static_cast<long long>(value), text(name)});
    if (!w.ok())
        engine::log("%s failed error code:%d  error msg:%s", failure, w.code, w.message.c_str());
    else if (w.changes == 0)
        engine::log("SqlUtil: no player bears the name, nothing written");
    return w;
}

void writeCounter(const char* sql, int value, const std::string& name, const char* failure)
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return;
    writeCounterOn(db.get(), sql, value, name, failure);
}

// How many players of a type bear a name; -1 when the database cannot be read.
int countNamed(const std::string& name, int type)
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return -1;
    QueryResult r = query(db.get(), "SELECT COUNT(*) FROM GameData WHERE Name=? AND Type=?",
                          {text(name), static_cast<long long>(type)});
    if (!r.ok || r.rows.size() != 1)
        return -1;
    return cellInt(r.rows[0], 0);
}

// How many players of a type there are; -1 when the database cannot be read.
int countNamedType(int type)
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return -1;
    QueryResult r = query(db.get(), "SELECT COUNT(*) FROM GameData WHERE Type=?", {static_cast<long long>(type)});
    if (!r.ok || r.rows.size() != 1)
        return -1;
    return cellInt(r.rows[0], 0);
}

// An owner or local guest may not take an anonymous guest's name: the game would number another player into
// it, and that player's results would land in this one's statistics.
bool refusedAsReserved(const std::string& name)
{
    if (!SqlUtil::isReservedName(name))
        return false;
    engine::log("SqlUtil: \"%s\" is kept for the anonymous guests, not stored", name.c_str());
    noteFailure(Failure::NameTaken);
    return true;
}

bool ownerHasName(const std::string& name)
{
    return countNamed(name, 0) > 0;
}

// A name refused because another stored player has it.
bool refusedAsTaken(const char* logLine)
{
    engine::log("%s", logLine);
    noteFailure(Failure::NameTaken);
    return false;
}

// Whether a player row other than the given online user's bears the name; -1 when the file cannot be read.
int takenByOther(const std::string& name, long long userId)
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return -1;
    QueryResult r = query(
        db.get(), "SELECT COUNT(*) FROM GameData WHERE Name=? AND NOT (Type=1 AND UserId IS NOT NULL AND UserId=?)",
        {text(name), userId});
    if (!r.ok || r.rows.size() != 1)
        return -1;
    return cellInt(r.rows[0], 0) > 0 ? 1 : 0;
}

// A picture name from the game server becomes part of a local path only when it is a plain file name, and
// then only inside the pictures folder, where the downloads are written.
std::string onlineIconPath(const std::string& onlinePath)
{
    std::string path = UserPictures::pathOf(onlinePath);
    if (path.empty())
        engine::log("SqlUtil: the online picture name is not a plain file name; no local picture path");
    return path;
}

// --- the rating histories ---------------------------------------------------------------------------

struct HistoryTable
{
    const char* table;
    const char* insertLog;      // "SqlUtil::insertPPR()"
    const char* insertFailWord; // "insertPPR" in "insertPPR failed error code..."
    const char* updateWord;     // "update PPR"
};
constexpr HistoryTable kPPR{"PPR", "SqlUtil::insertPPR()", "insertPPR", "update PPR"};
constexpr HistoryTable kMPR{"MPR", "SqlUtil::insertMPR()", "insert MPR", "update MPR"};
constexpr HistoryTable kPPD{"PPD", "SqlUtil::insertPPD()", "insertPPD", "update PPD"};

// "R1, R2, ..., R20" or "R1=?, ..., R20=?".
std::string historyColumns(bool assignments)
{
    std::string s;
    for (int i = 1; i <= kHistoryLength; ++i)
    {
        if (i > 1)
            s += ", ";
        s += "R" + std::to_string(i);
        if (assignments)
            s += "=?";
    }
    return s;
}

std::string historyCreateSql(const char* table)
{
    std::string s = std::string("CREATE TABLE ") + table + "(NameId INTEGER UNIQUE";
    for (int i = 1; i <= kHistoryLength; ++i)
        s += ", R" + std::to_string(i) + " REAL";
    s += ", FOREIGN KEY (NameId) REFERENCES GameData(ID))";
    return s;
}

// A history row belongs to the first player row of the name.
constexpr const char* kFirstIdOfName = kRowOfName;

// The row of a name: its ID, 0 when no player bears it, -1 when the file could not be read.
long long rowOfName(sqlite3* db, const std::string& name, QueryResult* failed = nullptr)
{
    QueryResult r = query(db, "SELECT MIN(ID) FROM GameData WHERE Name=?", {text(name)});
    if (!r.ok)
    {
        if (failed)
            *failed = r;
        return -1;
    }
    if (r.rows.size() != 1 || r.rows[0][0].type == SQLITE_NULL)
        return 0;
    return r.rows[0][0].integer;
}

WriteResult insertHistoryById(sqlite3* db, const HistoryTable& t, long long id, float value)
{
    std::string sql = std::string("INSERT INTO ") + t.table + "(NameId, " + historyColumns(false) + ") VALUES(?";
    for (int i = 1; i < kHistoryLength; ++i)
        sql += ", 0";
    sql += ", ?)";
    WriteResult w = execute(db, sql.c_str(), {id, static_cast<double>(value)});
    if (!w.ok())
        engine::log("%s failed error code:%d  error msg:%s", t.insertFailWord, w.code, w.message.c_str());
    return w;
}

WriteResult insertHistoryOn(sqlite3* db, const HistoryTable& t, const std::string& name, float value)
{
    QueryResult failed;
    const long long id = rowOfName(db, name, &failed);
    if (id < 0)
        return readFailure(failed);
    if (id == 0)
    {
        // A row for a name without a player could never be found again; store nothing.
        engine::log("%s: no player bears the name, nothing stored", t.table);
        return {};
    }
    return insertHistoryById(db, t, id, value);
}

void insertHistory(const HistoryTable& t, const std::string& name, float value)
{
    engine::log("%s", t.insertLog);
    if (!std::isfinite(value))
    {
        engine::log("%s: a value that is not a number is not stored", t.table);
        return;
    }
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return;
    insertHistoryOn(db.get(), t, name, value);
}

std::vector<float> historyValues(const QueryResult& r)
{
    if (r.rows.size() != 1)
        return {};
    std::vector<float> values;
    values.reserve(kHistoryLength);
    for (const Cell& cell : r.rows[0])
        values.push_back(static_cast<float>(cell.real));
    return values;
}

std::vector<float> readHistoryOn(sqlite3* db, const HistoryTable& t, const std::string& name)
{
    const std::string sql = "SELECT " + historyColumns(false) + " FROM " + t.table + " WHERE NameId=" + kFirstIdOfName;
    return historyValues(query(db, sql.c_str(), {text(name)}));
}

std::vector<float> readHistory(const HistoryTable& t, const std::string& name)
{
    const int failures = gFailureCount;
    std::vector<float> values;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc == SQLITE_OK)
        values = readHistoryOn(db.get(), t, name);
    return remembered(std::string(t.table) + '\x1f' + name, failures, values);
}

// Appends to the history of a player row: drops the oldest value, the new one goes last; a row without a
// history gets one. A history that cannot be read is not written: a new row in its place would fail, or
// start the player's history anew.
WriteResult appendHistoryById(sqlite3* db, const HistoryTable& t, float value, long long id)
{
    if (!std::isfinite(value))
    {
        // An infinite or undefined rating would pass the readers' "above 0" test and spoil every mean.
        engine::log("%s: a value that is not a number is not stored", t.table);
        return {};
    }
    const std::string read = "SELECT " + historyColumns(false) + " FROM " + t.table + " WHERE NameId=?";
    QueryResult r = query(db, read.c_str(), {id});
    if (!r.ok)
        return readFailure(r);
    std::vector<float> values = historyValues(r);
    if (values.empty())
    {
        engine::log("%s", t.insertLog);
        return insertHistoryById(db, t, id, value);
    }
    engine::log("%s", t.updateWord);
    values.erase(values.begin());
    values.push_back(value);

    const std::string sql = std::string("UPDATE ") + t.table + " SET " + historyColumns(true) + " WHERE NameId=?";
    Params params;
    for (float v : values)
        params.emplace_back(static_cast<double>(v));
    params.emplace_back(id);
    WriteResult w = execute(db, sql.c_str(), params);
    if (!w.ok())
        engine::log("%s failed error code:%d  error msg:%s", t.updateWord, w.code, w.message.c_str());
    return w;
}

WriteResult appendHistoryOn(sqlite3* db, const HistoryTable& t, float value, const std::string& name)
{
    if (!std::isfinite(value))
    {
        engine::log("%s: a value that is not a number is not stored", t.table);
        return {};
    }
    QueryResult failed;
    const long long id = rowOfName(db, name, &failed);
    if (id < 0)
    {
        WriteResult w = readFailure(failed);
        engine::log("%s failed error code:%d  error msg:%s", t.updateWord, w.code, w.message.c_str());
        return w;
    }
    if (id == 0)
    {
        engine::log("%s: no player bears the name, nothing stored", t.table);
        return {};
    }
    return appendHistoryById(db, t, value, id);
}

void appendHistory(const HistoryTable& t, float value, const std::string& name)
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return;
    appendHistoryOn(db.get(), t, value, name);
}

void deleteHistory(const HistoryTable& t, const char* opLog, const std::string& name)
{
    engine::log("%s", opLog);
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return;
    const std::string sql = std::string("DELETE FROM ") + t.table + " WHERE NameId=" + kFirstIdOfName;
    engine::log("delete%s sql :%s", t.table, sql.c_str());
    WriteResult w = execute(db.get(), sql.c_str(), {text(name)});
    engine::log("delete ErrorCode:%d", w.code);
    if (!w.ok())
        engine::log("delete failed ErrorCode:%d  ErrorMsg:%s", w.code, w.message.c_str());
}

// The mean of the values above 0 (0 when there is none): histories start as zeros.
float historyMean(const std::vector<float>& values)
{
    double sum = 0;
    int count = 0;
    for (float v : values)
    {
        if (v > 0 && std::isfinite(v))
        {
            sum += v;
            ++count;
        }
    }
    return count > 0 ? static_cast<float>(sum / count) : 0.0f;
}

// Deletes guest rows together with their histories, so that nothing unreachable is left behind. The
// histories are matched by the very rows being deleted, never by name, so another player of the same
// name keeps his.
bool deleteGuestRows(const char* where, const Param& key)
{
    engine::log("SqlUtil::deleteGuest");
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return false;
    const bool inTransaction = execute(db.get(), "BEGIN").ok();
    for (const HistoryTable* t : {&kPPR, &kMPR, &kPPD})
    {
        const std::string sql =
            std::string("DELETE FROM ") + t->table + " WHERE NameId IN (SELECT ID FROM GameData WHERE " + where + ")";
        WriteResult w = execute(db.get(), sql.c_str(), {key});
        if (!w.ok())
            engine::log("delete failed ErrorCode:%d  ErrorMsg:%s", w.code, w.message.c_str());
    }
    const std::string sql = std::string("DELETE FROM GameData WHERE ") + where;
    engine::log("deleteGuest sql :%s", sql.c_str());
    WriteResult w = execute(db.get(), sql.c_str(), {key});
    if (!w.ok())
    {
        engine::log("delete failed ErrorCode:%d  ErrorMsg:%s", w.code, w.message.c_str());
        if (inTransaction)
            execute(db.get(), "ROLLBACK");
        return false;
    }
    if (inTransaction)
    {
        WriteResult c = execute(db.get(), "COMMIT");
        if (!c.ok())
        {
            engine::log("delete failed ErrorCode:%d  ErrorMsg:%s", c.code, c.message.c_str());
            execute(db.get(), "ROLLBACK");
            return false;
        }
    }
    return true;
}

// The columns of the player table, the only names a ranking key may use as a column.
constexpr std::array<const char*, 22> kGameDataColumns{
    "ID",      "UserId", "Name",  "Type", "OnlinePath", "IconPath", "Lang", "PPR",  "PPD",        "MPR",     "MPD",
    "HighTon", "LowTon", "Ton80", "DB",   "SB",         "HT",       "WH",   "TITB", "CriCountUp", "CountUp", "TIAB"};

bool isGameDataColumn(const std::string& key)
{
    return std::any_of(kGameDataColumns.begin(), kGameDataColumns.end(),
                       [&](const char* column) { return key == column; });
}

constexpr const char* kCreateGameData =
    "CREATE TABLE GameData(ID integer primary key autoincrement, UserId INT, Name TEXT, Type INT, OnlinePath TEXT, "
    "IconPath TEXT, Lang TEXT, PPR REAL, PPD REAL, MPR REAL, MPD REAL, HighTon INT, LowTon INT, Ton80 INT, DB INT, "
    "SB INT, HT INT, WH INT, TITB INT, TIAB INT, CriCountUp INT, CountUp INT)";

// The games kept to be written later that are written: the mark goes in with the game's results.
constexpr const char* kCreateWrittenGames = "CREATE TABLE IF NOT EXISTS WrittenGames(GameId TEXT PRIMARY KEY)";

constexpr const char* kCounterColumns = "HighTon, LowTon, Ton80, DB, SB, HT, WH, TITB, TIAB, CriCountUp, CountUp";
constexpr const char* kCounterZeros = "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0";

// A plain statement without parameters, with SQLite's message on failure.
int runPlain(sqlite3* db, const std::string& sql, std::string& message)
{
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    message = error ? error : "";
    sqlite3_free(error);
    return rc;
}
// A new owner (type 0) or guest (type 1) row with its counters at zero; false (logged under `what`) when
// the database refuses it.
bool insertPlayerRow(const std::string& name, const std::string& iconPath, int type, const char* what)
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return false;
    const std::string sql = std::string("INSERT INTO GameData(Name, Type, IconPath, ") + kCounterColumns +
                            ") VALUES(?, " + std::to_string(type) + ", ?, " + kCounterZeros + ")";
    WriteResult w = execute(db.get(), sql.c_str(), {text(name), text(iconPath)});
    if (!w.ok())
    {
        engine::log("%s failed error code:%d  error msg:%s", what, w.code, w.message.c_str());
        return false;
    }
    return true;
}

// A new owner or guest row of a name nobody has, with its rate rows; false, with nothing written, when the
// name is reserved or taken (logged as `takenLine`), the check could not read the file, or the row is refused.
bool insertNamedPlayer(const std::string& name, const std::string& iconPath, int type, const char* takenLine,
                       const char* what)
{
    if (refusedAsReserved(name))
        return false;
    const bool taken = SqlUtil::isNameRepeat(name) || ownerHasName(name);
    if (gFailure != Failure::None)
        return false;
    if (taken)
        return refusedAsTaken(takenLine);
    if (!insertPlayerRow(name, iconPath, type, what))
        return false;
    SqlUtil::insertPPR(name, 0);
    SqlUtil::insertMPR(name, 0);
    return true;
}

WriteResult saveGloryOn(sqlite3* db, const Glory& glory, const std::string& name)
{
    WriteResult w = execute(db,
                            (std::string("UPDATE GameData SET HighTon=?, LowTon=?, Ton80=?, HT=?, WH=?, TITB=?, TIAB=? "
                                         "WHERE ID=") +
                             kRowOfName)
                                .c_str(),
                            {static_cast<long long>(glory.HighTon), static_cast<long long>(glory.LowTon),
                             static_cast<long long>(glory.Ton80), static_cast<long long>(glory.HT),
                             static_cast<long long>(glory.WH), static_cast<long long>(glory.TITB),
                             static_cast<long long>(glory.TIAB), text(name)});
    if (!w.ok())
        engine::log("update failed ErrorCode:%d  ErrorMsg:%s", w.code, w.message.c_str());
    else if (w.changes == 0)
        engine::log("SqlUtil: no player bears the name, nothing written");
    return w;
}

Glory readGloryOn(sqlite3* db, const std::string& name)
{
    Glory glory;
    QueryResult r = query(
        db,
        (std::string("SELECT HighTon, LowTon, Ton80, HT, WH, TITB, TIAB FROM GameData WHERE ID=") + kRowOfName).c_str(),
        {text(name)});
    if (r.rows.size() != 1)
        return glory;
    const Row& row = r.rows[0];
    glory.HighTon = cellInt(row, 0);
    glory.LowTon = cellInt(row, 1);
    glory.Ton80 = cellInt(row, 2);
    glory.HT = cellInt(row, 3);
    glory.WH = cellInt(row, 4);
    glory.TITB = cellInt(row, 5);
    glory.TIAB = cellInt(row, 6);
    return glory;
}

constexpr const char* kReadSBull = "SELECT SB FROM GameData WHERE ID=(SELECT MIN(ID) FROM GameData WHERE Name=?)";
constexpr const char* kReadDBull = "SELECT DB FROM GameData WHERE ID=(SELECT MIN(ID) FROM GameData WHERE Name=?)";
constexpr const char* kWriteSBull = "UPDATE GameData SET SB=? WHERE ID=(SELECT MIN(ID) FROM GameData WHERE Name=?)";
constexpr const char* kWriteDBull = "UPDATE GameData SET DB=? WHERE ID=(SELECT MIN(ID) FROM GameData WHERE Name=?)";

// The row a result goes to: its own while that row exists, else the row of its name; 0 (with a log line) when
// there is none, -1 when the file could not be read.
long long resultRow(sqlite3* db, const SqlUtil::GameResult& result, WriteResult& failure)
{
    QueryResult r = result.rowId > 0 ? query(db, "SELECT ID FROM GameData WHERE ID=?", {result.rowId})
                                     : query(db, "SELECT MIN(ID) FROM GameData WHERE Name=?", {text(result.name)});
    if (!r.ok)
    {
        failure = readFailure(r);
        return -1;
    }
    if (r.rows.size() != 1 || r.rows[0][0].type == SQLITE_NULL)
    {
        engine::log("SqlUtil: \"%s\" is no longer stored; the results of the game for that player are dropped",
                    result.name.c_str());
        return 0;
    }
    return r.rows[0][0].integer;
}

// One player's share of a finished game on a connection inside the game's transaction; the first failed
// write's result, or success. Every figure is read and written on the player's one row.
WriteResult writeGameResult(sqlite3* db, const SqlUtil::GameResult& result)
{
    using History = SqlUtil::GameResult::History;
    WriteResult w;
    const long long id = resultRow(db, result, w);
    if (id <= 0)
        return w;
    if (result.history != History::None)
    {
        w = appendHistoryById(db, result.history == History::PPD ? kPPD : kMPR, result.rating, id);
        if (!w.ok())
            return w;
    }
    if (!result.addCounters)
        return {};
    QueryResult r =
        query(db, "SELECT SB, DB, HighTon, LowTon, Ton80, HT, WH, TITB, TIAB FROM GameData WHERE ID=?", {id});
    if (!r.ok || r.rows.size() != 1)
        return readFailure(r);
    const Row& row = r.rows[0];
    const int sBull = cellInt(row, 0) + result.sBull;
    const int dBull = cellInt(row, 1) + result.dBull;
    engine::log("sbull::%d", sBull);
    engine::log("dbull::%d", dBull);
    const Glory& g = result.glory;
    w = execute(
        db, "UPDATE GameData SET SB=?, DB=?, HighTon=?, LowTon=?, Ton80=?, HT=?, WH=?, TITB=?, TIAB=? WHERE ID=?",
        {static_cast<long long>(sBull), static_cast<long long>(dBull),
         static_cast<long long>(cellInt(row, 2) + g.HighTon), static_cast<long long>(cellInt(row, 3) + g.LowTon),
         static_cast<long long>(cellInt(row, 4) + g.Ton80), static_cast<long long>(cellInt(row, 5) + g.HT),
         static_cast<long long>(cellInt(row, 6) + g.WH), static_cast<long long>(cellInt(row, 7) + g.TITB),
         static_cast<long long>(cellInt(row, 8) + g.TIAB), id});
    if (!w.ok())
        engine::log("update failed ErrorCode:%d  ErrorMsg:%s", w.code, w.message.c_str());
    return w;
}

// The first free name beside the database file for keeping a damaged one: "save.db.damaged",
// "save.db.damaged2", ...
std::string asideName(const std::string& path)
{
    std::error_code ec;
    for (int n = 1;; ++n)
    {
        std::string candidate = path + ".damaged" + (n > 1 ? std::to_string(n) : "");
        if (!std::filesystem::exists(candidate, ec))
            return candidate;
    }
}

// A file SQLite cannot read as a database, or whose check finds damage, is kept aside (with its journal, so
// that the journal is never played into the new file) and a fresh database starts in its place. A file
// that is only locked or read-only is left alone.
void setAsideIfDamaged()
{
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "save.db";
    std::string problem;
    {
        int rc = SQLITE_OK;
        DbHandle db = openConnection(rc);
        if (rc != SQLITE_OK)
            return;
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &raw, nullptr);
        StmtHandle stmt(raw, sqlite3_finalize);
        if (rc == SQLITE_OK)
        {
            rc = sqlite3_step(stmt.get());
            if (rc == SQLITE_ROW)
            {
                const unsigned char* first = sqlite3_column_text(stmt.get(), 0);
                const std::string verdict = first ? reinterpret_cast<const char*>(first) : "";
                if (verdict != "ok")
                    problem = verdict;
            }
        }
        const int primary = rc & 0xff;
        if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
            problem = sqlite3_errmsg(db.get());
    }
    if (problem.empty())
        return;
    const std::string aside = asideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec)
    {
        engine::log("SqlUtil: save.db is damaged (%s) and cannot be moved aside: %s", problem.c_str(),
                    ec.message().c_str());
        return;
    }
    for (const char* companion : {"-journal", "-wal", "-shm"})
    {
        if (std::filesystem::exists(path + companion, ec))
            std::filesystem::rename(path + companion, aside + companion, ec);
    }
    engine::log("SqlUtil: save.db is damaged (%s); kept as %s, a fresh database is started", problem.c_str(),
                aside.c_str());
    gDamagedAside = aside;
}

} // namespace

int SqlUtil::openDB(sqlite3*& db)
{
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "save.db";
    engine::log("SqlUtil::openDB(%s)", path.c_str());
    db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Another process (a backup, a second copy of the program) may hold the file's lock for a moment; wait
    // for it a little instead of failing at once, but never long enough to freeze the program.
    if (rc == SQLITE_OK)
        sqlite3_busy_handler(db, busyHandler, nullptr);
    return rc;
}

void SqlUtil::setBusyTimeout(int milliseconds)
{
    gBusyTimeoutMs = milliseconds;
}

void SqlUtil::init()
{
    Operation op;
    engine::log("SqlUtil::init()");
    // A new start: nothing of an earlier one is remembered.
    ++gStartCount;
    gRemembered.clear();
    gRowIds.clear();
    gDamagedAside.clear();
    gWritable = true;
    gUnknownReads = 0;
    gLongestFrameWaitMs = 0;
    gFrameWaitedMs = 0;
    setAsideIfDamaged();
    prepareTables();
    // What the screens read first, so that a file that is busy later shows it rather than nothing.
    getMyName();
    getNameList();
    restartPendingResults();
}

void SqlUtil::prepareTables()
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
    {
        gWritable = classify(rc) != Failure::ReadOnly;
        return;
    }
    std::string message;
    runPlain(db.get(), "PRAGMA foreign_keys = ON", message);

    // Plain creates: on every later start they fail because the tables exist, which leaves their rows alone.
    rc = runPlain(db.get(), kCreateGameData, message);
    if (rc == SQLITE_OK)
        engine::log("create GameData table ok");
    else
        engine::log("create GameData table failed Code:%d Msg:%s", rc, message.c_str());

    for (const HistoryTable* t : {&kPPR, &kMPR, &kPPD})
    {
        const std::string sql = historyCreateSql(t->table);
        engine::log("create %s table command:%s", t->table, sql.c_str());
        rc = runPlain(db.get(), sql, message);
        if (rc == SQLITE_OK)
            engine::log("create %s table ok", t->table);
        else
            engine::log("create %s table failed Code:%d Msg:%s", t->table, rc, message.c_str());
    }
    runPlain(db.get(), kCreateWrittenGames, message);
    // A write taken back at once: it needs what every write needs (a writable file, and a folder in which
    // the journal can be made), and leaves nothing behind. A busy file is not taken for a read-only one.
    gWritable = sqlite3_db_readonly(db.get(), "main") != 1;
    if (gWritable && runPlain(db.get(), "BEGIN IMMEDIATE", message) == SQLITE_OK)
    {
        rc = runPlain(db.get(), "INSERT INTO WrittenGames(GameId) VALUES('')", message);
        if (rc != SQLITE_OK && classify(rc) == Failure::ReadOnly)
            gWritable = false;
        runPlain(db.get(), "ROLLBACK", message);
    }
    else if (gWritable && classify(sqlite3_errcode(db.get())) == Failure::ReadOnly)
        gWritable = false;
    if (!gWritable)
        engine::log("SqlUtil: save.db cannot be written; players and statistics are not saved");
}

int SqlUtil::checkVersion()
{
    Operation op;
    engine::log("SqlUtil::checkVersion()");
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return rc;
    QueryResult r = query(db.get(), "PRAGMA user_version");
    if (r.rows.size() != 1)
        return 0;
    return cellInt(r.rows[0], 0);
}

bool SqlUtil::hasOwner()
{
    Operation op;
    const int failures = gFailureCount;
    return remembered<bool>("hasOwner", failures, countNamedType(0) > 0);
}

SqlUtil::Failure SqlUtil::lastFailure()
{
    return gFailure;
}

int SqlUtil::unknownReads()
{
    return gUnknownReads;
}

int SqlUtil::longestFrameWaitMs()
{
    return gLongestFrameWaitMs;
}

bool SqlUtil::isWritable()
{
    return gWritable;
}

std::string SqlUtil::damagedFileKeptAs()
{
    return gDamagedAside;
}

int SqlUtil::startCount()
{
    return gStartCount;
}

bool SqlUtil::isReservedName(const std::string& name)
{
    static const std::string kGuest = "Guest";
    if (name.compare(0, kGuest.size(), kGuest) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kGuest.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

bool SqlUtil::saveGameResults(const std::vector<GameResult>& results, std::string& error)
{
    Operation op;
    return saveGameResults("", results, error);
}

bool SqlUtil::saveGameResults(const std::string& gameId, const std::vector<GameResult>& results, std::string& error)
{
    Operation op;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
    {
        error = sqlite3_errstr(rc);
        engine::log("SqlUtil::saveGameResults: the database cannot be opened: %s", error.c_str());
        return false;
    }
    // Taking the write lock at the start waits (briefly) for another writer, and keeps the game's writes from
    // being split by one.
    WriteResult w = execute(db.get(), "BEGIN IMMEDIATE");
    bool writtenAlready = false;
    if (w.ok() && !gameId.empty())
    {
        // The marks' table, in a file that could not be prepared at the start.
        w = execute(db.get(), kCreateWrittenGames);
        QueryResult mark =
            w.ok() ? query(db.get(), "SELECT 1 FROM WrittenGames WHERE GameId=?", {text(gameId)}) : QueryResult{};
        if (w.ok() && !mark.ok)
            w = readFailure(mark);
        writtenAlready = w.ok() && !mark.rows.empty();
    }
    if (writtenAlready)
        engine::log("SqlUtil::saveGameResults: the game %s is written already", gameId.c_str());
    for (size_t i = 0; w.ok() && !writtenAlready && i < results.size(); ++i)
        w = writeGameResult(db.get(), results[i]);
    if (w.ok() && !writtenAlready && !gameId.empty())
        w = execute(db.get(), "INSERT INTO WrittenGames(GameId) VALUES(?)", {text(gameId)});
    if (w.ok())
        w = execute(db.get(), "COMMIT");
    if (w.ok())
        return true;
    error = w.message;
    engine::log("SqlUtil::saveGameResults failed error code:%d  error msg:%s; nothing of the game is stored", w.code,
                w.message.c_str());
    execute(db.get(), "ROLLBACK");
    return false;
}

void SqlUtil::findResultRows(std::vector<GameResult>& results)
{
    Operation op;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    for (GameResult& result : results)
    {
        if (result.rowId > 0)
            continue;
        long long id = rc == SQLITE_OK ? rowOfName(db.get(), result.name) : -1;
        if (id < 0)
        {
            auto known = gRowIds.find(result.name);
            id = known != gRowIds.end() ? known->second : 0;
        }
        else if (id > 0)
            gRowIds[result.name] = id;
        result.rowId = id;
    }
}

bool SqlUtil::insertMaster(const std::string& name, const std::string& iconPath)
{
    Operation op;
    // Statistics are addressed by name, so the owner's name must be nobody else's, and not a second
    // owner row of the same name either. A check that could not read the file writes nothing.
    return insertNamedPlayer(name, iconPath, 0, "SqlUtil:: have Master name  now exit", "insertMaster");
}

bool SqlUtil::updateMasterName(const std::string& name, const std::string& iconPath)
{
    Operation op;
    engine::log("SqlUtil::updateMasterName");
    if (refusedAsReserved(name))
        return false;
    const bool taken = isNameRepeat(name);
    if (gFailure != Failure::None)
        return false;
    if (taken)
        return refusedAsTaken("SqlUtil:: have Master name  now exit");
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return false;
    WriteResult w =
        execute(db.get(), "UPDATE GameData SET Name=?, IconPath=? WHERE Type=0", {text(name), text(iconPath)});
    if (!w.ok())
    {
        engine::log("update failed ErrorCode:%d  ErrorMsg:%s", w.code, w.message.c_str());
        return false;
    }
    // Without an owner row nothing was renamed, which is not a success.
    return w.changes > 0;
}

std::string SqlUtil::getMyName()
{
    Operation op;
    engine::log("SqlUtil::getMyName()");
    const int failures = gFailureCount;
    std::string name = kDefaultMasterName;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc == SQLITE_OK)
    {
        QueryResult r = query(db.get(), "SELECT Name FROM GameData WHERE Type=0 ORDER BY ID");
        if (!r.rows.empty())
        {
            name = cellText(r.rows.back(), 0);
            if (const long long id = rowOfName(db.get(), name); id > 0)
                gRowIds[name] = id;
        }
    }
    return remembered<std::string>("getMyName", failures, name);
}

std::string SqlUtil::getMyIconPath()
{
    Operation op;
    const int failures = gFailureCount;
    std::string path;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc == SQLITE_OK)
    {
        QueryResult r = query(db.get(), "SELECT IconPath FROM GameData WHERE Type=0 ORDER BY ID");
        if (!r.rows.empty())
            path = cellText(r.rows.back(), 0);
    }
    return remembered<std::string>("getMyIconPath", failures, path);
}

bool SqlUtil::isNameRepeat(const std::string& name)
{
    Operation op;
    engine::log("SqlUtil::isNameRepeat()");
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return false;
    QueryResult r = query(db.get(), "SELECT * FROM GameData WHERE Name=? AND Type=1", {text(name)});
    engine::log("r:%d c:%d", static_cast<int>(r.rows.size()), r.columns);
    return !r.rows.empty();
}

bool SqlUtil::insertGuest(const std::string& name, const std::string& iconPath)
{
    Operation op;
    engine::log("SqlUtil::insertGuest()");
    return insertNamedPlayer(name, iconPath, 1, "SqlUtil:: have name exit", "insertGuest");
}

bool SqlUtil::insertGuest(int userId, const std::string& name, const std::string& onlinePath, const std::string& lang,
                          float ppr, float ppd, float mpr, float mpd)
{
    Operation op;
    // An online user whose nickname another stored player bears would share that player's statistics.
    const int taken = takenByOther(name, -1);
    if (taken < 0)
        return false;
    if (taken > 0)
        return refusedAsTaken("SqlUtil:: have name exit");
    const std::string iconPath = onlineIconPath(onlinePath);
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return false;
    const std::string sql =
        std::string("INSERT INTO GameData(UserId, Name, Type, OnlinePath, IconPath, Lang, PPR, PPD, MPR, MPD, ") +
        kCounterColumns + ") VALUES(?, ?, 1, ?, ?, ?, ?, ?, ?, ?, " + kCounterZeros + ")";
    engine::log("insertGuest sql :%s", sql.c_str());
    WriteResult w = execute(db.get(), sql.c_str(),
                            {static_cast<long long>(userId), text(name), text(onlinePath), text(iconPath), text(lang),
                             static_cast<double>(ppr), static_cast<double>(ppd), static_cast<double>(mpr),
                             static_cast<double>(mpd)});
    if (!w.ok())
    {
        engine::log("insertGuest failed error code:%d  error msg:%s", w.code, w.message.c_str());
        return false;
    }
    return true;
}

bool SqlUtil::updateGuest(const std::string& oldName, const std::string& newName, const std::string& iconPath)
{
    Operation op;
    if (refusedAsReserved(newName))
        return false;
    // Another guest or the owner with the new name refuses it; the guest being changed does not, so that
    // its photo can change without a rename.
    const bool taken = (newName != oldName && isNameRepeat(newName)) || ownerHasName(newName);
    if (gFailure != Failure::None)
        return false;
    if (taken)
        return refusedAsTaken("SqlUtil:: have name exit");
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return false;
    WriteResult w = execute(db.get(), "UPDATE GameData SET Name=?, IconPath=? WHERE Type=1 AND Name=?",
                            {text(newName), text(iconPath), text(oldName)});
    if (!w.ok())
    {
        engine::log("update failed ErrorCode:%d  ErrorMsg:%s", w.code, w.message.c_str());
        return false;
    }
    return w.changes > 0;
}

bool SqlUtil::updateGuest(int userId, const std::string& name, const std::string& onlinePath, const std::string& lang,
                          float ppr, float ppd, float mpr, float mpd)
{
    Operation op;
    engine::log("SqlUtil::updateGuest");
    // A nickname that another stored player bears is refused; the user keeps the name stored for it.
    const int taken = takenByOther(name, userId);
    if (taken < 0)
        return false;
    if (taken > 0)
        return refusedAsTaken("SqlUtil:: have name exit");
    const std::string iconPath = onlineIconPath(onlinePath);
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return false;
    const char* sql = "UPDATE GameData SET Name=?, OnlinePath=?, IconPath=?, Lang=?, PPR=?, PPD=?, MPR=?, MPD=? "
                      "WHERE Type=1 AND UserId=?";
    engine::log("updateGuest sql :%s", sql);
    WriteResult w = execute(db.get(), sql,
                            {text(name), text(onlinePath), text(iconPath), text(lang), static_cast<double>(ppr),
                             static_cast<double>(ppd), static_cast<double>(mpr), static_cast<double>(mpd),
                             static_cast<long long>(userId)});
    if (!w.ok())
    {
        engine::log("update failed ErrorCode:%d  ErrorMsg:%s", w.code, w.message.c_str());
        return false;
    }
    return w.changes > 0;
}

void SqlUtil::deleteGuest(const std::string& name)
{
    Operation op;
    deleteGuestRows("Type=1 AND Name=?", text(name));
}

bool SqlUtil::deleteGuest(int userId)
{
    Operation op;
    return deleteGuestRows("UserId=?", static_cast<long long>(userId));
}

std::vector<std::string> SqlUtil::getNameList()
{
    Operation op;
    engine::log("SqlUtil::getNameList()");
    const int failures = gFailureCount;
    std::vector<std::string> names;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc == SQLITE_OK)
    {
        QueryResult r = query(db.get(), "SELECT Name, (SELECT MIN(ID) FROM GameData g WHERE g.Name=GameData.Name) "
                                        "FROM GameData WHERE Type=1 ORDER BY ID");
        names.reserve(r.rows.size());
        for (const Row& row : r.rows)
        {
            names.push_back(cellText(row, 0));
            gRowIds[names.back()] = row[1].integer;
        }
    }
    return remembered("getNameList", failures, names);
}

std::map<std::string, std::string> SqlUtil::getAllPlayerIconPath()
{
    Operation op;
    const int failures = gFailureCount;
    std::map<std::string, std::string> paths;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc == SQLITE_OK)
    {
        QueryResult r = query(db.get(), "SELECT Name, IconPath FROM GameData WHERE Type=1 ORDER BY ID");
        for (const Row& row : r.rows)
            paths[cellText(row, 0)] = cellText(row, 1);
    }
    return remembered("getAllPlayerIconPath", failures, paths);
}

std::string SqlUtil::getIconPathByName(const std::string& name)
{
    Operation op;
    engine::log("SqlUtil::getIconPathByName()");
    const int failures = gFailureCount;
    std::string path;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc == SQLITE_OK)
    {
        QueryResult r = query(db.get(), "SELECT IconPath FROM GameData WHERE Name=? AND Type=1", {text(name)});
        if (r.rows.size() == 1)
            path = cellText(r.rows[0], 0);
    }
    return remembered("getIconPathByName\x1f" + name, failures, path);
}

std::vector<GuestRecord> SqlUtil::getAllGuestRecords()
{
    Operation op;
    engine::log("SqlUtil::getAllGuestData()");
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return {};
    QueryResult r = query(db.get(), "SELECT UserId, Name, OnlinePath, Lang, PPR, PPD, MPR, MPD FROM GameData "
                                    "WHERE Type=1 AND UserId IS NOT NULL AND UserId<>0 ORDER BY ID");
    std::vector<GuestRecord> guests;
    guests.reserve(r.rows.size());
    for (const Row& row : r.rows)
    {
        GuestRecord& guest = guests.emplace_back();
        guest.userId = cellInt(row, 0);
        guest.name = cellText(row, 1);
        guest.onlinePath = cellText(row, 2);
        guest.lang = cellText(row, 3);
        guest.ppr = static_cast<float>(row[4].real);
        guest.ppd = static_cast<float>(row[5].real);
        guest.mpr = static_cast<float>(row[6].real);
        guest.mpd = static_cast<float>(row[7].real);
    }
    return guests;
}

void SqlUtil::saveGlorybyName(Glory glory, const std::string& name)
{
    Operation op;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return;
    saveGloryOn(db.get(), glory, name);
}

Glory SqlUtil::getGlorybyName(const std::string& name)
{
    Operation op;
    const int failures = gFailureCount;
    Glory glory;
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc == SQLITE_OK)
        glory = readGloryOn(db.get(), name);
    return remembered("getGlorybyName\x1f" + name, failures, glory);
}

void SqlUtil::saveSBullbyName(int count, const std::string& name)
{
    Operation op;
    writeCounter(kWriteSBull, count, name, "update GameData.SB");
}

void SqlUtil::saveDBullbyName(int count, const std::string& name)
{
    Operation op;
    writeCounter(kWriteDBull, count, name, "update GameData.DB");
}

int SqlUtil::getSBullbyName(const std::string& name)
{
    Operation op;
    return readCounter(kReadSBull, name);
}

int SqlUtil::getDBullbyName(const std::string& name)
{
    Operation op;
    return readCounter(kReadDBull, name);
}

void SqlUtil::saveCountUpScorebyName(int score, const std::string& name)
{
    Operation op;
    writeCounter("UPDATE GameData SET CountUp=? WHERE ID=(SELECT MIN(ID) FROM GameData WHERE Name=?)", score, name,
                 "update GameData.CountUp");
}

void SqlUtil::saveCCountUpScorebyName(int score, const std::string& name)
{
    Operation op;
    writeCounter("UPDATE GameData SET CriCountUp=? WHERE ID=(SELECT MIN(ID) FROM GameData WHERE Name=?)", score, name,
                 "update GameData.CriCountUp");
}

int SqlUtil::getCountUpScorebyName(const std::string& name)
{
    Operation op;
    return readCounter("SELECT CountUp FROM GameData WHERE ID=(SELECT MIN(ID) FROM GameData WHERE Name=?)", name);
}

int SqlUtil::getCCountUpScorebyName(const std::string& name)
{
    Operation op;
    return readCounter("SELECT CriCountUp FROM GameData WHERE ID=(SELECT MIN(ID) FROM GameData WHERE Name=?)", name);
}

void SqlUtil::insertPPR(const std::string& name, float value)
{
    Operation op;
    insertHistory(kPPR, name, value);
}

void SqlUtil::insertMPR(const std::string& name, float value)
{
    Operation op;
    insertHistory(kMPR, name, value);
}

void SqlUtil::insertPPD(const std::string& name, float value)
{
    Operation op;
    insertHistory(kPPD, name, value);
}

void SqlUtil::savePPRbyName(float value, const std::string& name)
{
    Operation op;
    appendHistory(kPPR, value, name);
}

void SqlUtil::saveMPRbyName(float value, const std::string& name)
{
    Operation op;
    appendHistory(kMPR, value, name);
}

void SqlUtil::savePPDbyName(float value, const std::string& name)
{
    Operation op;
    appendHistory(kPPD, value, name);
}

std::vector<float> SqlUtil::getAllPPRbyName(const std::string& name)
{
    Operation op;
    return readHistory(kPPR, name);
}

std::vector<float> SqlUtil::getAllMPRbyName(const std::string& name)
{
    Operation op;
    return readHistory(kMPR, name);
}

std::vector<float> SqlUtil::getAllPPDbyName(const std::string& name)
{
    Operation op;
    return readHistory(kPPD, name);
}

void SqlUtil::deleteMPR(const std::string& name)
{
    Operation op;
    deleteHistory(kMPR, "SqlUtil::deleteMPR", name);
}

void SqlUtil::deletePPD(const std::string& name)
{
    Operation op;
    deleteHistory(kPPD, "SqlUtil::deletePPD", name);
}

std::vector<ScoreData> SqlUtil::getAllPlayerData(const std::string& key)
{
    Operation op;
    const int failures = gFailureCount;
    return remembered("getAllPlayerData\x1f" + key, failures, rankPlayers(key));
}

std::vector<ScoreData> SqlUtil::rankPlayers(const std::string& key)
{
    std::vector<ScoreData> list;
    if (key == "PPD" || key == "MPR")
    {
        const bool ppd = key == "PPD";
        for (const std::string& name : getNameList())
        {
            ScoreData row;
            row.setName(name);
            row.setValue(historyMean(ppd ? getAllPPDbyName(name) : getAllMPRbyName(name)));
            engine::log("Name:%s Value:%f", name.c_str(), static_cast<double>(row.getValue()));
            list.push_back(row);
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const ScoreData& a, const ScoreData& b) { return a.getValue() > b.getValue(); });
        return list;
    }
    // The key becomes part of the statement, so it must be one of the table's own column names.
    if (!isGameDataColumn(key))
    {
        engine::log("SqlUtil::getAllPlayerData: not a ranking key");
        return list;
    }
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return list;
    // Equal values keep the order in which the guests were made.
    const std::string sql =
        "SELECT Name, \"" + key + "\" FROM GameData WHERE Type=1 ORDER BY \"" + key + "\" DESC, ID ASC";
    QueryResult r = query(db.get(), sql.c_str());
    for (const Row& row : r.rows)
    {
        ScoreData data;
        data.setName(cellText(row, 0));
        data.setValue(static_cast<float>(row[1].real));
        list.push_back(data);
    }
    return list;
}
