// The settings store and the protected store, as JSON files in the writable directory.
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace engine
{

// Keeps typed settings in memory and exchanges them with a JSON file. Readers and writers call
// load first, which reads the file once for each path and then answers from the map. Changes stay
// in memory until flush writes the whole map to a temporary file and renames it over the real one.
// UserDefault and SecureStore are two separate instances, the second with owner-only permissions.
KeyValueFile::KeyValueFile(std::string fileName, bool ownerOnly) : fileName_(std::move(fileName)), ownerOnly_(ownerOnly)
{
}

std::string KeyValueFile::filePath() const
{
    return FileUtils::getInstance()->getWritablePath() + fileName_;
}

// Drops changes that were not flushed as well; the file is not touched until the next access.
void KeyValueFile::reload()
{
    loaded_ = false;
    values_.clear();
}

void KeyValueFile::load()
{
    std::string path = filePath();
    // The path is compared too, so a change of the writable directory leads to reading the file
    // there.
    if (loaded_ && loadedFrom_ == path)
        return;
    // Set before reading, so a missing or broken file is tried once and not again at each access.
    loaded_ = true;
    loadedFrom_ = path;
    values_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    rapidjson::Document doc;
    // Iterative: a hand-edited file nested a million deep must not overflow the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject())
    {
        log("KeyValueFile: %s is not a valid settings file; using defaults", path.c_str());
        return;
    }
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it)
    {
        // Built with its length, so a key with a zero character inside is not cut short.
        std::string key(it->name.GetString(), it->name.GetStringLength());
        const auto& v = it->value;
        // The order matters: IsNumber is also true for whole numbers, so IsInt must come first. A
        // number beyond the int range, such as 3000000000, is kept as a double. Nulls, arrays and
        // objects are skipped, and the next flush leaves them out of the file.
        if (v.IsBool())
            values_[key] = v.GetBool();
        else if (v.IsInt())
            values_[key] = v.GetInt();
        else if (v.IsNumber())
            values_[key] = v.GetDouble();
        else if (v.IsString())
            values_[key] = std::string(v.GetString(), v.GetStringLength());
    }
}

bool KeyValueFile::getBoolForKey(const std::string& key, bool defaultValue)
{
    load();
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    if (auto* b = std::get_if<bool>(&it->second))
        return *b;
    // A whole number serves as a flag, 0 being false; a double or a string gives the default.
    if (auto* i = std::get_if<int>(&it->second))
        return *i != 0;
    return defaultValue;
}

int KeyValueFile::getIntegerForKey(const std::string& key, int defaultValue)
{
    load();
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    if (auto* i = std::get_if<int>(&it->second))
        return *i;
    // The fraction is cut off towards zero: 2.7 gives 2 and -2.7 gives -2.
    if (auto* d = std::get_if<double>(&it->second))
        return static_cast<int>(*d);
    return defaultValue;
}

double KeyValueFile::getDoubleForKey(const std::string& key, double defaultValue)
{
    load();
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    if (auto* d = std::get_if<double>(&it->second))
        return *d;
    // Needed for values written without a fraction: 5 in the file is stored as an int.
    if (auto* i = std::get_if<int>(&it->second))
        return *i;
    return defaultValue;
}

float KeyValueFile::getFloatForKey(const std::string& key, float defaultValue)
{
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

std::string KeyValueFile::getStringForKey(const std::string& key, const std::string& defaultValue)
{
    load();
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    if (auto* s = std::get_if<std::string>(&it->second))
        return *s;
    return defaultValue;
}

bool KeyValueFile::hasKey(const std::string& key)
{
    load();
    return values_.count(key) != 0;
}

void KeyValueFile::set(const std::string& key, Value v)
{
    // Loads before changing the map; otherwise the first later access would read the file and
    // clear the new value.
    load();
    values_[key] = std::move(v);
}

void KeyValueFile::deleteValueForKey(const std::string& key)
{
    load();
    values_.erase(key);
}

bool KeyValueFile::flush()
{
    // Without this, a flush before any access would replace the existing file with an empty
    // object.
    load();
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values_)
    {
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        std::visit(
            [&](const auto& v)
            {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>)
                    writer.Bool(v);
                else if constexpr (std::is_same_v<T, int>)
                    writer.Int(v);
                else if constexpr (std::is_same_v<T, double>)
                    writer.Double(v);
                else
                    writer.String(v.c_str(), static_cast<rapidjson::SizeType>(v.size()));
            },
            value);
    }
    writer.EndObject();
    std::string path = filePath();
    // Next to the real file, so the rename stays within one directory and readers see the old
    // contents or the new, not half of each.
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
        {
            log("KeyValueFile: cannot write %s", tmp.c_str());
            return false;
        }
        // Permissions are narrowed while the file is still empty, before the values go in.
        if (ownerOnly_)
            ::chmod(tmp.c_str(), S_IRUSR | S_IWUSR);
        out << buffer.GetString() << '\n';
        if (!out)
        {
            log("KeyValueFile: cannot write %s", tmp.c_str());
            return false;
        }
    }
    // The inner block has ended by now, so the stream is closed and its buffer written out before
    // the rename.
    if (std::rename(tmp.c_str(), path.c_str()) != 0)
    {
        log("KeyValueFile: cannot replace %s", path.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

KeyValueFile* UserDefault::getInstance()
{
    static KeyValueFile store("settings.json", false);
    return &store;
}

KeyValueFile* SecureStore::getInstance()
{
    static KeyValueFile store("secure.json", true);
    return &store;
}

} // namespace engine
