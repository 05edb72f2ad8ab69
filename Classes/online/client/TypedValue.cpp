// Checking typed values.
#include "online/client/TypedValue.h"

#include "core/Language.h"
#include "online/client/ParamText.h"

std::string TypedValue::refusal(std::initializer_list<const std::string*> values)
{
    for (const std::string* value : values)
    {
        // A null pointer is passed over like a value that can be sent.
        const std::optional<char> bad = value ? ParamText::uncarried(*value) : std::nullopt;
        if (!bad)
            continue;
        std::string text = Language::getStringByKey("text_not_carried");
        const size_t at = text.find("%s");
        const std::string name = ParamText::describe(*bad);
        // Without a "%s" the name is appended, or stands alone, so a refusal is never empty, which
        // callers would read as acceptance.
        if (at == std::string::npos)
            return text.empty() ? name : text + " " + name;
        return text.replace(at, 2, name);
    }
    return {};
}
