// Fuzzes the property list reader (the dictionary, the frame lists): any text gives a value tree or an error,
// never both, and a tree holds only the kinds the reader knows.
#include "FuzzSupport.h"
#include "engine/Plist.h"

#include <string>

namespace
{
size_t countValues(const engine::PlistValue& value, int depth)
{
    fuzz::require(depth <= 65);
    fuzz::require(value.type != engine::PlistValue::Type::None);
    size_t count = 1;
    for (const auto& [key, child] : value.dict)
        count += countValues(child, depth + 1);
    for (const engine::PlistValue& child : value.array)
        count += countValues(child, depth + 1);
    if (value.type != engine::PlistValue::Type::Dict)
        fuzz::require(value.dict.empty());
    if (value.type != engine::PlistValue::Type::Array)
        fuzz::require(value.array.empty());
    return count;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::PlistValue value;
    std::string error;
    if (engine::parsePlist(fuzz::text(data, size), value, error))
    {
        fuzz::require(error.empty());
        fuzz::require(countValues(value, 0) >= 1);
    }
    else
        fuzz::require(!error.empty());
    return 0;
}
