// The one reader of the server's JSON: members by exact name, taken only when present and of the expected type.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

// An int must be a JSON integer within 32 bits, a number any JSON number within float range (else the
// field keeps its default), a bool true or false, a text a string (null is never a text). Every member
// taken is written to the log as "name:value", unless the reader is quiet.
class JsonReader
{
public:
    // Parses the text as outside JSON (net::parseJson: no recursion, nesting capped); `root()` is null
    // unless it is a JSON object.
    explicit JsonReader(const std::string& text, bool quiet = false);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    const rapidjson::Value* root() const { return root_; }
    bool quiet() const { return quiet_; }

    bool readInt(const rapidjson::Value& object, const char* name, int& out) const;
    bool readInt64(const rapidjson::Value& object, const char* name, int64_t& out) const;
    bool readNumber(const rapidjson::Value& object, const char* name, float& out) const;
    bool readBool(const rapidjson::Value& object, const char* name, bool& out, bool logged = true) const;
    // `logged` false keeps the value out of the log (session ids).
    bool readText(const rapidjson::Value& object, const char* name, std::string& out, bool logged = true) const;
    // A member that is an object or an array; null otherwise.
    static const rapidjson::Value* object(const rapidjson::Value& object, const char* name);
    static const rapidjson::Value* array(const rapidjson::Value& object, const char* name);
    static bool isNull(const rapidjson::Value& object, const char* name);

private:
    static const rapidjson::Value* member(const rapidjson::Value& object, const char* name);

    rapidjson::Document document_;
    const rapidjson::Value* root_ = nullptr;
    bool quiet_;
};
