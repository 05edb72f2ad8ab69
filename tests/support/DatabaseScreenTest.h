// Screen tests against the real database file: a scratch writable folder with a fresh database, the host
// with its natives registered, and the rows a query gives.
#pragma once

#include "board/ImagePicker.h"
#include "core/SqlUtil.h"
#include "support/HostScreenTest.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace darts_test
{

class DatabaseScreenTest : public HostScreenTest
{
protected:
    void SetUp() override
    {
        HostScreenTest::SetUp();
        SqlUtil::init();
    }
    void TearDown() override
    {
        ImagePicker::destoryInstance();
        HostScreenTest::TearDown();
    }

    std::string databaseFile() const { return dir_->path() + "save.db"; }
    // Each row of a query as its columns joined by '|' (a NULL as the empty text).
    std::vector<std::string> rows(const std::string& sql) const
    {
        std::vector<std::string> out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(databaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
            {
                while (sqlite3_step(stmt) == SQLITE_ROW)
                {
                    std::string row;
                    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    {
                        const unsigned char* text = sqlite3_column_text(stmt, i);
                        row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
                    }
                    out.push_back(row);
                }
            }
            else
                ADD_FAILURE() << sqlite3_errmsg(db);
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return out;
    }
};

} // namespace darts_test
