// File utilities over std::filesystem.
#include "engine/FileUtils.h"

#include "engine/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace engine
{
namespace
{
// Finds, reads and writes files for the program through one shared instance. Relative names are
// resolved against the search paths combined with the resolution subdirectories, and each hit is
// remembered in found_, which the methods that change either list must clear. Reads go through
// that lookup, while writing and removing take the path as given. Directories are stored with a
// trailing slash so that paths can be built by plain joining.
std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}
} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : writablePath_(withSlash(fs::temp_directory_path().string())) {}

void FileUtils::setResourceRoot(const std::string& dir)
{
    // Replaces the whole list, so paths added earlier are dropped; call this before addSearchPath.
    searchPaths_.assign(1, withSlash(dir));
    found_.clear();
}

void FileUtils::addSearchPath(const std::string& dir, bool front)
{
    std::string d = withSlash(dir);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), d);
    else
        searchPaths_.push_back(d);
    found_.clear();
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& order)
{
    resolutions_ = order;
    found_.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const
{
    if (name.empty())
        return {};
    std::error_code ec;
    if (isAbsolutePath(name))
        return fs::is_regular_file(name, ec) ? name : std::string();
    if (auto it = found_.find(name); it != found_.end())
        return it->second;
    // Directories are the outer loop: with paths /a/ and /b/ and resolutions "hd" and "", the
    // order is /a/hd/x, /a/x, /b/hd/x, /b/x.
    for (const std::string& dir : searchPaths_)
    {
        for (const std::string& res : resolutions_)
        {
            std::string candidate = dir + (res.empty() ? std::string() : withSlash(res)) + name;
            if (fs::is_regular_file(candidate, ec))
            {
                // Only hits are stored, so a name that was missing is searched again and found
                // once its file appears.
                found_[name] = candidate;
                return candidate;
            }
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const
{
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& dir) const
{
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

std::string FileUtils::getStringFromFile(const std::string& name) const
{
    std::string path = fullPathForFilename(name);
    if (path.empty())
    {
        log("FileUtils: file not found: %s", name.c_str());
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        log("FileUtils: cannot read %s", path.c_str());
        return {};
    }
    // One read of the whole file: hint tables are read on every dart below 180.
    in.seekg(0, std::ios::end);
    // A failed tellg gives -1, which the size checks below treat like an empty file.
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::string content(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size > 0 && !in.read(content.data(), size))
    {
        log("FileUtils: cannot read %s", path.c_str());
        return {};
    }
    return content;
}

// An empty result may mean a missing, unreadable or truly empty file.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const
{
    std::string s = getStringFromFile(name);
    return {s.begin(), s.end()};
}

void FileUtils::setWritablePath(const std::string& dir)
{
    writablePath_ = withSlash(dir);
    if (!createDirectory(writablePath_))
        log("FileUtils: cannot create the writable directory %s", writablePath_.c_str());
}

std::string FileUtils::defaultWritablePath()
{
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME as /x the result is
    // /x/darts/.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return withSlash(xdg) + "darts/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/darts/";
    return withSlash(fs::temp_directory_path().string()) + "darts/";
}

bool FileUtils::writeStringToFile(const std::string& content, const std::string& fullPath) const
{
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const
{
    return writeStringToFile(std::string(data.begin(), data.end()), fullPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const
{
    std::error_code ec;
    // The answer is false both on an error and when there was nothing to remove.
    return fs::remove(fullPath, ec);
}

bool FileUtils::createDirectory(const std::string& dir) const
{
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The answer comes from this check because create_directories also returns false for a
    // directory that already exists.
    return fs::is_directory(dir, ec);
}

} // namespace engine
