// Blanking secrets in the logged traffic.
#include "online/client/LogRedaction.h"

#include "net/JsonText.h"
#include "net/PairText.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace
{
// JSON carried as text inside JSON (a member change, a search answer), and so on: read this many levels.
constexpr int kMaxLevels = 8;

// The member names whose values are secrets, compared without regard to case.
constexpr std::string_view kSecretMembers[] = {"sessionid", "sid", "password", "pwd", "passwd"};
// In text that is no JSON, nothing after these is shown ("sid" is too common a part of a word).
constexpr std::string_view kSecretWords[] = {"sessionid", "password", "passwd", "pwd"};

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isSecretName(const rapidjson::Value& name)
{
    const std::string lower = lowered(std::string_view(name.GetString(), name.GetStringLength()));
    return std::find(std::begin(kSecretMembers), std::end(kSecretMembers), lower) != std::end(kSecretMembers);
}

// Whether text that cannot be read was meant as a JSON object or array: its first character after a
// byte order mark and blanks opens one.
bool meantAsJson(const std::string& text)
{
    const size_t start = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    size_t first = text.find_first_not_of(" \t\r\n", start);
    return first != std::string::npos && (text[first] == '{' || text[first] == '[');
}

std::string unreadable(size_t size)
{
    return "(" + std::to_string(size) + " bytes, not readable as JSON)";
}

std::string cutAtSecretWord(const std::string& text)
{
    const std::string lower = lowered(text);
    size_t end = std::string::npos;
    for (std::string_view word : kSecretWords)
    {
        size_t at = lower.find(word);
        if (at != std::string::npos)
            end = std::min(end, at + word.size());
    }
    return end == std::string::npos ? text : text.substr(0, end) + "...";
}

std::string redactText(const std::string& text, int level);

// Blanks the secrets below `value`; true when anything changed. The parse caps the depth, so the
// recursion is bounded (by the cap, times the levels of JSON carried as text).
bool redactValue(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator, int level)
{
    bool changed = false;
    if (value.IsObject())
    {
        for (auto& m : value.GetObject())
        {
            if (isSecretName(m.name))
            {
                // Whatever its type: a secret's value is never shown.
                m.value.SetString("", allocator);
                changed = true;
            }
            else
                changed = redactValue(m.value, allocator, level) || changed;
        }
    }
    else if (value.IsArray())
    {
        for (auto& v : value.GetArray())
            changed = redactValue(v, allocator, level) || changed;
    }
    else if (value.IsString())
    {
        std::string inner(value.GetString(), value.GetStringLength());
        std::string cleaned = redactText(inner, level + 1);
        if (cleaned != inner)
        {
            value.SetString(cleaned.data(), static_cast<rapidjson::SizeType>(cleaned.size()), allocator);
            changed = true;
        }
    }
    return changed;
}

// Whatever the reader can read is redacted by its names; what it cannot is shown only when it was not
// meant as JSON, and then nothing after a secret's name.
std::string redactText(const std::string& text, int level)
{
    rapidjson::Document doc;
    if (level > kMaxLevels || !net::parseJson(doc, text))
        return meantAsJson(text) ? unreadable(text.size()) : cutAtSecretWord(text);
    if (!redactValue(doc, doc.GetAllocator(), level))
        return text;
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
