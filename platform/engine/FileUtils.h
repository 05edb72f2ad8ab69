// Files: the resource root and search order, the writable directory, existence and whole-file reads.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

class FileUtils
{
public:
    static FileUtils* getInstance();

    // Directories searched for relative names, in order (each ends with '/'); the first is the root.
    void setResourceRoot(const std::string& dir);
    void addSearchPath(const std::string& dir, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Subdirectories tried below every search path, in order; "" is the search path itself.
    void setSearchResolutionsOrder(const std::vector<std::string>& order);
    const std::vector<std::string>& getSearchResolutionsOrder() const { return resolutions_; }

    // The full path of a relative or absolute name, or "" when no such file exists.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& dir) const;
    bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

    // Whole-file reads; empty (and a log line) when the file is missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    // The directory for files the program writes; it ends with '/' and is created when set.
    std::string getWritablePath() const { return writablePath_; }
    void setWritablePath(const std::string& dir);
    // The per-user default: $XDG_DATA_HOME/darts or ~/.local/share/darts.
    static std::string defaultWritablePath();

    bool writeStringToFile(const std::string& content, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;
    bool removeFile(const std::string& fullPath) const;
    bool createDirectory(const std::string& dir) const;

private:
    FileUtils();
    std::vector<std::string> searchPaths_;
    std::vector<std::string> resolutions_{""};
    std::string writablePath_;
    mutable std::unordered_map<std::string, std::string> found_;
};

} // namespace engine
