// Blanking secrets in the logged traffic.
#include "online/client/LogRedaction.h"

#include "net/PairText.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace
{
constexpr const char* kSession = "SessionID";
constexpr int kMaxDepth = 8;

std::string redactText(const std::string& text, int depth);

void redactValue(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator, int depth)
{
    if (value.IsObject())
    {
        auto members = value.MemberBegin();
        for (rapidjson::SizeType i = 0; i < value.MemberCount(); ++i)
        {
            auto& m = members[i];
            if (m.name == kSession && m.value.IsString())
                m.value.SetString("", allocator);
            else
                redactValue(m.value, allocator, depth);
        }
    }
    else if (value.IsArray())
    {
        for (auto& v : value.GetArray())
            redactValue(v, allocator, depth);
    }
    else if (value.IsString())
    {
        std::string inner(value.GetString(), value.GetStringLength());
        if (inner.find(kSession) != std::string::npos)
        {
            std::string cleaned = redactText(inner, depth + 1);
            value.SetString(cleaned.data(), static_cast<rapidjson::SizeType>(cleaned.size()), allocator);
        }
    }
}

std::string redactText(const std::string& text, int depth)
{
    size_t at = text.find(kSession);
    if (at == std::string::npos)
        return text;
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError() || depth > kMaxDepth)
        return text.substr(0, at + 9) + "..."; // not readable: keep nothing after the name
    redactValue(doc, doc.GetAllocator(), depth);
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    return std::string(out.GetString(), out.GetSize());
}
} // namespace

std::string LogRedaction::frame(const std::string& text)
{
    return net::blankValues(text, {"sid", "pwd", "password"});
}

std::string LogRedaction::received(const std::string& text)
{
    return redactText(text, 0);
}
