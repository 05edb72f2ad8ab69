// The key-value settings store (one file in the writable directory) and the protected store for secrets.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine
{

// A typed key-value store kept in one JSON file. Reads come from memory; flush writes the file
// (atomically, via a temporary file). A missing, truncated or corrupt file reads as empty: every key
// gives its default and the next flush rewrites the file.
class KeyValueFile
{
public:
    using Value = std::variant<bool, int, double, std::string>;

    explicit KeyValueFile(std::string fileName, bool ownerOnly);

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value) { set(key, value); }
    void setIntegerForKey(const std::string& key, int value) { set(key, value); }
    void setFloatForKey(const std::string& key, float value) { set(key, static_cast<double>(value)); }
    void setDoubleForKey(const std::string& key, double value) { set(key, value); }
    void setStringForKey(const std::string& key, const std::string& value) { set(key, value); }
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key);

    bool flush();
    // Forgets what was read, so that the next access reads the file again (a new writable directory).
    void reload();
    std::string filePath() const;

private:
    void set(const std::string& key, Value v);
    void load();

    std::string fileName_;
    bool ownerOnly_;
    bool loaded_ = false;
    std::string loadedFrom_;
    std::map<std::string, Value> values_;
};

// The settings store: "settings.json" in the writable directory.
class UserDefault
{
public:
    static KeyValueFile* getInstance();
};

// The protected store for secrets (a remembered password): a separate file readable only by its owner,
// never the settings file and never the log.
class SecureStore
{
public:
    static KeyValueFile* getInstance();
};

} // namespace engine
