// The local database against a real file: schema, owner, guests, counters, histories, rankings, hostile
// names, and files that are missing, unreadable, read-only, locked or corrupt.
#include "core/SqlUtil.h"
#include "engine/FileUtils.h"
#include "online/client/OnlineUserProfile.h"
#include "support/DatabaseFaults.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Gives each test its own writable directory with its own database file. The tests act through
// SqlUtil and check through raw, which opens a separate connection, so what they compare is what
// really reached the file and not what SqlUtil remembers.
class SqlUtilTest : public testing::Test
{
protected:
    // The timeout is static and outlives the test. Some tests shorten it to 20 ms, and without
    // this the tests after them would give up on a lock far too early.
    void TearDown() override { SqlUtil::setBusyTimeout(SqlUtil::kBusyTimeoutMs); }
    // The directory's path already ends with a slash, so the file name is simply appended. It must
    // be the very file SqlUtil opens, which the first test checks in the log.
    std::string dbPath() const { return dir_.path() + "save.db"; }

    // Runs SQL on a connection of the test's own and returns every row as text, columns joined by '|'.
    std::vector<std::string> raw(const std::string& sql)
    {
        sqlite3* db = nullptr;
        std::vector<std::string> rows;
        // Opened without the create flag, so a missing file is reported as a failure and is not
        // replaced by an empty database.
        if (sqlite3_open_v2(dbPath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        {
            // SQLite usually hands out a handle even when opening fails, and that handle has to be
            // closed too. Closing a null handle does nothing.
            sqlite3_close(db);
            ADD_FAILURE() << "cannot open the database";
            return rows;
        }
        sqlite3_stmt* stmt = nullptr;
        // Only the first statement of the text is compiled, so a caller must pass one statement at
        // a time.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        {
            ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
            sqlite3_close(db);
            return rows;
        }
        // A statement without rows, such as a DROP or an INSERT, does its work in the first step
        // and leaves the result empty.
        while (sqlite3_step(stmt) == SQLITE_ROW)
        {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            {
                if (c > 0)
                    row += "|";
                // The text is fetched before its length is asked for, as SQLite requires for the
                // length to fit the converted text. Numbers arrive as text as well, so a REAL of 1
                // reads "1.0" while an INT of 1 reads "1".
                const unsigned char* t = sqlite3_column_text(stmt, c);
                // A null pointer means an SQL NULL, which is written as the word NULL to keep it
                // apart from an empty text.
                row += t ? std::string(reinterpret_cast<const char*>(t),
                                       static_cast<size_t>(sqlite3_column_bytes(stmt, c)))
                         : "NULL";
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }

    // The argument is put straight after FROM, so it may carry a condition, as in "GameData WHERE
    // Type=0". When the query fails the result is -1, which no expected count equals.
    int count(const std::string& table)
    {
        std::vector<std::string> r = raw("SELECT COUNT(*) FROM " + table);
        return r.size() == 1 ? std::stoi(r[0]) : -1;
    }

    // Read in binary so that two states of the file can be compared byte for byte. A file that
    // cannot be opened gives an empty string.
    std::string fileBytes()
    {
        std::ifstream in(dbPath(), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // Builds a full history of twenty values, oldest first, with zeros in front: history({2.5,
    // 3.25}) is eighteen zeros, then 2.5, then 3.25. At most twenty values may be given, because
    // the size is unsigned and would wrap round.
    static std::vector<float> history(std::initializer_list<float> newest)
    {
        std::vector<float> h(20 - newest.size(), 0.0f);
        h.insert(h.end(), newest);
        return h;
    }

    darts_test::TempWritableDir dir_;
};

// The seven numbers are given by position, in the same order in which fields lists them, so the
// two can be compared directly.
Glory glory(int ht, int titb, int ton80, int tiab, int low, int high, int wh)
{
    Glory g;
    g.HT = ht;
    g.TITB = titb;
    g.Ton80 = ton80;
    g.TIAB = tiab;
    g.LowTon = low;
    g.HighTon = high;
    g.WH = wh;
    return g;
}

// Turns the record into a vector, which the test library can compare and print in one go.
std::vector<int> fields(const Glory& g)
{
    return {g.HT, g.TITB, g.Ton80, g.TIAB, g.LowTon, g.HighTon, g.WH};
}

// Keeps the order of the ranking, so a comparison also checks how players with equal values are
// placed.
std::vector<std::pair<std::string, float>> rows(std::vector<ScoreData> list)
{
    std::vector<std::pair<std::string, float>> out;
    for (ScoreData& d : list)
        out.emplace_back(d.getName(), d.getValue());
    return out;
}

// A 01 result: the rating for the PPD history, bulls and awards for the counters.
SqlUtil::GameResult ppdResult(const std::string& name, float ppd, int sBull)
{
    SqlUtil::GameResult r;
    r.name = name;
    r.history = SqlUtil::GameResult::History::PPD;
    r.rating = ppd;
    // With this set the figures are added to the stored counters. The save...byName calls replace
    // them instead: a stored 41 single bulls becomes 42 after a result with one.
    r.addCounters = true;
    r.sBull = sBull;
    // The same for each result, so one save adds one inner bull, one HT and two Ton80, whatever
    // rating and outer bulls the caller chose.
    r.dBull = 1;
    r.glory.HT = 1;
    r.glory.Ton80 = 2;
    return r;
}

// Every row of every table, to see that nothing changed.
constexpr const char* kEverything =
    "SELECT 'G', ID, Name, SB, DB, HT, Ton80 FROM GameData UNION ALL SELECT 'P', NameId, R18, R19, R20, 0, 0 "
    "FROM PPD ORDER BY 1, 2";

// These names carry quotes, comment marks, a wildcard, separators, characters outside ASCII and
// 203 characters of length. The test below compares the whole list in order and picks entries 1
// and 2 by index, so new names belong at the end.
const std::vector<std::string> kHostileNames = {
    "O'Brien",
    "a'); DROP TABLE GameData;--",
    "\" OR 1=1 --",
    "100% sure_",
    "semi;colon",
    "名前 ñandú 🎯",
    std::string(200, 'x') + "end",
    "Robert'); DELETE FROM PPD; --",
};
} // namespace

TEST_F(SqlUtilTest, FirstStartCreatesTheFourTables)
{
    // The capture must exist before init, since the lines about the new tables are written during
    // that call.
    darts_test::LogCapture log;
    SqlUtil::init();
    EXPECT_TRUE(std::filesystem::exists(dbPath()));
    EXPECT_TRUE(log.contains("SqlUtil::init()"));
    EXPECT_TRUE(log.contains("SqlUtil::openDB(" + dbPath() + ")"));
    EXPECT_TRUE(log.contains("create GameData table ok"));
    for (const char* t : {"PPR", "MPR", "PPD"})
    {
        EXPECT_TRUE(log.contains(std::string("create ") + t + " table ok")) << t;
        EXPECT_TRUE(log.containsSubstring(std::string("create ") + t + " table command:CREATE TABLE " + t)) << t;
    }

    // The declared types are part of the file format.
    EXPECT_EQ(raw("SELECT name, type, pk FROM pragma_table_info('GameData')"),
              (std::vector<std::string>{"ID|INTEGER|1",      "UserId|INT|0",    "Name|TEXT|0", "Type|INT|0",
                                        "OnlinePath|TEXT|0", "IconPath|TEXT|0", "Lang|TEXT|0", "PPR|REAL|0",
                                        "PPD|REAL|0",        "MPR|REAL|0",      "MPD|REAL|0",  "HighTon|INT|0",
                                        "LowTon|INT|0",      "Ton80|INT|0",     "DB|INT|0",    "SB|INT|0",
                                        "HT|INT|0",          "WH|INT|0",        "TITB|INT|0",  "TIAB|INT|0",
                                        "CriCountUp|INT|0",  "CountUp|INT|0"}));
    for (const char* t : {"PPR", "MPR", "PPD"})
    {
        // Each history table is the player's row id followed by R1 to R20, where R20 holds the
        // newest result.
        std::vector<std::string> expected{"NameId|INTEGER"};
        for (int i = 1; i <= 20; ++i)
            expected.push_back("R" + std::to_string(i) + "|REAL");
        EXPECT_EQ(raw(std::string("SELECT name, type FROM pragma_table_info('") + t + "')"), expected) << t;
        // NameId refers to the ID in GameData. The histories hang on the row and not on the name,
        // which is why they survive a rename.
        EXPECT_EQ(raw(std::string("SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list('") + t + "')"),
                  std::vector<std::string>{"GameData|NameId|ID"});
        // The one index is unique, so a player cannot have two rows in the same history table.
        EXPECT_EQ(raw(std::string("SELECT \"unique\" FROM pragma_index_list('") + t + "')"),
                  std::vector<std::string>{"1"});
    }
    // SQLite keeps the text of the CREATE statement as it was given, so this also notices a change
    // of wording that leaves the columns alike.
    EXPECT_EQ(raw("SELECT sql FROM sqlite_master WHERE name='GameData'"),
              std::vector<std::string>{
                  "CREATE TABLE GameData(ID integer primary key autoincrement, UserId INT, Name TEXT, Type INT, "
                  "OnlinePath TEXT, IconPath TEXT, Lang TEXT, PPR REAL, PPD REAL, MPR REAL, MPD REAL, HighTon INT, "
                  "LowTon INT, Ton80 INT, DB INT, SB INT, HT INT, WH INT, TITB INT, TIAB INT, CriCountUp INT, "
                  "CountUp INT)"});

    // The name given while no owner row exists. It is a default of the read and is not stored, as
    // the empty lists below show.
    EXPECT_EQ(SqlUtil::getMyName(), "Karumpel");
    EXPECT_EQ(SqlUtil::getMyIconPath(), "");
    EXPECT_TRUE(SqlUtil::getNameList().empty());
    EXPECT_TRUE(SqlUtil::getAllGuestData().empty());
    EXPECT_TRUE(SqlUtil::getAllPlayerIconPath().empty());
    EXPECT_EQ(SqlUtil::checkVersion(), 0);
}

TEST_F(SqlUtilTest, LaterStartsKeepEveryRow)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/pics/owner.png"));
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/pics/anna.png"));
    // The guest has no PPD row yet, so this save creates it. The second start must leave it alone.
    SqlUtil::savePPDbyName(30.5f, "Anna");

    darts_test::LogCapture log;
    SqlUtil::init();
    // Every start tries to create the tables. On an existing file the attempt fails with this
    // message, which is the normal course and costs no data.
    EXPECT_TRUE(log.contains("create GameData table failed Code:1 Msg:table GameData already exists"));
    for (const char* t : {"PPR", "MPR", "PPD"})
        EXPECT_TRUE(
            log.contains(std::string("create ") + t + " table failed Code:1 Msg:table " + t + " already exists"))
            << t;
    EXPECT_EQ(SqlUtil::getMyName(), "Owner");
    EXPECT_EQ(SqlUtil::getNameList(), std::vector<std::string>{"Anna"});
    EXPECT_EQ(SqlUtil::getAllPPDbyName("Anna"), history({30.5f}));

    // A table lost from the file comes back at the next start; the others are left alone.
    raw("DROP TABLE MPR");
    log.clear();
    SqlUtil::init();
    EXPECT_TRUE(log.contains("create MPR table ok"));
    EXPECT_TRUE(log.containsSubstring("create PPD table failed"));
    // The owner and Anna: rebuilding one table touches no player.
    EXPECT_EQ(count("GameData"), 2);
}

TEST_F(SqlUtilTest, TheOwner)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/pics/owner.png"));
    EXPECT_EQ(SqlUtil::getMyName(), "Owner");
    EXPECT_EQ(SqlUtil::getMyIconPath(), "/pics/owner.png");
    // Type 0 marks the owner. The texts and ratings that were not given stay NULL, while the
    // counters start at 0 so that they can be added to.
    EXPECT_EQ(raw("SELECT UserId, Type, OnlinePath, Lang, PPR, HighTon, CountUp FROM GameData"),
              std::vector<std::string>{"NULL|0|NULL|NULL|NULL|0|0"});
    // PPR and MPR histories exist from the start; PPD comes with the first 01 result.
    EXPECT_EQ(SqlUtil::getAllPPRbyName("Owner"), history({}));
    EXPECT_EQ(SqlUtil::getAllMPRbyName("Owner"), history({}));
    EXPECT_TRUE(SqlUtil::getAllPPDbyName("Owner").empty());
    // The owner is not a guest.
    EXPECT_TRUE(SqlUtil::getNameList().empty());
    // The check looks at guests only. That a guest still cannot take the owner's name is a
    // separate rule, shown in the next test.
    EXPECT_FALSE(SqlUtil::isNameRepeat("Owner"));

    ASSERT_TRUE(SqlUtil::updateMasterName("Boss", "/pics/boss.png"));
    EXPECT_EQ(SqlUtil::getMyName(), "Boss");
    EXPECT_EQ(SqlUtil::getMyIconPath(), "/pics/boss.png");
    // A rename keeps the row, so the histories follow the new name.
    EXPECT_EQ(SqlUtil::getAllPPRbyName("Boss"), history({}));

    // Renaming onto the owner's own name (a new picture only) is allowed.
    EXPECT_TRUE(SqlUtil::updateMasterName("Boss", "/pics/boss2.png"));
    EXPECT_EQ(SqlUtil::getMyIconPath(), "/pics/boss2.png");
}

TEST_F(SqlUtilTest, OwnerAndGuestNamesStayApart)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/pics/anna.png"));
    darts_test::LogCapture log;
    // The refusal must come before anything is written, so no row of type 0 may exist afterwards.
    EXPECT_FALSE(SqlUtil::insertMaster("Anna", "/pics/owner.png"));
    EXPECT_TRUE(log.contains("SqlUtil:: have Master name  now exit"));
    EXPECT_EQ(count("GameData WHERE Type=0"), 0);

    ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/pics/owner.png"));
    log.clear();
    EXPECT_FALSE(SqlUtil::updateMasterName("Anna", "/pics/x.png"));
    EXPECT_TRUE(log.contains("SqlUtil:: have Master name  now exit"));
    EXPECT_EQ(SqlUtil::getMyName(), "Owner");

    // A guest may not take the owner's name either: statistics are addressed by name alone.
    EXPECT_FALSE(SqlUtil::insertGuest("Owner", "/pics/g.png"));
    EXPECT_FALSE(SqlUtil::updateGuest("Anna", "Owner", "/pics/g.png"));
    EXPECT_EQ(SqlUtil::getNameList(), std::vector<std::string>{"Anna"});
    // Nor may a second owner row of the same name appear.
    EXPECT_FALSE(SqlUtil::insertMaster("Owner", "/pics/again.png"));
    EXPECT_EQ(count("GameData WHERE Type=0"), 1);
}

TEST_F(SqlUtilTest, TwoOwnerRows)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertMaster("First", "/a.png"));
    ASSERT_TRUE(SqlUtil::insertMaster("Second", "/b.png"));
    // Of two owner rows the later one is read, and a rename writes to both. This differs from
    // reads by player name, which use the first row of that name.
    EXPECT_EQ(SqlUtil::getMyName(), "Second");
    EXPECT_EQ(SqlUtil::getMyIconPath(), "/b.png");
    ASSERT_TRUE(SqlUtil::updateMasterName("Both", "/c.png"));
    EXPECT_EQ(raw("SELECT Name, IconPath FROM GameData WHERE Type=0 ORDER BY ID"),
              (std::vector<std::string>{"Both|/c.png", "Both|/c.png"}));
}

TEST_F(SqlUtilTest, RenamingWhatIsNotThereIsNoSuccess)
{
    SqlUtil::init();
    // An UPDATE that matches no row is no error to SQLite, so the call has to notice by itself
    // that nothing was changed and report that as a failure.
    EXPECT_FALSE(SqlUtil::updateMasterName("Owner", "/x.png")) << "no owner row yet";
    EXPECT_FALSE(SqlUtil::updateGuest("Nobody", "Somebody", "/x.png"));
    EXPECT_FALSE(SqlUtil::updateGuest(42, "Nick", "pic.png", "JP", 1, 2, 3, 4));
    EXPECT_EQ(count("GameData"), 0);
}

TEST_F(SqlUtilTest, LocalGuests)
{
    SqlUtil::init();
    darts_test::LogCapture log;
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/pics/anna.png"));
    EXPECT_TRUE(log.contains("SqlUtil::insertGuest()"));
    ASSERT_TRUE(SqlUtil::insertGuest("Ben", "/pics/ben.png"));
    ASSERT_TRUE(SqlUtil::insertGuest("anna", "/pics/anna2.png")) << "names are compared exactly";

    log.clear();
    EXPECT_TRUE(SqlUtil::isNameRepeat("Anna"));
    EXPECT_TRUE(log.contains("SqlUtil::isNameRepeat()"));
    // One row matched, and the row has 22 columns, as many as the first test lists for GameData. A
    // new column changes this line too.
    EXPECT_TRUE(log.contains("r:1 c:22"));
    EXPECT_FALSE(SqlUtil::isNameRepeat("Carl"));

    log.clear();
    EXPECT_FALSE(SqlUtil::insertGuest("Anna", "/pics/other.png"));
    EXPECT_TRUE(log.contains("SqlUtil:: have name exit"));
    // A refused insert leaves neither a player nor stray history rows behind: three guests, three
    // rows in each table.
    EXPECT_EQ(count("GameData"), 3);
    EXPECT_EQ(count("PPR"), 3);
    EXPECT_EQ(count("MPR"), 3);

    // Anna keeping her name takes a new photo: she herself does not count against the name; another guest
    // with the name still refuses it.
    EXPECT_TRUE(SqlUtil::updateGuest("Anna", "Anna", "/pics/new.png"));
    EXPECT_EQ(SqlUtil::getIconPathByName("Anna"), "/pics/new.png");
    EXPECT_TRUE(SqlUtil::updateGuest("Anna", "Anna", "/pics/anna.png"));
    EXPECT_FALSE(SqlUtil::updateGuest("Anna", "Ben", "/pics/new.png"));
    // The refused rename carried a new picture as well, and that was not stored either: name and
    // picture are changed together or not at all.
    EXPECT_EQ(SqlUtil::getIconPathByName("Anna"), "/pics/anna.png");

    // The list is in the order in which the guests were made and not by the alphabet. The rename
    // below keeps the row, so Anne stays in Anna's place.
    EXPECT_EQ(SqlUtil::getNameList(), (std::vector<std::string>{"Anna", "Ben", "anna"}));
    EXPECT_EQ(SqlUtil::getAllPlayerIconPath(),
              (std::map<std::string, std::string>{
                  {"Anna", "/pics/anna.png"}, {"Ben", "/pics/ben.png"}, {"anna", "/pics/anna2.png"}}));
    EXPECT_EQ(SqlUtil::getIconPathByName("Ben"), "/pics/ben.png");
    EXPECT_EQ(SqlUtil::getIconPathByName("Carl"), "");

    ASSERT_TRUE(SqlUtil::updateGuest("Anna", "Anne", "/pics/anne.png"));
    EXPECT_EQ(SqlUtil::getNameList(), (std::vector<std::string>{"Anne", "Ben", "anna"}));
    EXPECT_EQ(SqlUtil::getIconPathByName("Anne"), "/pics/anne.png");
    EXPECT_EQ(SqlUtil::getAllMPRbyName("Anne"), history({})) << "the histories follow the row";

    // Local guests are not online guests.
    EXPECT_TRUE(SqlUtil::getAllGuestData().empty());
}

TEST_F(SqlUtilTest, DeletingAGuestTakesItsHistoriesAndSparesTheOwner)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/o.png"));
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
    ASSERT_TRUE(SqlUtil::insertGuest("Ben", "/b.png"));
    SqlUtil::savePPDbyName(20, "Anna");
    SqlUtil::savePPDbyName(25, "Owner");
    // A file written before the names were kept apart may hold a guest under the owner's name.
    raw("INSERT INTO GameData(Name, Type, IconPath) VALUES('Owner', 1, '/g.png')");

    darts_test::LogCapture log;
    SqlUtil::deleteGuest("Anna");
    EXPECT_TRUE(log.contains("SqlUtil::deleteGuest"));
    EXPECT_TRUE(log.contains("deleteGuest sql :DELETE FROM GameData WHERE Type=1 AND Name=?"));
    // The list holds the guest who bears the owner's name, because it goes by the row's type. The
    // owner's own row is not in it.
    EXPECT_EQ(SqlUtil::getNameList(), (std::vector<std::string>{"Ben", "Owner"}));
    // The owner's PPD row is the one left. In the other two tables the owner and Ben remain, since
    // the row inserted by hand got no histories.
    EXPECT_EQ(count("PPD"), 1);
    EXPECT_EQ(count("PPR"), 2);
    EXPECT_EQ(count("MPR"), 2);

    // The delete asks for Type=1 as well as the name, so just the guest row goes. The histories
    // belong to the other row's id and stay with the owner.
    SqlUtil::deleteGuest("Owner");
    EXPECT_EQ(SqlUtil::getMyName(), "Owner");
    EXPECT_EQ(SqlUtil::getNameList(), std::vector<std::string>{"Ben"});
    EXPECT_EQ(SqlUtil::getAllPPDbyName("Owner"), history({25})) << "the owner's histories stay";
    EXPECT_EQ(SqlUtil::getAllPPRbyName("Owner"), history({}));

    // The deletion dialog deletes the histories afterwards too: they are gone already, nothing else goes.
    log.clear();
    SqlUtil::deletePPD("Anna");
    SqlUtil::deleteMPR("Anna");
    EXPECT_TRUE(log.contains("SqlUtil::deletePPD"));
    EXPECT_TRUE(log.contains("SqlUtil::deleteMPR"));
    // Deleting nothing is a success for SQLite, so the code is 0 even though Anna had no row left.
    EXPECT_TRUE(log.contains("delete ErrorCode:0"));
    EXPECT_TRUE(log.containsSubstring("deleteMPR sql :DELETE FROM MPR WHERE NameId="));
    EXPECT_EQ(count("PPD"), 1);
    EXPECT_EQ(count("MPR"), 2);

    SqlUtil::deleteGuest("Nobody");
    EXPECT_EQ(count("GameData"), 2);
}

TEST_F(SqlUtilTest, OnlineGuests)
{
    SqlUtil::init();
    // A local guest beside the online ones shows which lists mix the two kinds: the name list
    // holds both, the online records do not.
    ASSERT_TRUE(SqlUtil::insertGuest("Local", "/l.png"));
    darts_test::LogCapture log;
    ASSERT_TRUE(SqlUtil::insertGuest(1001, "Nick", "1001_head.jpg", "JP", 55.5f, 30.25f, 2.5f, 1.75f));
    ASSERT_TRUE(SqlUtil::insertGuest(1002, "Mika", "1002.png", "KR", 0, 20, 0, 0));
    EXPECT_TRUE(log.containsSubstring("insertGuest sql :INSERT INTO GameData(UserId, Name, Type, OnlinePath"));

    // The local picture path is not passed in. It is made from the writable directory, "pictures/"
    // and the picture name the server sent.
    EXPECT_EQ(raw("SELECT UserId, Name, Type, OnlinePath, IconPath, Lang, PPR, PPD, MPR, MPD, HighTon, CountUp "
                  "FROM GameData WHERE UserId=1001"),
              std::vector<std::string>{"1001|Nick|1|1001_head.jpg|" + dir_.path() +
                                       "pictures/1001_head.jpg|JP|55.5|30.25|2.5|1.75|0|0"});
    // Online guests get no histories when stored.
    EXPECT_EQ(count("PPR"), 1);
    EXPECT_EQ(SqlUtil::getNameList(), (std::vector<std::string>{"Local", "Nick", "Mika"}));

    std::vector<GuestRecord> guests = SqlUtil::getAllGuestRecords();
    ASSERT_EQ(guests.size(), 2u);
    EXPECT_EQ(guests[0].userId, 1001);
    EXPECT_EQ(guests[0].name, "Nick");
    EXPECT_EQ(guests[0].onlinePath, "1001_head.jpg");
    EXPECT_EQ(guests[0].lang, "JP");
    EXPECT_FLOAT_EQ(guests[0].ppr, 55.5f);
    EXPECT_FLOAT_EQ(guests[0].ppd, 30.25f);
    EXPECT_FLOAT_EQ(guests[0].mpr, 2.5f);
    EXPECT_FLOAT_EQ(guests[0].mpd, 1.75f);
    EXPECT_EQ(guests[1].name, "Mika");
    // The raw form gives the same records as new objects on every call, which the caller owns.
    auto ownedGuests = []
    {
        std::vector<std::unique_ptr<OnlineUserProfile>> owned;
        // The raw pointer goes into a unique_ptr at once, because the caller has to delete the
        // profiles.
        for (OnlineUserProfile* p : SqlUtil::getAllGuestData())
            owned.emplace_back(p);
        return owned;
    };
    const auto first = ownedGuests();
    const auto again = ownedGuests();
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(again.size(), 2u);
    // Both lists are still alive here. If the first had been freed, the second call could have
    // been given the same addresses and the comparison would mean nothing.
    EXPECT_NE(again[0], first[0]) << "new objects on every call";
    for (size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ(first[i]->getUserID(), guests[i].userId);
        EXPECT_EQ(first[i]->getNickName(), guests[i].name);
        EXPECT_EQ(first[i]->getHeadIcon(), guests[i].onlinePath);
        EXPECT_EQ(first[i]->getLang(), guests[i].lang);
        EXPECT_FLOAT_EQ(first[i]->getPPR(), guests[i].ppr);
        EXPECT_FLOAT_EQ(first[i]->getPPD(), guests[i].ppd);
        EXPECT_FLOAT_EQ(first[i]->getMPR(), guests[i].mpr);
        EXPECT_FLOAT_EQ(first[i]->getMPD(), guests[i].mpd);
        // The members the guest table does not hold keep the profile's defaults.
        EXPECT_EQ(first[i]->getVexloId(), "");
        EXPECT_EQ(first[i]->getSignature(), "");
        EXPECT_EQ(first[i]->getTotal(), 0);
    }

    log.clear();
    ASSERT_TRUE(SqlUtil::updateGuest(1001, "Nicky", "1001_v2.jpg", "US", 1, 2, 3, 4));
    EXPECT_TRUE(log.contains("SqlUtil::updateGuest"));
    EXPECT_TRUE(log.containsSubstring("updateGuest sql :UPDATE GameData SET Name=?"));
    // The update replaces the local picture path together with the server's name, so the two
    // cannot point to different pictures.
    EXPECT_EQ(raw("SELECT Name, OnlinePath, IconPath, Lang, PPR, PPD, MPR, MPD FROM GameData WHERE UserId=1001"),
              std::vector<std::string>{"Nicky|1001_v2.jpg|" + dir_.path() + "pictures/1001_v2.jpg|US|1.0|2.0|3.0|4.0"});

    // A user id of 0 is not an online guest.
    raw("INSERT INTO GameData(UserId, Name, Type) VALUES(0, 'Zero', 1)");
    EXPECT_EQ(SqlUtil::getAllGuestRecords().size(), 2u);

    log.clear();
    // This overload deletes by user id, which leaves Local and Zero alone.
    SqlUtil::deleteGuest(1002);
    EXPECT_TRUE(log.contains("deleteGuest sql :DELETE FROM GameData WHERE UserId=?"));
    EXPECT_EQ(SqlUtil::getNameList(), (std::vector<std::string>{"Local", "Nicky", "Zero"}));
}

TEST_F(SqlUtilTest, ServerPictureNamesNeverLeaveTheWritableDirectory)
{
    SqlUtil::init();
    // Each name has a separator, starts with a dot or is empty. A path joined from one of the
    // first could end outside the pictures directory.
    const char* unsafe[] = {"../../etc/passwd", "/abs/pic.png", "sub/dir.png", "..", ".hidden", "", "a\\b.png"};
    // Starts at 1, since 0 does not count as an online user. The number also goes into the
    // nickname, so that no insert is refused for a taken name.
    int id = 1;
    for (const char* name : unsafe)
    {
        ASSERT_TRUE(SqlUtil::insertGuest(id, "User" + std::to_string(id), name, "JP", 0, 0, 0, 0)) << name;
        // The server's name is kept for the download; no local path is made of it.
        EXPECT_EQ(raw("SELECT OnlinePath, IconPath FROM GameData WHERE UserId=" + std::to_string(id)),
                  std::vector<std::string>{std::string(name) + "|"})
            << name;
        ++id;
    }
    // An update builds the path anew, so it has to apply the same rule as the insert.
    ASSERT_TRUE(SqlUtil::updateGuest(1, "User1", "../up.png", "JP", 0, 0, 0, 0));
    EXPECT_EQ(raw("SELECT IconPath FROM GameData WHERE UserId=1"), std::vector<std::string>{""});
}

TEST_F(SqlUtilTest, LifetimeCounters)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/o.png"));
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));

    // Seven different values, so that two columns swapped in the write or the read would show. The
    // query on the file also catches a swap made in both.
    SqlUtil::saveGlorybyName(glory(1, 2, 3, 4, 5, 6, 7), "Anna");
    EXPECT_EQ(fields(SqlUtil::getGlorybyName("Anna")), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(raw("SELECT HT, TITB, Ton80, TIAB, LowTon, HighTon, WH FROM GameData WHERE Name='Anna'"),
              std::vector<std::string>{"1|2|3|4|5|6|7"});
    // The write goes to one name. The owner still has seven zeros.
    EXPECT_EQ(fields(SqlUtil::getGlorybyName("Owner")), (std::vector<int>(7, 0)));

    SqlUtil::saveSBullbyName(11, "Owner");
    SqlUtil::saveDBullbyName(12, "Owner");
    SqlUtil::saveCountUpScorebyName(13, "Owner");
    SqlUtil::saveCCountUpScorebyName(14, "Owner");
    EXPECT_EQ(SqlUtil::getSBullbyName("Owner"), 11);
    EXPECT_EQ(SqlUtil::getDBullbyName("Owner"), 12);
    EXPECT_EQ(SqlUtil::getCountUpScorebyName("Owner"), 13);
    EXPECT_EQ(SqlUtil::getCCountUpScorebyName("Owner"), 14);
    EXPECT_EQ(raw("SELECT SB, DB, CountUp, CriCountUp FROM GameData WHERE Name='Owner'"),
              std::vector<std::string>{"11|12|13|14"});
    EXPECT_EQ(SqlUtil::getSBullbyName("Anna"), 0);

    // A name without a row reads zeros and takes no writes.
    const std::string before = raw("SELECT group_concat(HT || SB || DB || CountUp, ',') FROM GameData")[0];
    SqlUtil::saveGlorybyName(glory(9, 9, 9, 9, 9, 9, 9), "Nobody");
    SqlUtil::saveSBullbyName(9, "Nobody");
    EXPECT_EQ(fields(SqlUtil::getGlorybyName("Nobody")), (std::vector<int>(7, 0)));
    EXPECT_EQ(SqlUtil::getDBullbyName("Nobody"), 0);
    EXPECT_EQ(raw("SELECT group_concat(HT || SB || DB || CountUp, ',') FROM GameData")[0], before);
}

// Regression: with two rows of one name (files stored before names were kept apart) the counter reads gave 0
// and the counter writes gave up, while the histories went to the first row. Every read and write of a name
// now uses the first row; the later row keeps its own figures.
TEST_F(SqlUtilTest, TwoPlayersUnderOneNameUseTheFirstRowForEverything)
{
    SqlUtil::init();
    // The first row of the file, so its ID is 1 and the row added by hand below gets ID 2, which
    // is the NameId its PPD row uses.
    ASSERT_TRUE(SqlUtil::insertMaster("Anna", "/o.png"));
    SqlUtil::saveGlorybyName(glory(5, 0, 1, 0, 0, 0, 0), "Anna");
    SqlUtil::saveSBullbyName(40, "Anna");
    // A guest row of the same name, as an online guest stored without a check left it.
    darts_test::runOnFile(dbPath(),
                          "INSERT INTO GameData(UserId, Name, Type, SB, HT, Ton80) VALUES(77, 'Anna', 1, 7, 2, 9)");
    darts_test::runOnFile(dbPath(), "INSERT INTO PPD(NameId, R20) VALUES(2, 55)");

    EXPECT_EQ(fields(SqlUtil::getGlorybyName("Anna")), (std::vector<int>{5, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(SqlUtil::getSBullbyName("Anna"), 40);
    // The save replaces the 40 with 41, and the result written after it adds one more.
    SqlUtil::saveSBullbyName(41, "Anna");
    SqlUtil::saveGlorybyName(glory(6, 0, 2, 0, 0, 0, 0), "Anna");
    SqlUtil::savePPDbyName(30, "Anna");
    std::string error;
    ASSERT_TRUE(SqlUtil::saveGameResults({ppdResult("Anna", 20, 1)}, error)) << error;
    // Row 1 has HT 6 + 1 = 7, SB 41 + 1 = 42 and Ton80 2 + 2 = 4. Row 2 still has the figures it
    // was inserted with.
    EXPECT_EQ(raw("SELECT ID, HT, SB, Ton80 FROM GameData WHERE Name='Anna' ORDER BY ID"),
              (std::vector<std::string>{"1|7|42|4", "2|2|7|9"}));
    EXPECT_EQ(SqlUtil::getAllPPDbyName("Anna"), history({30, 20}));
    // The second row reads NULL in R19 because the insert by hand filled R20 alone.
    EXPECT_EQ(raw("SELECT NameId, R19, R20 FROM PPD ORDER BY NameId"),
              (std::vector<std::string>{"1|30.0|20.0", "2|NULL|55.0"}));
}

// Regression: the online guest paths stored a nickname another stored player bore (the owner's, say), and
// the two then shared one set of statistics. The insert is refused as a taken name; a rename by the server
// is refused the same way, the guest's own name and the same user's rows never count.
TEST_F(SqlUtilTest, OnlineGuestsNeverTakeAnotherPlayersName)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/o.png"));
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
    ASSERT_TRUE(SqlUtil::insertGuest(7, "Nick", "7.png", "JP", 1, 2, 3, 4));
    // The owner, a local guest and an online guest: the name is taken whichever kind of player
    // bears it.
    for (const char* name : {"Owner", "Anna", "Nick"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SqlUtil::insertGuest(8, name, "8.png", "JP", 0, 0, 0, 0));
        EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::NameTaken);
    }
    // Nick is missing here on purpose, since it is user 7's own name and may be kept, as the next
    // call shows.
    for (const char* name : {"Owner", "Anna"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SqlUtil::updateGuest(7, name, "7.png", "JP", 1, 2, 3, 4));
        EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::NameTaken);
    }
    EXPECT_TRUE(SqlUtil::updateGuest(7, "Nick", "7b.png", "TW", 1, 2, 3, 4));
    // A call that succeeds also clears the reason left by the refusal before it.
    EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::None);
    EXPECT_TRUE(SqlUtil::updateGuest(7, "Nicky", "7b.png", "TW", 1, 2, 3, 4));
    // Grouping by name shows at once that each name has exactly one row.
    EXPECT_EQ(raw("SELECT Name, COUNT(*) FROM GameData GROUP BY Name ORDER BY Name"),
              (std::vector<std::string>{"Anna|1", "Nicky|1", "Owner|1"}));
}

TEST_F(SqlUtilTest, RollingHistories)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
    darts_test::LogCapture log;
    // Twenty-one results: the first one drops out.
    for (int i = 1; i <= 21; ++i)
        SqlUtil::savePPDbyName(static_cast<float>(i), "Anna");
    std::vector<float> expected;
    // The oldest value comes first: result 1 was pushed out by result 21, which leaves 2 to 21.
    for (int i = 2; i <= 21; ++i)
        expected.push_back(static_cast<float>(i));
    EXPECT_EQ(SqlUtil::getAllPPDbyName("Anna"), expected);
    // The first result inserts the row and the following ones shift and update it, so both lines
    // are in the log and the table still has one row.
    EXPECT_TRUE(log.contains("SqlUtil::insertPPD()"));
    EXPECT_TRUE(log.contains("update PPD"));
    EXPECT_EQ(count("PPD"), 1);

    // The histories made with the guest start as zeros; appends push the newest in at the end.
    SqlUtil::saveMPRbyName(2.5f, "Anna");
    SqlUtil::saveMPRbyName(3.25f, "Anna");
    EXPECT_EQ(SqlUtil::getAllMPRbyName("Anna"), history({2.5f, 3.25f}));
    SqlUtil::savePPRbyName(40, "Anna");
    EXPECT_EQ(SqlUtil::getAllPPRbyName("Anna"), history({40}));
    EXPECT_TRUE(log.contains("update MPR"));
    EXPECT_TRUE(log.contains("update PPR"));

    SqlUtil::deletePPD("Anna");
    EXPECT_TRUE(SqlUtil::getAllPPDbyName("Anna").empty());
    // After the deletion a new result starts from zeros, and nothing of the old twenty-one comes
    // back.
    SqlUtil::savePPDbyName(33, "Anna");
    EXPECT_EQ(SqlUtil::getAllPPDbyName("Anna"), history({33}));
}

TEST_F(SqlUtilTest, HistoriesOfNamesWithoutAPlayerAreNotKept)
{
    // Anonymous guests have no row: a history for them could never be found again.
    SqlUtil::init();
    darts_test::LogCapture log;
    for (int i = 0; i < 3; ++i)
        SqlUtil::savePPDbyName(25, "Guest1");
    // The direct insert takes the name first and the rating second, the reverse of the save calls,
    // and it refuses an unknown name just the same.
    SqlUtil::insertMPR("Guest2", 1.5f);
    EXPECT_EQ(count("PPD"), 0);
    EXPECT_EQ(count("MPR"), 0);
    EXPECT_TRUE(SqlUtil::getAllPPDbyName("Guest1").empty());
    EXPECT_TRUE(log.containsSubstring("no player bears the name"));
}

TEST_F(SqlUtilTest, RatingsThatAreNotNumbersAreNotStored)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
    // Infinity and NaN are dropped before the history is shifted. The MPR row keeps its zeros, and
    // for PPD not even a row is created.
    SqlUtil::saveMPRbyName(std::numeric_limits<float>::infinity(), "Anna");
    SqlUtil::saveMPRbyName(std::nanf(""), "Anna");
    SqlUtil::savePPDbyName(std::numeric_limits<float>::infinity(), "Anna");
    EXPECT_EQ(SqlUtil::getAllMPRbyName("Anna"), history({}));
    EXPECT_TRUE(SqlUtil::getAllPPDbyName("Anna").empty());
    // One such value in the history would spoil every average made from it. The ranking still
    // gives a plain 0.
    EXPECT_EQ(rows(SqlUtil::getAllPlayerData("MPR")), (std::vector<std::pair<std::string, float>>{{"Anna", 0}}));
}

TEST_F(SqlUtilTest, RankingsByRating)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/o.png"));
    for (const char* name : {"A", "B", "C"})
        ASSERT_TRUE(SqlUtil::insertGuest(name, "/p.png"));
    // The 0 is a value like those of games not yet played, and the average leaves it out: (30 +
    // 40) / 2 = 35. Counting it would give about 23.3 and put A behind C.
    for (float v : {0.0f, 30.0f, 40.0f})
        SqlUtil::savePPDbyName(v, "A");
    SqlUtil::savePPDbyName(35, "C");
    SqlUtil::savePPDbyName(35, "C");
    // The highest rating of all, so the owner would lead the ranking if the guests were not picked
    // out.
    SqlUtil::savePPDbyName(90, "Owner");

    darts_test::LogCapture log;
    // A and C are equal and stand in the order they were made. B has no PPD row and still appears,
    // with 0.
    EXPECT_EQ(rows(SqlUtil::getAllPlayerData("PPD")),
              (std::vector<std::pair<std::string, float>>{{"A", 35}, {"C", 35}, {"B", 0}}));
    EXPECT_TRUE(log.contains("Name:A Value:35.000000"));
    EXPECT_TRUE(log.contains("Name:B Value:0.000000"));

    SqlUtil::saveMPRbyName(2, "B");
    SqlUtil::saveMPRbyName(4, "B");
    SqlUtil::saveMPRbyName(3, "C");
    // B has (2 + 4) / 2 = 3 and C has a single 3. The zeros their histories began with count for
    // neither.
    EXPECT_EQ(rows(SqlUtil::getAllPlayerData("MPR")),
              (std::vector<std::pair<std::string, float>>{{"B", 3}, {"C", 3}, {"A", 0}}));
}

TEST_F(SqlUtilTest, RankingsByColumn)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/o.png"));
    for (const char* name : {"A", "B", "C", "D"})
        ASSERT_TRUE(SqlUtil::insertGuest(name, "/p.png"));
    // B and D get the same value with C above them, so the ranking shows both the falling order
    // and the rule for equal values.
    SqlUtil::saveGlorybyName(glory(3, 0, 0, 0, 0, 0, 0), "B");
    SqlUtil::saveGlorybyName(glory(7, 0, 0, 0, 0, 0, 0), "C");
    SqlUtil::saveGlorybyName(glory(3, 0, 0, 0, 0, 0, 0), "D");
    SqlUtil::saveGlorybyName(glory(99, 0, 0, 0, 0, 0, 0), "Owner");
    SqlUtil::saveSBullbyName(5, "A");

    // Highest first, equal values in the order the guests were made, never the owner.
    EXPECT_EQ(rows(SqlUtil::getAllPlayerData("HT")),
              (std::vector<std::pair<std::string, float>>{{"C", 7}, {"B", 3}, {"D", 3}, {"A", 0}}));
    EXPECT_EQ(rows(SqlUtil::getAllPlayerData("SB")),
              (std::vector<std::pair<std::string, float>>{{"A", 5}, {"B", 0}, {"C", 0}, {"D", 0}}));
    // The remaining keys are only checked to be accepted: each must list all four guests, even
    // those with 0.
    for (const char* key : {"CriCountUp", "CountUp", "Ton80", "HighTon", "LowTon", "TITB", "TIAB", "WH", "DB"})
        EXPECT_EQ(SqlUtil::getAllPlayerData(key).size(), 4u) << key;
}

TEST_F(SqlUtilTest, RankingKeysThatAreNotColumnsGiveNothing)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertGuest("A", "/p.png"));
    SqlUtil::savePPDbyName(20, "A");
    // A column name cannot be bound as a parameter and has to become part of the statement, so the
    // key must equal a known column exactly. Even "ht" in small letters is refused.
    const char* keys[] = {"Bogus",
                          "",
                          "ht",
                          "HT DESC; DROP TABLE GameData;--",
                          "HT\"; DROP TABLE PPD;--",
                          "HT) FROM GameData; --",
                          "(SELECT Name FROM GameData)",
                          "1",
                          "*"};
    for (const char* key : keys)
        EXPECT_TRUE(SqlUtil::getAllPlayerData(key).empty()) << key;
    // No key did anything to the tables: the guest and the history are as before.
    EXPECT_EQ(count("GameData"), 1);
    EXPECT_EQ(SqlUtil::getAllPPDbyName("A"), history({20}));
}

TEST_F(SqlUtilTest, HostileNamesAreStoredAndReadBackExactly)
{
    SqlUtil::init();
    // Both the owner's name and picture path hold quotes, and must come back unchanged.
    ASSERT_TRUE(SqlUtil::insertMaster("Owner'; DROP TABLE PPR;--", "/pics/it's.png"));
    EXPECT_EQ(SqlUtil::getMyName(), "Owner'; DROP TABLE PPR;--");
    EXPECT_EQ(SqlUtil::getMyIconPath(), "/pics/it's.png");

    darts_test::LogCapture log;
    for (const std::string& name : kHostileNames)
    {
        // From here each name passes through the insert, the name check, the picture, the counters
        // and a history, because each of these has a statement of its own that could mishandle it.
        ASSERT_TRUE(SqlUtil::insertGuest(name, "/pics/" + name + ".png")) << name;
        EXPECT_TRUE(SqlUtil::isNameRepeat(name)) << name;
        EXPECT_EQ(SqlUtil::getIconPathByName(name), "/pics/" + name + ".png") << name;
        SqlUtil::saveGlorybyName(glory(1, 1, 1, 1, 1, 1, 1), name);
        EXPECT_EQ(fields(SqlUtil::getGlorybyName(name)), (std::vector<int>(7, 1))) << name;
        SqlUtil::savePPDbyName(12.5f, name);
        EXPECT_EQ(SqlUtil::getAllPPDbyName(name), history({12.5f})) << name;
    }
    EXPECT_EQ(SqlUtil::getNameList(), kHostileNames);
    // Names that differ only after a quote or a percent sign are different names.
    EXPECT_FALSE(SqlUtil::isNameRepeat("O"));
    EXPECT_FALSE(SqlUtil::isNameRepeat("100"));
    // Would be true if names were compared as patterns, where a percent sign matches everything.
    EXPECT_FALSE(SqlUtil::isNameRepeat("%"));

    ASSERT_TRUE(SqlUtil::insertGuest(5, "a'); DROP TABLE PPD;--", "5.png", "'; --", 1, 2, 3, 4));
    std::vector<GuestRecord> online = SqlUtil::getAllGuestRecords();
    ASSERT_EQ(online.size(), 1u);
    EXPECT_EQ(online[0].name, "a'); DROP TABLE PPD;--");
    EXPECT_EQ(online[0].lang, "'; --");

    // Renames entry 1 to a text that would match every row if it were read as a condition. Its
    // history must follow it.
    ASSERT_TRUE(SqlUtil::updateGuest(kHostileNames[1], "x' OR '1'='1", "/p.png"));
    EXPECT_EQ(SqlUtil::getAllPPDbyName("x' OR '1'='1"), history({12.5f}));
    // Entry 2 holds a condition that is always true. The delete must take that one guest and not
    // all of them.
    SqlUtil::deleteGuest(kHostileNames[2]);
    // Eight guests, the owner and the online guest make ten, less the one deleted: nine, which is
    // the size of the list plus one.
    EXPECT_EQ(count("GameData"), static_cast<int>(kHostileNames.size()) + 1);
    for (const char* table : {"GameData", "PPR", "MPR", "PPD"})
        EXPECT_GE(count(table), 1) << table;

    // The statements in the log are templates: user text never appears inside one.
    for (const std::string& line : log.lines())
    {
        // The marker stands in the log lines that print a statement. Other lines may quote a name
        // and are left out of the check.
        if (line.find(" sql :") != std::string::npos)
        {
            EXPECT_EQ(line.find("DROP"), std::string::npos) << line;
        }
    }
}

TEST_F(SqlUtilTest, AFileWithoutTablesGivesTheEmptyResults)
{
    // Before the schema exists (the start-up set-up has not run) every operation finds no table.
    darts_test::LogCapture log;
    // Opening creates an empty file without tables, so the read fails and gives the same default
    // as a file without an owner.
    EXPECT_EQ(SqlUtil::getMyName(), "Karumpel");
    // The name checks cannot read the table: a failure, not a free name, so nothing is tried.
    EXPECT_FALSE(SqlUtil::insertGuest("Anna", "/a.png"));
    EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::Other);
    EXPECT_FALSE(SqlUtil::insertMaster("Owner", "/o.png"));
    EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::Other);
    EXPECT_FALSE(SqlUtil::insertGuest(5, "Anna", "5.png", "JP", 0, 0, 0, 0));
    EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::Other);
    SqlUtil::saveGlorybyName(glory(1, 1, 1, 1, 1, 1, 1), "Anna");
    // 1 is SQLite's general SQL error, here for the table that does not exist.
    EXPECT_TRUE(log.containsSubstring("update failed ErrorCode:1"));
    EXPECT_TRUE(SqlUtil::getAllPPDbyName("Anna").empty());
    EXPECT_TRUE(SqlUtil::getAllPlayerData("PPD").empty());
    EXPECT_EQ(SqlUtil::checkVersion(), 0);
    // Set up afterwards, the same file works.
    SqlUtil::init();
    EXPECT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
}

TEST_F(SqlUtilTest, AFileThatCannotBeOpenedGivesTheEmptyResults)
{
    // A directory where the file should be: every open fails.
    std::filesystem::create_directory(dbPath());
    darts_test::LogCapture log;
    SqlUtil::init();
    EXPECT_FALSE(log.containsSubstring("table ok"));
    // The version check hands back the error of the failed open instead of 0.
    EXPECT_EQ(SqlUtil::checkVersion(), SQLITE_CANTOPEN);
    EXPECT_EQ(SqlUtil::getMyName(), "Karumpel");
    EXPECT_EQ(SqlUtil::getMyIconPath(), "");
    EXPECT_FALSE(SqlUtil::insertMaster("Owner", "/o.png"));
    EXPECT_FALSE(SqlUtil::updateMasterName("Owner", "/o.png"));
    EXPECT_FALSE(SqlUtil::insertGuest("Anna", "/a.png"));
    EXPECT_FALSE(SqlUtil::insertGuest(1, "Nick", "1.png", "JP", 0, 0, 0, 0));
    EXPECT_FALSE(SqlUtil::updateGuest("Anna", "Anne", "/a.png"));
    EXPECT_FALSE(SqlUtil::updateGuest(1, "Nick", "1.png", "JP", 0, 0, 0, 0));
    // The answer is false although nothing could be read, so it must not be taken alone as proof
    // that a name is free.
    EXPECT_FALSE(SqlUtil::isNameRepeat("Anna"));
    EXPECT_TRUE(SqlUtil::getNameList().empty());
    EXPECT_TRUE(SqlUtil::getAllPlayerIconPath().empty());
    EXPECT_EQ(SqlUtil::getIconPathByName("Anna"), "");
    EXPECT_TRUE(SqlUtil::getAllGuestData().empty());
    EXPECT_EQ(fields(SqlUtil::getGlorybyName("Anna")), (std::vector<int>(7, 0)));
    EXPECT_EQ(SqlUtil::getSBullbyName("Anna"), 0);
    EXPECT_EQ(SqlUtil::getCCountUpScorebyName("Anna"), 0);
    // The calls without a result have nothing to report with. They must simply return, and the
    // reads after them still find nothing.
    SqlUtil::savePPDbyName(10, "Anna");
    SqlUtil::saveGlorybyName(glory(1, 1, 1, 1, 1, 1, 1), "Anna");
    SqlUtil::deleteGuest("Anna");
    SqlUtil::deletePPD("Anna");
    EXPECT_TRUE(SqlUtil::getAllPPDbyName("Anna").empty());
    EXPECT_TRUE(SqlUtil::getAllPlayerData("PPD").empty());
    EXPECT_TRUE(SqlUtil::getAllPlayerData("HT").empty());
    // The directory stays where it is: a file that cannot be opened is not treated as a damaged
    // one and moved aside.
    EXPECT_TRUE(std::filesystem::is_directory(dbPath()));
}

TEST_F(SqlUtilTest, ADamagedFileIsKeptAsideAndAFreshDatabaseStarts)
{
    // A file that is no database at all, and one cut short (a full disk, a copy that stopped half-way).
    auto garbage = [this]
    {
        std::ofstream out(dbPath(), std::ios::binary);
        for (int i = 0; i < 512; ++i)
            out << "this is not a database, it is the user's file. ";
    };
    auto truncated = [this]
    {
        SqlUtil::init();
        ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/o.png"));
        // Two hundred guests with long picture paths make the file many pages long, so cutting it
        // in half really loses pages that the rest refers to.
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(SqlUtil::insertGuest("Guest of honour " + std::to_string(i), std::string(100, 'p')));
        std::filesystem::resize_file(dbPath(), std::filesystem::file_size(dbPath()) / 2);
    };
    // Each lambda has a type of its own, so they are wrapped in std::function to stand in one
    // list.
    for (const auto& [what, damage] : {std::pair<const char*, std::function<void()>>{"garbage", garbage},
                                       std::pair<const char*, std::function<void()>>{"truncated", truncated}})
    {
        SCOPED_TRACE(what);
        std::filesystem::remove(dbPath());
        // Removing the copy of the previous case lets the next one expect the plain ".damaged"
        // name again.
        std::filesystem::remove(dbPath() + ".damaged");
        damage();
        // Taken before init, which moves the file away and puts a new one in its place.
        const std::string before = fileBytes();
        darts_test::LogCapture log;
        SqlUtil::init();
        // The damaged file is kept byte for byte for whoever wants to rescue it.
        ASSERT_TRUE(std::filesystem::exists(dbPath() + ".damaged"));
        std::ifstream in(dbPath() + ".damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
        EXPECT_TRUE(log.containsSubstring("kept as " + dbPath() + ".damaged, a fresh database is started"));
        EXPECT_TRUE(log.contains("create GameData table ok"));
        // The fresh database knows no owner, so the player has to be set up again, and the inserts
        // below show that it takes one.
        EXPECT_FALSE(SqlUtil::hasOwner());
        EXPECT_TRUE(SqlUtil::insertMaster("Owner", "/o.png"));
        EXPECT_TRUE(SqlUtil::hasOwner());
        EXPECT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
        EXPECT_EQ(SqlUtil::getNameList(), std::vector<std::string>{"Anna"});
    }
    // A sound file is used as it is, and a second damaged one does not take the first one's place.
    darts_test::LogCapture log;
    SqlUtil::init();
    EXPECT_FALSE(log.containsSubstring("damaged"));
    garbage();
    SqlUtil::init();
    // The copy from the loop still exists, so the new one gets a number behind its name and both
    // can be rescued.
    EXPECT_TRUE(std::filesystem::exists(dbPath() + ".damaged2"));
    EXPECT_TRUE(std::filesystem::exists(dbPath() + ".damaged"));
}

TEST_F(SqlUtilTest, ALockHeldForAMomentIsWaitedFor)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
    darts_test::HeldWriteLock other(dbPath());
    // The lock lasts 200 ms, while the save below starts at once and so has to wait. This test
    // keeps the normal timeout, which must be longer than that.
    other.releaseAfter(std::chrono::milliseconds(200));
    std::string error;
    EXPECT_TRUE(SqlUtil::saveGameResults({ppdResult("Anna", 30, 2)}, error)) << error;
    EXPECT_TRUE(SqlUtil::insertGuest("Ben", "/b.png"));
    // The result is stored once: waiting for the lock neither lost it nor wrote it twice.
    EXPECT_EQ(SqlUtil::getAllPPDbyName("Anna"), history({30}));
    EXPECT_EQ(SqlUtil::getSBullbyName("Anna"), 2);
}

TEST_F(SqlUtilTest, AGamesResultsAreWrittenWhollyOrNotAtAll)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/o.png"));
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
    std::string error;
    ASSERT_TRUE(SqlUtil::saveGameResults({ppdResult("Owner", 20, 1), ppdResult("Anna", 25, 3)}, error)) << error;
    EXPECT_EQ(SqlUtil::getAllPPDbyName("Owner"), history({20}));
    EXPECT_EQ(SqlUtil::getAllPPDbyName("Anna"), history({25}));
    EXPECT_EQ(fields(SqlUtil::getGlorybyName("Anna")), (std::vector<int>{1, 0, 2, 0, 0, 0, 0}));
    // The state both failing saves and the locked one are compared with. It covers the counters
    // and the PPD rows, which are what ppdResult writes.
    const std::vector<std::string> written = raw(kEverything);

    struct Case
    {
        const char* what;
        std::string fault; // a statement that makes one of the game's writes fail
        // The text raised by the trigger, which has to reach the caller as the reason.
        std::string message;
    };
    const Case cases[] = {
        // The second player's counters fail after the first player's history and counters were written.
        {"a counter",
         "CREATE TRIGGER fault BEFORE UPDATE OF DB ON GameData WHEN NEW.Name='Anna' "
         "BEGIN SELECT RAISE(ABORT, 'injected'); END",
         "injected"},
        {"a history",
         "CREATE TRIGGER fault BEFORE UPDATE ON PPD WHEN NEW.NameId=2 "
         "BEGIN SELECT RAISE(ABORT, 'injected'); END",
         "injected"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The trigger is stored in the file, so it also acts on the connection SqlUtil opens
        // afterwards.
        darts_test::runOnFile(dbPath(), c.fault);
        darts_test::LogCapture log;
        // The owner comes first and Anna's write is the one that fails, so the owner's figures
        // have to be taken back for the snapshot to match.
        EXPECT_FALSE(SqlUtil::saveGameResults({ppdResult("Owner", 40, 5), ppdResult("Anna", 45, 6)}, error));
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(log.containsSubstring("nothing of the game is stored"));
        EXPECT_EQ(raw(kEverything), written);
        // Both cases use the same trigger name, so it must be gone before the next one is created,
        // and before the locked save below.
        darts_test::runOnFile(dbPath(), "DROP TRIGGER fault");
    }
    // A lock held past the wait fails the save at its start.
    SqlUtil::setBusyTimeout(20);
    {
        // Held inside its own block, so the lock is gone when raw reads the file again.
        darts_test::HeldWriteLock other(dbPath());
        EXPECT_FALSE(SqlUtil::saveGameResults({ppdResult("Owner", 40, 5)}, error));
        // SQLite's own text for a busy file. The save fails when it begins, before any player is
        // written.
        EXPECT_EQ(error, "database is locked");
    }
    EXPECT_EQ(raw(kEverything), written);
}

TEST_F(SqlUtilTest, TheAnonymousGuestsNamesAreNotForStoredPlayers)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
    darts_test::LogCapture log;
    // Reserved is "Guest" alone or followed by digits only, which is what the games call players
    // without a name.
    for (const char* name : {"Guest", "Guest1", "Guest4", "Guest12"})
    {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SqlUtil::isReservedName(name));
        EXPECT_FALSE(SqlUtil::insertMaster(name, "/o.png"));
        EXPECT_FALSE(SqlUtil::insertGuest(name, "/g.png"));
        EXPECT_FALSE(SqlUtil::updateGuest("Anna", name, "/a.png"));
    }
    EXPECT_TRUE(log.containsSubstring("is kept for the anonymous guests"));
    EXPECT_FALSE(SqlUtil::hasOwner());
    EXPECT_EQ(SqlUtil::getNameList(), std::vector<std::string>{"Anna"});
    // Each differs in one point: letters behind the word, a small first letter, a space, a letter
    // after the digit, and something in front.
    for (const char* name : {"Guesthouse", "guest", "Guest 1", "Guest1a", "MyGuest"})
        EXPECT_FALSE(SqlUtil::isReservedName(name)) << name;
    ASSERT_TRUE(SqlUtil::insertMaster("Guesthouse", "/o.png"));
    EXPECT_FALSE(SqlUtil::updateMasterName("Guest", "/o.png"));
    EXPECT_EQ(SqlUtil::getMyName(), "Guesthouse");
    // Small letters make it a different name, so it is allowed here although "Guest" is not.
    ASSERT_TRUE(SqlUtil::updateGuest("Anna", "guest", "/a.png"));

    // What the game server sends is stored as it is, and rows stored earlier keep their names.
    EXPECT_TRUE(SqlUtil::insertGuest(7, "Guest2", "7.png", "JP", 0, 0, 0, 0));
    darts_test::runOnFile(dbPath(), "INSERT INTO GameData(Name, Type, SB) VALUES('Guest1', 1, 4)");
    // Anna's row comes first under its new name. The guest from the server and the row written by
    // hand follow, both with names that a local guest could not choose.
    EXPECT_EQ(SqlUtil::getNameList(), (std::vector<std::string>{"guest", "Guest2", "Guest1"}));
    EXPECT_EQ(SqlUtil::getSBullbyName("Guest1"), 4);
}

TEST_F(SqlUtilTest, ALockedFileFailsTheWritesAndKeepsTheData)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
    SqlUtil::saveSBullbyName(3, "Anna");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().c_str(), &other), SQLITE_OK);
    // An exclusive transaction keeps other connections from reading as well as from writing while
    // it lasts.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // A lock held past the wait: each operation gives up after it.
    SqlUtil::setBusyTimeout(20);
    darts_test::LogCapture log;
    EXPECT_FALSE(SqlUtil::insertGuest("Ben", "/b.png"));
    EXPECT_FALSE(SqlUtil::updateGuest("Anna", "Anne", "/a.png"));
    SqlUtil::saveSBullbyName(9, "Anna");
    SqlUtil::savePPDbyName(10, "Anna");
    SqlUtil::deleteGuest("Anna");
    // The 3 was saved but not read back before the lock, so there is no earlier reading to fall
    // back on and the result is 0.
    EXPECT_EQ(SqlUtil::getSBullbyName("Anna"), 0) << "an unreadable file reads as empty";
    // 5 is SQLite's code for a busy file.
    EXPECT_TRUE(log.containsSubstring("error code:5"));
    // Ends the transaction without a change of its own, so what is read below is what stood there
    // before the lock.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_EQ(SqlUtil::getNameList(), std::vector<std::string>{"Anna"});
    // Still 3: the 9 was not written, and it is not written later once the lock is gone.
    EXPECT_EQ(SqlUtil::getSBullbyName("Anna"), 3);
    EXPECT_EQ(SqlUtil::getAllPPRbyName("Anna"), history({}));
}

TEST_F(SqlUtilTest, AReadOnlyFileFailsTheWritesAndKeepsTheData)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
    SqlUtil::savePPDbyName(20, "Anna");
    // Taken while the file is still writable, as the state that all the refused writes below must
    // leave.
    const std::string before = fileBytes();

    ASSERT_EQ(::chmod(dbPath().c_str(), 0444), 0);
    // Permissions do not stop the superuser; the immutable flag does, where the file system has it.
    darts_test::ImmutableFlag flag(dbPath());
    // Without the flag the superuser could write in spite of the mode and the test would prove
    // nothing, so it is skipped there.
    if (::geteuid() == 0 && !flag.set())
        GTEST_SKIP() << "cannot make the file read-only for the superuser here";

    darts_test::LogCapture log;
    // A start on a read-only file tries to create the tables as usual. It fails, and the file must
    // not change by it.
    SqlUtil::init();
    EXPECT_FALSE(SqlUtil::insertGuest("Ben", "/b.png"));
    // 8 is SQLite's code for a read-only database, which keeps this case apart from a busy file
    // with its 5.
    EXPECT_TRUE(log.containsSubstring("insertGuest failed error code:8"));
    EXPECT_FALSE(SqlUtil::updateGuest("Anna", "Anne", "/a.png"));
    SqlUtil::savePPDbyName(30, "Anna");
    EXPECT_TRUE(log.containsSubstring("update PPD failed error code:8"));
    SqlUtil::deleteGuest("Anna");
    std::string error;
    EXPECT_FALSE(SqlUtil::saveGameResults({ppdResult("Anna", 30, 1)}, error));
    EXPECT_EQ(error, "attempt to write a readonly database");
    // Reads still work.
    EXPECT_EQ(SqlUtil::getNameList(), std::vector<std::string>{"Anna"});
    EXPECT_EQ(SqlUtil::getAllPPDbyName("Anna"), history({20}));
    // Stronger than the two reads above: not one byte of the file has changed.
    EXPECT_EQ(fileBytes(), before);
}

// Regression: a read that found the file busy gave zeros and "Karumpel", which the screens took for the truth
// and the first-start dialog wrote back. It gives what it read last and says that it failed; with nothing
// read before, it is counted as unknown. The waits of one frame stay within the budget however many reads
// it makes.
TEST_F(SqlUtilTest, ABusyFileGivesWhatWasReadLastAndSaysSo)
{
    SqlUtil::init();
    ASSERT_TRUE(SqlUtil::insertMaster("Owner", "/o.png"));
    SqlUtil::saveSBullbyName(7, "Owner");
    // These three reads matter for the rest of the test: they give SqlUtil the values it falls
    // back on once the file is locked.
    EXPECT_EQ(SqlUtil::getMyName(), "Owner");
    EXPECT_EQ(SqlUtil::getSBullbyName("Owner"), 7);
    EXPECT_TRUE(SqlUtil::hasOwner());
    darts_test::HeldWriteLock other(dbPath());
    // The counter runs on from earlier reads, so the checks below look at the difference.
    const int unknown = SqlUtil::unknownReads();
    EXPECT_EQ(SqlUtil::getMyName(), "Owner");
    // The right value and a failure come together, so a caller can show the name and still know
    // that it is not fresh.
    EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::Busy);
    EXPECT_EQ(SqlUtil::getSBullbyName("Owner"), 7);
    EXPECT_TRUE(SqlUtil::hasOwner());
    EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::Busy);
    // Reads answered with an earlier value do not count as unknown.
    EXPECT_EQ(SqlUtil::unknownReads(), unknown);
    // The inner bulls were not read before the lock. There is nothing to fall back on, so the read
    // gives 0 and the counter goes up by one.
    EXPECT_EQ(SqlUtil::getDBullbyName("Owner"), 0);
    EXPECT_EQ(SqlUtil::unknownReads(), unknown + 1);
    // A check that cannot read writes nothing, and says why.
    EXPECT_FALSE(SqlUtil::insertGuest("Anna", "/a.png"));
    EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::Busy);
    // Twenty more reads without a new frame between them. If each waited its full time the sum
    // would grow with their number, but the longest wait of a frame has to stay within the budget.
    for (int i = 0; i < 20; ++i)
        SqlUtil::getGlorybyName("Owner");
    EXPECT_LE(SqlUtil::longestFrameWaitMs(), SqlUtil::kFrameWaitBudgetMs);
    other.release();
    EXPECT_TRUE(SqlUtil::insertGuest("Anna", "/a.png"));
    // The first call after the lock is gone works again and clears the reason.
    EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::None);
    EXPECT_FALSE(SqlUtil::insertGuest("Anna", "/a.png"));
    // The same refusal as above by its return value, but with another reason: the name really is
    // taken, and trying again would not help.
    EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::NameTaken);
}

TEST_F(SqlUtilTest, TheStartTellsAReadOnlyFileAndADamagedOne)
{
    SqlUtil::init();
    EXPECT_TRUE(SqlUtil::isWritable());
    EXPECT_EQ(SqlUtil::damagedFileKeptAs(), "");
    {
        ASSERT_EQ(::chmod(dbPath().c_str(), 0444), 0);
        // The inner block ends this object's life before the mode is set back below. A file with
        // the immutable flag does not let its mode be changed.
        darts_test::ImmutableFlag flag(dbPath());
        if (::geteuid() == 0 && !flag.set())
            GTEST_SKIP() << "cannot make the file read-only for the superuser here";
        SqlUtil::init();
        EXPECT_FALSE(SqlUtil::isWritable());
        EXPECT_FALSE(SqlUtil::insertGuest("Anna", "/a.png"));
        // Tells the caller that waiting will not help, unlike Busy.
        EXPECT_EQ(SqlUtil::lastFailure(), SqlUtil::Failure::ReadOnly);
    }
    ASSERT_EQ(::chmod(dbPath().c_str(), 0644), 0);
    // A busy file at the start is not taken for a read-only one.
    {
        darts_test::HeldWriteLock other(dbPath());
        SqlUtil::init();
        EXPECT_TRUE(SqlUtil::isWritable());
    }
    // 4096 bytes without the header of a database. The stream is a temporary, so it is flushed and
    // closed at the end of this line, before init opens the file.
    std::ofstream(dbPath(), std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
    SqlUtil::init();
    EXPECT_EQ(SqlUtil::damagedFileKeptAs(), dbPath() + ".damaged");
    // The start judges the fresh file and not the damaged one, and clears what the read-only start
    // had found.
    EXPECT_TRUE(SqlUtil::isWritable());
}
