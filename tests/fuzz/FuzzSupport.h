// What the file-reader fuzz targets share: a check that stops the run, a private folder for the files they
// write, and the input as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz
{

inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// A folder of the run's own below the temporary directory, ending with '/'; removed at exit.
inline const std::string& folder()
{
    static const std::string path = []
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "darts-fuzz-XXXXXX").string();
        std::string made = ::mkdtemp(pattern.data()) ? pattern + "/" : std::string("/tmp/");
        static std::string removed;
        removed = made;
        std::atexit(
            []
            {
                std::error_code ec;
                std::filesystem::remove_all(removed, ec);
            });
        return made;
    }();
    return path;
}

inline std::string text(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace fuzz
