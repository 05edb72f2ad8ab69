// The property list reader on what a hand-edited file may hold beyond the usual: keys given twice.
#include "engine/Plist.h"

#include <gtest/gtest.h>

#include <string>

using engine::PlistValue;

// Found by fuzzing: the second value of a key was read into the first, so a dict given again as an integer
// kept its entries beside the number.
TEST(Plist, AKeyGivenAgainReplacesTheEarlierValueWholly)
{
    const struct
    {
        const char* first;
        const char* second;
        PlistValue::Type type;
    } cases[] = {
        {"<dict><key>x</key><integer>1</integer></dict>", "<integer>7</integer>", PlistValue::Type::Integer},
        {"<array><string>a</string></array>", "<string>b</string>", PlistValue::Type::String},
        {"<string>a</string>", "<dict/>", PlistValue::Type::Dict},
        {"<dict><key>x</key><true/></dict>", "<dict><key>y</key><false/></dict>", PlistValue::Type::Dict},
    };
    for (const auto& c : cases)
    {
        const std::string text =
            std::string("<plist><dict><key>k</key>") + c.first + "<key>k</key>" + c.second + "</dict></plist>";
        PlistValue value;
        std::string error;
        ASSERT_TRUE(engine::parsePlist(text, value, error)) << error;
        const PlistValue* k = value.find("k");
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->type, c.type) << text;
        EXPECT_TRUE(k->array.empty()) << text;
        EXPECT_EQ(k->find("x"), nullptr) << text;
        EXPECT_EQ(k->integer, c.type == PlistValue::Type::Integer ? 7 : 0) << text;
        EXPECT_EQ(k->string, c.type == PlistValue::Type::String ? "b" : "") << text;
    }
}
