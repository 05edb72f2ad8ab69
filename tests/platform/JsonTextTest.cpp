// The parse of outside JSON: without recursion, its nesting capped, anything deeper refused as malformed.
#include "net/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string nested(int depth, const std::string& open = "[", const std::string& close = "]",
                   const std::string& inner = "")
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}
} // namespace

// Guards the stack overflow of a recursive parse: a frame of 200,000 "[" (200 KB, well under the frame
// limit) killed the program; nested text is refused at the cap, long flat text is not.
TEST(JsonText, NestingBeyondTheCapIsMalformedAndNeverOverflowsTheStack)
{
    const int cap = net::kMaxJsonDepth;
    std::string longArray = "[";
    for (int i = 0; i < 100000; ++i)
        longArray += "0,";
    longArray += "0]";
    struct Case
    {
        const char* name;
        std::string text;
        bool read;
    };
    const Case cases[] = {
        {"arrays at the cap", nested(cap), true},
        {"objects at the cap", nested(cap, "{\"a\":", "}", "1"), true},
        {"arrays one deeper", nested(cap + 1), false},
        {"objects one deeper", nested(cap, "{\"a\":", "}", "[]"), false},
        {"200,000 unclosed", std::string(200000, '['), false},
        {"200,000 balanced", nested(200000), false},
        {"deep behind a header", "{\"MsgId\":1,\"ActionId\":1007,\"result\":" + nested(100000) + "}", false},
        {"brackets inside a text", "[\"" + std::string(200000, '[') + "\"]", true},
        {"a long flat array", longArray, true},
        {"not JSON", "not json", false},
        {"nothing", "", false},
        {"something after the value", "{} x", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        rapidjson::Document doc;
        doc.SetObject();
        EXPECT_EQ(net::parseJson(doc, c.text), c.read);
        if (!c.read)
        {
            EXPECT_TRUE(doc.IsNull()) << "a refused text leaves nothing of an earlier value";
        }
    }
    rapidjson::Document doc;
    ASSERT_TRUE(net::parseJson(doc, longArray));
    EXPECT_EQ(doc.Size(), 100001u);
}
