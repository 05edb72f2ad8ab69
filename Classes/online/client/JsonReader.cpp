// The type-strict JSON reader of the records.
#include "online/client/JsonReader.h"

#include "engine/Log.h"
#include "net/JsonText.h"
#include "online/client/LogRedaction.h"

#include <cfloat>
#include <cinttypes>
#include <cmath>

// Parses a JSON text once, at construction, and then hands out its members by name and type. When
// the text is not an object, root_ stays null, so callers have to check root before reading from
// it. The read methods find the value through member, check its type and only then write to out,
// so a false result leaves the caller's value as it was. Pointers handed out from the document
// last no longer than the reader.
JsonReader::JsonReader(const std::string& text, bool quiet) : quiet_(quiet)
{
    if (net::parseJson(document_, text) && document_.IsObject())
        root_ = &document_;
}

// The type check comes first because FindMember may only be called on an object; absent members
// give null as well.
const rapidjson::Value* JsonReader::member(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
        return nullptr;
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// Both 7.0 and 3000000000 are refused here; the second fits readInt64.
bool JsonReader::readInt(const rapidjson::Value& object, const char* name, int& out) const
{
    const rapidjson::Value* v = member(object, name);
    if (!v || !v->IsInt())
        return false;
    out = v->GetInt();
    if (!quiet_)
        engine::log("%s:%d", name, out);
    return true;
}

bool JsonReader::readInt64(const rapidjson::Value& object, const char* name, int64_t& out) const
{
    const rapidjson::Value* v = member(object, name);
    if (!v || !v->IsInt64())
        return false;
    out = v->GetInt64();
    if (!quiet_)
        engine::log("%s:%" PRId64, name, out);
    return true;
}

// Whole numbers are accepted too, so 42 arrives as 42.0.
bool JsonReader::readNumber(const rapidjson::Value& object, const char* name, float& out) const
{
    const rapidjson::Value* v = member(object, name);
    if (!v || !v->IsNumber())
        return false;
    double d = v->GetDouble();
    // Narrowing a value beyond float range would give infinity, which no statistic can be.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
        return false;
    out = static_cast<float>(d);
    if (!quiet_)
        engine::log("%s:%f", name, out);
    return true;
}

bool JsonReader::readBool(const rapidjson::Value& object, const char* name, bool& out, bool logged) const
{
    const rapidjson::Value* v = member(object, name);
    if (!v || !v->IsBool())
        return false;
    out = v->GetBool();
    if (!quiet_ && logged)
        engine::log("%s:%d", name, out ? 1 : 0);
    return true;
}

bool JsonReader::readText(const rapidjson::Value& object, const char* name, std::string& out, bool logged) const
{
    const rapidjson::Value* v = member(object, name);
    if (!v || !v->IsString())
        return false;
    // Passing the length keeps a text that contains a zero character from being cut short there.
    out.assign(v->GetString(), v->GetStringLength());
    // A text may itself carry a profile as JSON (a member change, a search answer): its session id stays out.
    if (!quiet_ && logged)
        engine::log("%s:%s", name, LogRedaction::received(out).c_str());
    return true;
}

const rapidjson::Value* JsonReader::object(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* v = member(object, name);
    return v && v->IsObject() ? v : nullptr;
}

const rapidjson::Value* JsonReader::array(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* v = member(object, name);
    return v && v->IsArray() ? v : nullptr;
}

// True only for a member that is present with the value null; a missing member gives false.
bool JsonReader::isNull(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* v = member(object, name);
    return v && v->IsNull();
}
