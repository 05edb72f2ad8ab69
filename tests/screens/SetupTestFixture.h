// Shared set-up of the game setup, match and results screen tests: a fresh database with an owner and a
// stored guest, the host's board, no rules object left from an earlier test, and helpers to reach the
// screens by path.
#pragma once

#include "board/BluetoothJni.h"
#include "board/HostNatives.h"
#include "core/Context.h"
#include "core/SqlUtil.h"
#include "driver/Driver.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "games/MatchGameLogic.h"
#include "games/count_up/CountUpGameLogic.h"
#include "games/cricket/CricketGameLogic.h"
#include "games/party/BeyondTopGameLogic.h"
#include "games/zero_one/GameOneLogic.h"
#include "host/Host.h"
#include "social/ShareKit.h"
#include "support/ScreenFixture.h"
#include "support/TestEnvironment.h"
#include "ui/ListView.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace setup_test
{

inline constexpr const char* kOwner = "Anna";
inline constexpr const char* kStoredGuest = "Ben";

inline void discardRulesObjects()
{
    GameOneLogic::removeAllData();
    CricketGameLogic::removeAllData();
    CountUpGameLogic::removeAllData();
    BeyondTopGameLogic::removeAllData();
    MatchGameLogic::removeAllData();
}

// A player as the player choice makes them: "Guest" is its anonymous guest.
inline Player player(const std::string& name, bool master = false)
{
    Player p;
    p.name = name;
    p.isMaster = master;
    p.isAnonymous = !master && name == "Guest";
    return p;
}

class SetupScreenTest : public darts_test::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        host::Host::instance().reset();
        board::registerHostNatives();
        setDelegateJni(nullptr);
        social::FacebookPlugin::getInstance()->reset();
        engine::Clock::unpinSeed();
        discardRulesObjects();
        Context::mPlayerList.clear();
        SqlUtil::init();
        SqlUtil::insertMaster(kOwner, "");
        SqlUtil::insertGuest(kStoredGuest, "");
    }
    void TearDown() override
    {
        discardRulesObjects();
        Context::mPlayerList.clear();
        ScreenTest::TearDown();
        host::Host::instance().reset();
        engine::Clock::unpinSeed();
    }

    // Replaces the running scene and lets the change (and a fade) finish.
    void run(engine::Scene* scene)
    {
        director()->replaceScene(scene);
        settle();
    }
    // Lets pending scene changes and fades finish.
    void settle()
    {
        frames(1);
        while (director()->isSceneChangePending())
            frames(1);
    }
    // A fresh stack holding only this scene.
    void runAlone(engine::Scene* scene)
    {
        director()->popToRootScene();
        run(scene);
    }
    bool exists(const std::string& path) const
    {
        std::string error;
        return driver::resolvePath(engine::Director::getInstance()->getRunningScene(), path, error) != nullptr;
    }
    engine::Node* find(const std::string& path) const
    {
        std::string error;
        engine::Node* node = driver::resolvePath(engine::Director::getInstance()->getRunningScene(), path, error);
        EXPECT_NE(node, nullptr) << error;
        return node;
    }
    std::string textAt(const std::string& path) const
    {
        engine::Node* node = find(path);
        return node ? node->getDescriptionText() : "<missing>";
    }
    // One dart or the change button from the board, as the host delivers it.
    static void dart(const std::string& name)
    {
        std::string error;
        ASSERT_TRUE(host::Host::instance().sendDart(name, error)) << error;
    }
    static void change() { host::Host::instance().sendChangeButton(); }

    // The rows one query gives, each as its columns' texts ("NULL" for none).
    std::vector<std::vector<std::string>> rows(const std::string& sql) const
    {
        std::vector<std::vector<std::string>> out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((dir_.path() + "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        {
            ADD_FAILURE() << "cannot open the database";
            sqlite3_close(db);
            return out;
        }
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
        {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
            {
                const unsigned char* text = sqlite3_column_text(statement, c);
                row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            out.push_back(row);
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return out;
    }

    // The lifetime counters of every stored player, in creation order.
    std::vector<std::vector<std::string>> counters() const
    {
        return rows("SELECT Name, Type, SB, DB, Ton80, LowTon, HighTon, HT, WH, TITB, TIAB FROM GameData ORDER BY ID");
    }
    // The last two values of every points-per-dart history.
    std::vector<std::vector<std::string>> ppd() const
    {
        return rows("SELECT NameId, printf('%.2f', R19), printf('%.2f', R20) FROM PPD ORDER BY rowid");
    }
    // The lines of a results slot.
    std::vector<std::string> resultLines(int slot) const
    {
        std::vector<std::string> out;
        auto* list = dynamic_cast<engine::ui::ListView*>(find("//Player" + std::to_string(slot) + "_msg/ListView"));
        if (!list)
            return out;
        for (engine::ui::Widget* item : list->getItems())
            out.push_back(item->getDescriptionText());
        return out;
    }

    darts_test::TempWritableDir dir_;
};

} // namespace setup_test
