// Shared test set-up: log capture, temporary writable directories, the resource root.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace darts_test
{

// Switches the log's standard error output off for the whole run (DARTS_TEST_LOG=1 keeps it) and
// points the engine at the built resources.
class QuietEnvironment : public testing::Environment
{
public:
    void SetUp() override;
};

// Captures every log line while alive.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& line) const;
    bool containsSubstring(const std::string& text) const;
    void clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::string> lines_;
};

// A fresh, empty writable directory for one test, removed afterwards; the engine's writable path and
// the settings stores point at it while it lives.
class TempWritableDir
{
public:
    TempWritableDir();
    ~TempWritableDir();
    TempWritableDir(const TempWritableDir&) = delete;
    TempWritableDir& operator=(const TempWritableDir&) = delete;

    const std::string& path() const { return path_; } // ends with '/'

private:
    std::string path_;
    std::string previous_;
};

} // namespace darts_test
