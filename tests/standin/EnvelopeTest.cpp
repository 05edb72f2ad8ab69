// The stand-in server's request reader: the control lines' percent-decoding, the envelope's pairs as sent,
// and the log's redaction.
#include "Envelope.h"
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

using wire::ActionId;

namespace standin
{

namespace
{

TEST(EnvelopeTest, PercentDecodingKeepsPlusAndRefusesBrokenEscapes)
{
    struct Case
    {
        const char* in;
        bool ok;
        std::string out;
    } cases[] = {{"a%26b", true, "a&b"}, {"%3d%3D", true, "=="}, {"+", true, "+"},
                 {"%2B", true, "+"},     {"%25", true, "%"},     {"%E6%97%A5", true, "日"},
                 {"", true, ""},         {"%", false, ""},       {"%4", false, ""},
                 {"a%zz", false, ""},    {"%%41", false, ""},    {"%00", true, std::string("\0", 1)}};
    for (const auto& k : cases)
    {
        std::string out;
        EXPECT_EQ(percentDecode(k.in, out), k.ok) << k.in;
        if (k.ok)
        {
            EXPECT_EQ(out, k.out) << k.in;
        }
    }
}

// Guards against decoding what the devices send unchanged: "%40" in a value is those three characters.
TEST(EnvelopeTest, TheEnvelopeIsSplitIntoPairsTakenAsSent)
{
    Request r = parseRequest("?d=MsgId=12&sign=&uid=7&st=st&sid=s%20id&ActionId=1005&nickName=a@x%41%=b+c&signature=");
    EXPECT_TRUE(r.fault.empty()) << r.fault;
    EXPECT_EQ(r.msgId, 12);
    EXPECT_EQ(r.actionId, ActionId::UserEdit);
    EXPECT_EQ(r.uid, 7);
    EXPECT_EQ(r.sid, "s%20id");
    ASSERT_NE(r.find("nickName"), nullptr);
    EXPECT_EQ(*r.find("nickName"), "a@x%41%=b+c");
    ASSERT_NE(r.find("signature"), nullptr);
    EXPECT_EQ(*r.find("signature"), "");
    EXPECT_EQ(r.find("HeadIcon"), nullptr);

    struct Case
    {
        const char* frame;
        const char* fault;
        bool hasMsgId;
    } faults[] = {
        {"MsgId=1&ActionId=1", "not a request envelope", false},
        {"?d=MsgId=1&ActionId=1&a=1&a=2", "\"a\" given twice", true},
        {"?d=MsgId=1&ActionId=1&broken", "a pair without \"=\"", true},
        {"?d=MsgId=1&ActionId=1&x=%G0", "", true},
        {"?d=MsgId=+1&ActionId=1", "no MsgId", false},
        {"?d=MsgId=99999999999&ActionId=1", "no MsgId", false},
        {"?d=MsgId=1&ActionId=", "no ActionId", true},
    };
    for (const auto& k : faults)
    {
        Request f = parseRequest(k.frame);
        EXPECT_EQ(f.fault, k.fault) << k.frame;
        EXPECT_EQ(f.msgId.has_value(), k.hasMsgId) << k.frame;
    }
}

TEST(EnvelopeTest, TheLogCopyBlanksPasswordsAndTheSession)
{
    struct Case
    {
        const char* frame;
        const char* logged;
    } cases[] = {
        {"?d=MsgId=0&sign=&uid=1&st=st&sid=abc&ActionId=1004&account=a&pwd=secret&lang=JP",
         "?d=MsgId=0&sign=&uid=1&st=st&sid=&ActionId=1004&account=a&pwd=&lang=JP"},
        {"?d=MsgId=0&sid=&ActionId=1012&account=a&password=p%26w", "?d=MsgId=0&sid=&ActionId=1012&account=a&password="},
        {"?d=MsgId=0&ActionId=1005&nickName=pwd%3Dx&signature=sid",
         "?d=MsgId=0&ActionId=1005&nickName=pwd%3Dx&signature=sid"},
        {"hello", "hello"},
        // Guards a password in the log: the reader decodes names, so "p%77d" is the login's "pwd", and
        // the envelope's "?d=" is no part of the first name.
        {"?d=MsgId=0&%73id=abc&ActionId=1004&account=a&p%77d=secret&lang=JP",
         "?d=MsgId=0&%73id=&ActionId=1004&account=a&p%77d=&lang=JP"},
        {"?d=sid=abc&MsgId=0&ActionId=1012&pass%77ord=secret", "?d=sid=&MsgId=0&ActionId=1012&pass%77ord="},
        {"?d=MsgId=0&ActionId=1004&p%7=secret", "?d=MsgId=0&ActionId=1004&p%7=secret"},
    };
    for (const auto& k : cases)
    {
        EXPECT_EQ(redactFrame(k.frame), k.logged);
        // Whatever the reader takes as a secret is blanked in the log copy.
        Request r = parseRequest(k.frame);
        for (const char* secret : {"pwd", "password", "sid"})
        {
            if (const std::string* value = r.find(secret); value && !value->empty())
            {
                EXPECT_EQ(redactFrame(k.frame).find(*value), std::string::npos) << k.frame;
            }
        }
    }
}

} // namespace

} // namespace standin
