// What can happen to the database file behind the program's back, for the tests of the local database and
// of the screens that write it: another connection holding the write lock, a read-only file, a failure
// injected into the middle of a write.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace darts_test
{

// Another connection that holds the file's exclusive lock from construction until it lets go: at once
// (`release`), after a delay on a thread of its own (`releaseAfter`), or at the latest when it is destroyed.
class HeldWriteLock
{
public:
    explicit HeldWriteLock(const std::string& path)
    {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK ||
            sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot take the lock: " << sqlite3_errmsg(db_);
    }
    ~HeldWriteLock()
    {
        if (releaser_.joinable())
            releaser_.join();
        release();
    }
    HeldWriteLock(const HeldWriteLock&) = delete;
    HeldWriteLock& operator=(const HeldWriteLock&) = delete;

    void releaseAfter(std::chrono::milliseconds delay)
    {
        releaser_ = std::thread(
            [this, delay]
            {
                std::this_thread::sleep_for(delay);
                release();
            });
    }
    void release()
    {
        if (!db_)
            return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    std::thread releaser_;
};

// Runs one statement on a connection of the test's own (a trigger that makes a later write fail, say).
inline void runOnFile(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    char* error = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << (error ? error : sqlite3_errmsg(db)) << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

// Sets the file's immutable flag while alive (the superuser ignores permission bits).
class ImmutableFlag
{
public:
    explicit ImmutableFlag(std::string path) : path_(std::move(path))
    {
        if (::geteuid() == 0)
            set_ = change(true);
    }
    ~ImmutableFlag()
    {
        if (set_)
            change(false);
    }
    ImmutableFlag(const ImmutableFlag&) = delete;
    ImmutableFlag& operator=(const ImmutableFlag&) = delete;
    bool set() const { return set_; }

private:
    bool change(bool on)
    {
        int fd = ::open(path_.c_str(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok)
        {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    std::string path_;
    bool set_ = false;
};

// SQLite's own page limit on every connection the program opens while alive: the file cannot grow, as on a
// full disk. A write that needs no new page still fits.
class PageLimit
{
public:
    PageLimit() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&limit)); }
    ~PageLimit() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&limit)); }
    PageLimit(const PageLimit&) = delete;
    PageLimit& operator=(const PageLimit&) = delete;

private:
    // A limit below the file's size stops at its size.
    static int limit(sqlite3* db, char**, const void*)
    {
        sqlite3_exec(db, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
        return SQLITE_OK;
    }
};

// Makes every change of a player row need room in the file (a large row beside it), so that a page limit
// fails the game's writes.
inline void makeWritesGrow(const std::string& path)
{
    runOnFile(path, "CREATE TABLE IF NOT EXISTS Filler(Data BLOB); CREATE TRIGGER IF NOT EXISTS grow AFTER UPDATE ON "
                    "GameData BEGIN INSERT INTO Filler VALUES(zeroblob(20000)); END");
}

} // namespace darts_test
