// The files a script names, taken from the script's folder.
#include "driver/Driver.h"

#include <filesystem>

namespace driver
{

std::string Driver::scriptFile(const std::string& path) const
{
    namespace fs = std::filesystem;
    fs::path file(path);
    if (file.is_relative() && !scriptFolder_.empty())
        file = fs::path(scriptFolder_) / file;
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    return (ec ? file : absolute).lexically_normal().string();
}

} // namespace driver
