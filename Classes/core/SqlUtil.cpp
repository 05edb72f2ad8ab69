// The local database: schema, players, counters, rating histories and rankings, all through bound statements.
#include "core/SqlUtil.h"

#include "core/UserPictures.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "online/client/OnlineUserProfile.h"

#include <sqlite3.h>

#include <algorithm>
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
        return result;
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
        result.message = sqlite3_errmsg(db);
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

// The value of a counter column; a read answers only when exactly one player bears the name, since two
// players under one name could not be told apart.
int readCounterOn(sqlite3* db, const char* sql, const std::string& name)
{
    QueryResult r = query(db, sql, {text(name)});
    if (r.rows.size() != 1)
        return 0;
    return cellInt(r.rows[0], 0);
}

int readCounter(const char* sql, const std::string& name)
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return 0;
    return readCounterOn(db.get(), sql, name);
}

// Writes a counter column of the one player bearing the name. With no such player, or with several,
// nothing is written: overwriting several players' lifetime values with one game's would lose them.
WriteResult writeCounterOn(sqlite3* db, const char* sql, int value, const std::string& name, const char* failure)
{
    WriteResult w = execute(db, sql, {static_cast<long long>(value), text(name), text(name)});
    if (!w.ok())
        engine::log("%s failed error code:%d  error msg:%s", failure, w.code, w.message.c_str());
    else if (w.changes == 0)
        engine::log("SqlUtil: no single player bears the name, nothing written");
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
    return true;
}

bool ownerHasName(const std::string& name)
{
    return countNamed(name, 0) > 0;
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
constexpr const char* kFirstIdOfName = "(SELECT MIN(ID) FROM GameData WHERE Name=?)";

WriteResult insertHistoryOn(sqlite3* db, const HistoryTable& t, const std::string& name, float value)
{
    QueryResult owner = query(db, "SELECT MIN(ID) FROM GameData WHERE Name=?", {text(name)});
    if (owner.rows.size() != 1 || owner.rows[0][0].type == SQLITE_NULL)
    {
        // A row for a name without a player could never be found again; store nothing.
        engine::log("%s: no player bears the name, nothing stored", t.table);
        return {};
    }
    std::string sql = std::string("INSERT INTO ") + t.table + "(NameId, " + historyColumns(false) + ") VALUES(?";
    for (int i = 1; i < kHistoryLength; ++i)
        sql += ", 0";
    sql += ", ?)";
    WriteResult w = execute(db, sql.c_str(), {owner.rows[0][0].integer, static_cast<double>(value)});
    if (!w.ok())
        engine::log("%s failed error code:%d  error msg:%s", t.insertFailWord, w.code, w.message.c_str());
    return w;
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

std::vector<float> readHistoryOn(sqlite3* db, const HistoryTable& t, const std::string& name)
{
    const std::string sql = "SELECT " + historyColumns(false) + " FROM " + t.table + " WHERE NameId=" + kFirstIdOfName;
    QueryResult r = query(db, sql.c_str(), {text(name)});
    if (r.rows.size() != 1)
        return {};
    std::vector<float> values;
    values.reserve(kHistoryLength);
    for (const Cell& cell : r.rows[0])
        values.push_back(static_cast<float>(cell.real));
    return values;
}

std::vector<float> readHistory(const HistoryTable& t, const std::string& name)
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return {};
    return readHistoryOn(db.get(), t, name);
}

WriteResult appendHistoryOn(sqlite3* db, const HistoryTable& t, float value, const std::string& name)
{
    if (!std::isfinite(value))
    {
        // An infinite or undefined rating would pass the readers' "above 0" test and spoil every mean.
        engine::log("%s: a value that is not a number is not stored", t.table);
        return {};
    }
    std::vector<float> values = readHistoryOn(db, t, name);
    if (values.empty())
    {
        engine::log("%s", t.insertLog);
        return insertHistoryOn(db, t, name, value);
    }
    engine::log("%s", t.updateWord);
    values.erase(values.begin());
    values.push_back(value);

    const std::string sql =
        std::string("UPDATE ") + t.table + " SET " + historyColumns(true) + " WHERE NameId=" + kFirstIdOfName;
    Params params;
    for (float v : values)
        params.emplace_back(static_cast<double>(v));
    params.push_back(text(name));
    WriteResult w = execute(db, sql.c_str(), params);
    if (!w.ok())
        engine::log("%s failed error code:%d  error msg:%s", t.updateWord, w.code, w.message.c_str());
    return w;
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

WriteResult saveGloryOn(sqlite3* db, const Glory& glory, const std::string& name)
{
    WriteResult w = execute(db,
                            "UPDATE GameData SET HighTon=?, LowTon=?, Ton80=?, HT=?, WH=?, TITB=?, TIAB=? "
                            "WHERE Name=? AND (SELECT COUNT(*) FROM GameData WHERE Name=?)=1",
                            {static_cast<long long>(glory.HighTon), static_cast<long long>(glory.LowTon),
                             static_cast<long long>(glory.Ton80), static_cast<long long>(glory.HT),
                             static_cast<long long>(glory.WH), static_cast<long long>(glory.TITB),
                             static_cast<long long>(glory.TIAB), text(name), text(name)});
    if (!w.ok())
        engine::log("update failed ErrorCode:%d  ErrorMsg:%s", w.code, w.message.c_str());
    else if (w.changes == 0)
        engine::log("SqlUtil: no single player bears the name, nothing written");
    return w;
}

Glory readGloryOn(sqlite3* db, const std::string& name)
{
    Glory glory;
    QueryResult r =
        query(db, "SELECT HighTon, LowTon, Ton80, HT, WH, TITB, TIAB FROM GameData WHERE Name=?", {text(name)});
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

constexpr const char* kReadSBull = "SELECT SB FROM GameData WHERE Name=?";
constexpr const char* kReadDBull = "SELECT DB FROM GameData WHERE Name=?";
constexpr const char* kWriteSBull =
    "UPDATE GameData SET SB=? WHERE Name=? AND (SELECT COUNT(*) FROM GameData WHERE Name=?)=1";
constexpr const char* kWriteDBull =
    "UPDATE GameData SET DB=? WHERE Name=? AND (SELECT COUNT(*) FROM GameData WHERE Name=?)=1";

// One player's share of a finished game on a connection inside the game's transaction; the first failed
// write's result, or success.
WriteResult writeGameResult(sqlite3* db, const SqlUtil::GameResult& result)
{
    using History = SqlUtil::GameResult::History;
    if (result.history != History::None)
    {
        WriteResult w = appendHistoryOn(db, result.history == History::PPD ? kPPD : kMPR, result.rating, result.name);
        if (!w.ok())
            return w;
    }
    if (!result.addCounters)
        return {};
    const int sBull = readCounterOn(db, kReadSBull, result.name) + result.sBull;
    const int dBull = readCounterOn(db, kReadDBull, result.name) + result.dBull;
    engine::log("sbull::%d", sBull);
    engine::log("dbull::%d", dBull);
    WriteResult w = writeCounterOn(db, kWriteSBull, sBull, result.name, "update GameData.SB");
    if (w.ok())
        w = writeCounterOn(db, kWriteDBull, dBull, result.name, "update GameData.DB");
    if (!w.ok())
        return w;
    Glory stored = readGloryOn(db, result.name);
    stored.HT += result.glory.HT;
    stored.TITB += result.glory.TITB;
    stored.Ton80 += result.glory.Ton80;
    stored.TIAB += result.glory.TIAB;
    stored.LowTon += result.glory.LowTon;
    stored.HighTon += result.glory.HighTon;
    stored.WH += result.glory.WH;
    return saveGloryOn(db, stored, result.name);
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
}

} // namespace

int SqlUtil::openDB(sqlite3*& db)
{
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "save.db";
    engine::log("SqlUtil::openDB(%s)", path.c_str());
    db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Another process (a backup, a second copy of the program) may hold the file's lock for a moment; wait
    // for it instead of failing at once.
    if (rc == SQLITE_OK)
        sqlite3_busy_timeout(db, gBusyTimeoutMs);
    return rc;
}

void SqlUtil::setBusyTimeout(int milliseconds)
{
    gBusyTimeoutMs = milliseconds;
}

void SqlUtil::init()
{
    engine::log("SqlUtil::init()");
    setAsideIfDamaged();
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return;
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
}

int SqlUtil::checkVersion()
{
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
    return countNamedType(0) > 0;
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
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
    {
        error = sqlite3_errstr(rc);
        engine::log("SqlUtil::saveGameResults: the database cannot be opened: %s", error.c_str());
        return false;
    }
    // Taking the write lock at the start waits (the busy timeout) for another writer, and keeps the game's
    // writes from being split by one.
    WriteResult w = execute(db.get(), "BEGIN IMMEDIATE");
    for (size_t i = 0; w.ok() && i < results.size(); ++i)
        w = writeGameResult(db.get(), results[i]);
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

bool SqlUtil::insertMaster(const std::string& name, const std::string& iconPath)
{
    if (refusedAsReserved(name))
        return false;
    // Statistics are addressed by name, so the owner's name must be nobody else's, and not a second
    // owner row of the same name either.
    if (isNameRepeat(name) || ownerHasName(name))
    {
        engine::log("SqlUtil:: have Master name  now exit");
        return false;
    }
    if (!insertPlayerRow(name, iconPath, 0, "insertMaster"))
        return false;
    insertPPR(name, 0);
    insertMPR(name, 0);
    return true;
}

bool SqlUtil::updateMasterName(const std::string& name, const std::string& iconPath)
{
    engine::log("SqlUtil::updateMasterName");
    if (refusedAsReserved(name))
        return false;
    if (isNameRepeat(name))
    {
        engine::log("SqlUtil:: have Master name  now exit");
        return false;
    }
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
    engine::log("SqlUtil::getMyName()");
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return kDefaultMasterName;
    QueryResult r = query(db.get(), "SELECT Name FROM GameData WHERE Type=0 ORDER BY ID");
    if (r.rows.empty())
        return kDefaultMasterName;
    return cellText(r.rows.back(), 0);
}

std::string SqlUtil::getMyIconPath()
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return "";
    QueryResult r = query(db.get(), "SELECT IconPath FROM GameData WHERE Type=0 ORDER BY ID");
    if (r.rows.empty())
        return "";
    return cellText(r.rows.back(), 0);
}

bool SqlUtil::isNameRepeat(const std::string& name)
{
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
    engine::log("SqlUtil::insertGuest()");
    if (refusedAsReserved(name))
        return false;
    if (isNameRepeat(name) || ownerHasName(name))
    {
        engine::log("SqlUtil:: have name exit");
        return false;
    }
    if (!insertPlayerRow(name, iconPath, 1, "insertGuest"))
        return false;
    insertPPR(name, 0);
    insertMPR(name, 0);
    return true;
}

bool SqlUtil::insertGuest(int userId, const std::string& name, const std::string& onlinePath, const std::string& lang,
                          float ppr, float ppd, float mpr, float mpd)
{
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
    if (refusedAsReserved(newName))
        return false;
    // Another guest or the owner with the new name refuses it; the guest being changed does not, so that
    // its photo can change without a rename.
    if ((newName != oldName && isNameRepeat(newName)) || ownerHasName(newName))
    {
        engine::log("SqlUtil:: have name exit");
        return false;
    }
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
    engine::log("SqlUtil::updateGuest");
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
    deleteGuestRows("Type=1 AND Name=?", text(name));
}

bool SqlUtil::deleteGuest(int userId)
{
    return deleteGuestRows("UserId=?", static_cast<long long>(userId));
}

std::vector<std::string> SqlUtil::getNameList()
{
    engine::log("SqlUtil::getNameList()");
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return {};
    QueryResult r = query(db.get(), "SELECT Name FROM GameData WHERE Type=1 ORDER BY ID");
    std::vector<std::string> names;
    names.reserve(r.rows.size());
    for (const Row& row : r.rows)
        names.push_back(cellText(row, 0));
    return names;
}

std::map<std::string, std::string> SqlUtil::getAllPlayerIconPath()
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return {};
    QueryResult r = query(db.get(), "SELECT Name, IconPath FROM GameData WHERE Type=1 ORDER BY ID");
    std::map<std::string, std::string> paths;
    for (const Row& row : r.rows)
        paths[cellText(row, 0)] = cellText(row, 1);
    return paths;
}

std::string SqlUtil::getIconPathByName(const std::string& name)
{
    engine::log("SqlUtil::getIconPathByName()");
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return "";
    QueryResult r = query(db.get(), "SELECT IconPath FROM GameData WHERE Name=? AND Type=1", {text(name)});
    if (r.rows.size() != 1)
        return "";
    return cellText(r.rows[0], 0);
}

std::vector<OnlineUserProfile*> SqlUtil::getAllGuestData()
{
    engine::log("SqlUtil::getAllGuestData()");
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return {};
    QueryResult r = query(db.get(), "SELECT UserId, Name, OnlinePath, Lang, PPR, PPD, MPR, MPD FROM GameData "
                                    "WHERE Type=1 AND UserId IS NOT NULL AND UserId<>0 ORDER BY ID");
    std::vector<OnlineUserProfile*> guests;
    guests.reserve(r.rows.size());
    for (const Row& row : r.rows)
    {
        auto* profile = new OnlineUserProfile();
        profile->setUserID(cellInt(row, 0));
        profile->setNickName(cellText(row, 1));
        profile->setHeadIcon(cellText(row, 2));
        profile->setLang(cellText(row, 3));
        profile->setPPR(static_cast<float>(row[4].real));
        profile->setPPD(static_cast<float>(row[5].real));
        profile->setMPR(static_cast<float>(row[6].real));
        profile->setMPD(static_cast<float>(row[7].real));
        guests.push_back(profile);
    }
    return guests;
}

void SqlUtil::saveGlorybyName(Glory glory, const std::string& name)
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return;
    saveGloryOn(db.get(), glory, name);
}

Glory SqlUtil::getGlorybyName(const std::string& name)
{
    int rc = SQLITE_OK;
    DbHandle db = openConnection(rc);
    if (rc != SQLITE_OK)
        return Glory();
    return readGloryOn(db.get(), name);
}

void SqlUtil::saveSBullbyName(int count, const std::string& name)
{
    writeCounter(kWriteSBull, count, name, "update GameData.SB");
}

void SqlUtil::saveDBullbyName(int count, const std::string& name)
{
    writeCounter(kWriteDBull, count, name, "update GameData.DB");
}

int SqlUtil::getSBullbyName(const std::string& name)
{
    return readCounter(kReadSBull, name);
}

int SqlUtil::getDBullbyName(const std::string& name)
{
    return readCounter(kReadDBull, name);
}

void SqlUtil::saveCountUpScorebyName(int score, const std::string& name)
{
    writeCounter("UPDATE GameData SET CountUp=? WHERE Name=? AND (SELECT COUNT(*) FROM GameData WHERE Name=?)=1", score,
                 name, "update GameData.CountUp");
}

void SqlUtil::saveCCountUpScorebyName(int score, const std::string& name)
{
    writeCounter("UPDATE GameData SET CriCountUp=? WHERE Name=? AND (SELECT COUNT(*) FROM GameData WHERE Name=?)=1",
                 score, name, "update GameData.CriCountUp");
}

int SqlUtil::getCountUpScorebyName(const std::string& name)
{
    return readCounter("SELECT CountUp FROM GameData WHERE Name=?", name);
}

int SqlUtil::getCCountUpScorebyName(const std::string& name)
{
    return readCounter("SELECT CriCountUp FROM GameData WHERE Name=?", name);
}

void SqlUtil::insertPPR(const std::string& name, float value)
{
    insertHistory(kPPR, name, value);
}

void SqlUtil::insertMPR(const std::string& name, float value)
{
    insertHistory(kMPR, name, value);
}

void SqlUtil::insertPPD(const std::string& name, float value)
{
    insertHistory(kPPD, name, value);
}

void SqlUtil::savePPRbyName(float value, const std::string& name)
{
    appendHistory(kPPR, value, name);
}

void SqlUtil::saveMPRbyName(float value, const std::string& name)
{
    appendHistory(kMPR, value, name);
}

void SqlUtil::savePPDbyName(float value, const std::string& name)
{
    appendHistory(kPPD, value, name);
}

std::vector<float> SqlUtil::getAllPPRbyName(const std::string& name)
{
    return readHistory(kPPR, name);
}

std::vector<float> SqlUtil::getAllMPRbyName(const std::string& name)
{
    return readHistory(kMPR, name);
}

std::vector<float> SqlUtil::getAllPPDbyName(const std::string& name)
{
    return readHistory(kPPD, name);
}

void SqlUtil::deleteMPR(const std::string& name)
{
    deleteHistory(kMPR, "SqlUtil::deleteMPR", name);
}

void SqlUtil::deletePPD(const std::string& name)
{
    deleteHistory(kPPD, "SqlUtil::deletePPD", name);
}

std::vector<ScoreData> SqlUtil::getAllPlayerData(const std::string& key)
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
