// The requests' exact parameter texts, with hostile values arriving intact, and the log's blanking of secrets.
#include "Envelope.h"
#include "core/Language.h"
#include "engine/Clock.h"
#include "online/client/AddFriendProtocol.h"
#include "online/client/AddGuestProtocol.h"
#include "online/client/AddWebRTCProtocol.h"
#include "online/client/EditSNSProtocol.h"
#include "online/client/EnterRoomProtocol.h"
#include "online/client/ExitGameProtocol.h"
#include "online/client/ExitRoomProtocol.h"
#include "online/client/GetFriendsProtocol.h"
#include "online/client/GetSNSProtocol.h"
#include "online/client/GetUserDataProtocol.h"
#include "online/client/HearbeatProtocol.h"
#include "online/client/InviteBattleAgree.h"
#include "online/client/InviteBattleProtocol.h"
#include "online/client/LogRedaction.h"
#include "online/client/LoginProtocol.h"
#include "online/client/ParamText.h"
#include "online/client/RegisterProtocol.h"
#include "online/client/SearchFilterProtocol.h"
#include "online/client/SearchVexloIdProtocol.h"
#include "online/client/SendGameActionProtocol.h"
#include "online/client/SendScoreProtocol.h"
#include "online/client/UserEditProtocol.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One row of the request table. The row holds a factory instead of a finished request because the
// vector is filled from an initializer list, which copies its elements, and a unique_ptr member
// would make the row impossible to copy.
struct RequestCase
{
    // Goes to SCOPED_TRACE, so a failure inside the shared loop names its row.
    const char* what;
    std::function<std::unique_ptr<BaseProtocol>()> make;
    // An owned string, since the login row joins its text at run time from the current language.
    std::string text;
};

// Builds a T with its defaults, lets fill change it and returns it as the base type the table
// works with. Callers have to name T, as it cannot be deduced from a lambda.
template <class T>
std::unique_ptr<BaseProtocol> made(std::function<void(T&)> fill = {})
{
    auto r = std::make_unique<T>();
    // Rows that test the defaults pass no fill, and calling an empty std::function would throw
    // std::bad_function_call.
    if (fill)
        fill(*r);
    return r;
}

// The request as the stand-in server reads it: every pair decoded, a repeated name a fault.
standin::Request asServerReadsIt(const std::string& params)
{
    // The fixed head completes the frame in front of the parameters. It already holds uid and sid,
    // so a value that managed to add its own "&uid=9" pair would show up as a repeated name.
    return standin::parseRequest("?d=MsgId=0&sign=&uid=0&st=st&sid=&" + params);
}
} // namespace

TEST(OnlineRequests, EveryRequestRendersItsExactText)
{
    // Read from the running program and not written out, so the login row holds under whatever
    // language the test environment has set.
    const std::string lang = Language::getCountry();
    const std::vector<RequestCase> cases = {
        {"heartbeat", [] { return made<HearbeatProtocol>(); }, "ActionId=1"},
        {"registration defaults", [] { return made<RegisterProtocol>(); },
         "ActionId=1003&mail=&password=&name=&vexleId=&HeadIcon=def.jpg"},
        {"registration",
         []
         {
             return made<RegisterProtocol>(
                 [](RegisterProtocol& r)
                 {
                     // The same setters feed different names in the text: registration sends the
                     // account as mail and the password as password, login sends account and pwd,
                     // and the guest account sends account and password. A name copied from one
                     // request to another would break that row.
                     r.setAccount("a@b.jp");
                     r.setPwd("pw");
                     r.setNickName("Ann");
                     r.setVexleID("ann1");
                     r.setHeadIcon("u1.jpg");
                 });
         },
         "ActionId=1003&mail=a@b.jp&password=pw&name=Ann&vexleId=ann1&HeadIcon=u1.jpg"},
        {"login",
         []
         {
             return made<LoginProtocol>(
                 [](LoginProtocol& r)
                 {
                     r.setAccount("a@b.jp");
                     r.setPwd("pw");
                 });
         },
         "ActionId=1004&account=a@b.jp&pwd=pw&lang=" + lang},
        {"profile edit without picture",
         []
         {
             return made<UserEditProtocol>(
                 [](UserEditProtocol& r)
                 {
                     // With no picture set, the HeadIcon pair is left out altogether, unlike in
                     // registration, which falls back to def.jpg.
                     r.setNickName("Ann");
                     r.setSign("hi");
                 });
         },
         "ActionId=1005&nickName=Ann&signature=hi"},
        {"profile edit with picture",
         []
         {
             return made<UserEditProtocol>(
                 [](UserEditProtocol& r)
                 {
                     r.setNickName("Ann");
                     // Set between the name and the signature, yet HeadIcon is expected last: the
                     // order of the pairs belongs to the request and does not follow the order of
                     // the setter calls.
                     r.setImagePath("p.jpg");
                     r.setSign("hi");
                 });
         },
         "ActionId=1005&nickName=Ann&signature=hi&HeadIcon=p.jpg"},
        {"ranking", [] { return made<SearchFilterProtocol>([](SearchFilterProtocol& r) { r.setFilter("PPD"); }); },
         "ActionId=1006&s=PPD"},
        {"friends", [] { return made<GetFriendsProtocol>(); }, "ActionId=1007"},
        {"search", [] { return made<SearchVexloIdProtocol>([](SearchVexloIdProtocol& r) { r.setVexloId("x9"); }); },
         "ActionId=1008&vexloid=x9"},
        {"delete friend",
         []
         {
             // Built by hand because made() passes no constructor arguments.
             auto r = std::make_unique<AddFriendProtocol>(1);
             // A negative id has to keep its sign in the text.
             r->setUserID(-4);
             return std::unique_ptr<BaseProtocol>(std::move(r));
         },
         "ActionId=1009&userId=-4&action=1"},
        {"social id type 0", [] { return made<EditSNSProtocol>([](EditSNSProtocol& r) { r.facebook = "fb"; }); },
         "ActionId=1010&Fb=fb"},
        {"social id type 2",
         []
         {
             return made<EditSNSProtocol>(
                 [](EditSNSProtocol& r)
                 {
                     // All four ids are filled, but type picks the single one that goes out: 0
                     // sends Fb, 1 Line, 2 Ig and 3 Whats. Here that leaves Ig=ig, and the other
                     // three must not appear.
                     r.type = 2;
                     r.facebook = "fb";
                     r.instagram = "ig";
                     r.line = "ln";
                     r.whatsApp = "wa";
                 });
         },
         "ActionId=1010&Ig=ig"},
        {"social id type 1",
         []
         {
             return made<EditSNSProtocol>(
                 [](EditSNSProtocol& r)
                 {
                     r.type = 1;
                     r.line = "ln";
                 });
         },
         "ActionId=1010&Line=ln"},
        {"social id type 3",
         []
         {
             return made<EditSNSProtocol>(
                 [](EditSNSProtocol& r)
                 {
                     r.type = 3;
                     r.whatsApp = "wa";
                 });
         },
         "ActionId=1010&Whats=wa"},
        {"social id other type",
         []
         {
             return made<EditSNSProtocol>(
                 [](EditSNSProtocol& r)
                 {
                     // A type outside 0 to 3 selects no id, so the text ends after the action even
                     // though facebook is filled.
                     r.type = 4;
                     r.facebook = "fb";
                 });
         },
         "ActionId=1010"},
        {"social ids of a user", [] { return made<GetSNSProtocol>([](GetSNSProtocol& r) { r.setUserId(12); }); },
         "ActionId=1011&userId=12"},
        {"guest account",
         []
         {
             return made<AddGuestProtocol>(
                 [](AddGuestProtocol& r)
                 {
                     r.setAccount("g@x");
                     r.setPwd("p");
                 });
         },
         "ActionId=1012&account=g@x&password=p"},
        {"user data, none", [] { return made<GetUserDataProtocol>(); }, "ActionId=1013"},
        {"user data, one", [] { return made<GetUserDataProtocol>([](GetUserDataProtocol& r) { r.userIds = {7}; }); },
         "ActionId=1013&userIds=[7]"},
        {"user data, three",
         [] {
             // The ids are joined by commas without blanks inside one pair of brackets. An empty
             // list drops the whole pair, as the row without ids shows, and does not send
             // "userIds=[]".
             return made<GetUserDataProtocol>([](GetUserDataProtocol& r) { r.userIds = {12, 34, 56}; });
         },
         "ActionId=1013&userIds=[12,34,56]"},
        {"enter room", [] { return made<EnterRoomProtocol>([](EnterRoomProtocol& r) { r.setGameMode(2); }); },
         "ActionId=2001&gameMode=2"},
        {"invitation",
         []
         {
             return made<InviteBattleProtocol>(
                 [](InviteBattleProtocol& r)
                 {
                     r.setUserID(5);
                     r.setGameMode(1);
                     r.setGameType(5);
                     // This call also settles who begins: false gives masterFirst=true, which no
                     // other setter in this row asks for. In the defaults row, where setRandom is
                     // never called, masterFirst stays false.
                     r.setRandom(false);
                     r.setReMatch(true);
                 });
         },
         "ActionId=2003&userId=5&gameMode=1&gameType=5&masterFirst=true&isRandom=false&isMatch=true"},
        {"invitation defaults", [] { return made<InviteBattleProtocol>(); },
         "ActionId=2003&userId=0&gameMode=0&gameType=0&masterFirst=false&isRandom=false&isMatch=false"},
        {"answer",
         []
         {
             return made<InviteBattleAgree>(
                 [](InviteBattleAgree& r)
                 {
                     r.setUserID(5);
                     r.setGameMode(2);
                     r.setAgree(true);
                     r.setGameType(4);
                     // The answer takes masterFirst from its own setter, independently of
                     // isRandom, whereas the invitation derives it in setRandom. isMatch is not
                     // set here and goes out as false.
                     r.setMasterFirst(true);
                     r.setRandom(true);
                 });
         },
         "ActionId=2005&userId=5&gameMode=2&agree=true&gameType=4&masterFirst=true&isRandom=true&isMatch=false"},
        {"leave room", [] { return made<ExitRoomProtocol>([](ExitRoomProtocol& r) { r.setGameMode(1); }); },
         "ActionId=2006&gameMode=1"},
        {"video room",
         []
         {
             return made<AddWebRTCProtocol>(
                 [](AddWebRTCProtocol& r)
                 {
                     r.setToUserID(9);
                     r.setSuccess(true);
                 });
         },
         "ActionId=3002&toUserId=9&success=true"},
        {"dart, tag never sent",
         []
         {
             return made<SendGameActionProtocol>(
                 [](SendGameActionProtocol& r)
                 {
                     r.setToUserID(9);
                     r.setGameAction(2);
                     r.setArea(3);
                     r.setValue(20);
                     r.setTag("123456");
                 });
         },
         "ActionId=3003&toUserId=9&gameAction=2&area=3&value=20"},
        {"leave match", [] { return made<ExitGameProtocol>(); }, "ActionId=3005"},
        {"score defaults", [] { return made<SendScoreProtocol>(); },
         "ActionId=3006&gameMode=0&gameType=0&ppr=&ppd=&mpr=&mpd=&HighTon=0&LowTon=0&Ton80=0&DB=0&SB=0&HT=0&WH=0&"
         "TITB=0&TIAB=0&CCountUp=0&CountUp=0&local=1"},
        {"score for a user",
         []
         {
             return made<SendScoreProtocol>(
                 [](SendScoreProtocol& r)
                 {
                     // Setting a user id changes the action from 3006 to 3008 and puts a userId
                     // pair in front of the mode. The defaults row has neither.
                     r.userId = 7;
                     r.gameMode = 1;
                     r.gameType = 5;
                     r.mpr = "2.5";
                     // The rates are texts and are passed on as they stand, so even "-nan" is sent
                     // unchanged. Unset ones go out as empty values, not as 0.
                     r.mpd = "-nan";
                     r.Ton80 = 1;
                     r.CountUp = 812;
                     r.local = 2;
                 });
         },
         "ActionId=3008&userId=7&gameMode=1&gameType=5&ppr=&ppd=&mpr=2.5&mpd=-nan&HighTon=0&LowTon=0&Ton80=1&DB=0&"
         "SB=0&HT=0&WH=0&TITB=0&TIAB=0&CCountUp=0&CountUp=812&local=2"},
    };
    for (const RequestCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto request = c.make();
        EXPECT_EQ(request->toParamString(), c.text);
        // A second rendering of the same object would differ if toParamString consumed, appended
        // to or redrew any of its state.
        EXPECT_EQ(request->toParamString(), c.text) << "rendering changes nothing";
    }
    // The number writer behind no particular row is checked directly with a negative value, since
    // the id lists above hold positive ids.
    EXPECT_EQ(GetUserDataProtocol().Convert(-12), "-12");
}

// Guards against escaping values the server reads unchanged (an "@" sent as "%40" refused every e-mail
// login) and against a value that could add or split a pair.
TEST(OnlineRequests, TextValuesGoOutByteForByteAndOnesTheTextCannotCarryAreNotSent)
{
    // Each value would suffer from some kind of rewriting: "%40" must not become "@", "+" must not
    // become a blank, outer and double blanks must not be trimmed, and "=" inside a value must not
    // end it. The escaped bytes are UTF-8 text, and the empty string must still yield its pair.
    const std::vector<std::string> carried = {
        "ann@x", "x=y", "100%", "%40", "a+b", "#frag", " two  blanks ", "\xe6\x97\xa5\xe6\x9c\xac", "", "==%%",
    };
    for (const std::string& value : carried)
    {
        SCOPED_TRACE(value);
        UserEditProtocol edit;
        edit.setNickName(value);
        // The added "?" makes the two values differ, so swapped pairs would be noticed, and it
        // tests a character that also opens the frame.
        edit.setSign(value + "?");
        const std::string text = edit.toParamString();
        EXPECT_EQ(text, "ActionId=1005&nickName=" + value + "&signature=" + value + "?");
        // Reading the text back shows that it can still be split into the right pairs, which
        // comparing strings alone does not.
        standin::Request read = asServerReadsIt(text);
        EXPECT_EQ(read.fault, "") << text;
        EXPECT_EQ(read.values["nickName"], value);
        EXPECT_EQ(read.values["signature"], value + "?");
    }

    struct Refused
    {
        std::string value;
        // The wording describe() gives for the offending character, reused below to check the log
        // line.
        const char* named;
    };
    // "&" would begin a new pair, and the rest are control characters from U+0000 up to U+007F.
    // The NUL row passes its length of 4 because a std::string built from a plain literal would
    // stop before the NUL and test nothing.
    const Refused refused[] = {
        {"a&uid=9", "\"&\""},
        {"&", "\"&\""},
        {"line\nbreak", "the control character U+000A"},
        {"tab\t", "the control character U+0009"},
        {std::string("nul\0", 4), "the control character U+0000"},
        {"del\x7f", "the control character U+007F"},
    };
    for (const Refused& r : refused)
    {
        SCOPED_TRACE(r.named);
        // ASSERT and not EXPECT, because the next line dereferences the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(ParamText::uncarried(r.value).has_value());
        EXPECT_EQ(ParamText::describe(*ParamText::uncarried(r.value)), r.named);
        // Has to exist before the request is rendered, since that is when the refusal is logged.
        darts_test::LogCapture log;
        LoginProtocol login;
        login.setAccount("ann@x");
        // The bad character follows a known word, so a log line quoting even the harmless
        // beginning of the password is caught by the search for "secret" below.
        login.setPwd("secret" + r.value);
        // One bad value stops the whole request: the account is fine here, yet no shortened text
        // with just the account may come back.
        EXPECT_EQ(login.toParamString(), "") << "an empty parameter text is never sent";
        EXPECT_TRUE(log.containsSubstring(std::string("Request 1004 not sent: the value of \"pwd\" holds ") + r.named));
        EXPECT_FALSE(log.containsSubstring("secret")) << "the refused value stays out of the log";
    }
    // The counterpart to the refusals: marks that look special but are carried. The last two bytes
    // are one UTF-8 letter; where char is signed they are negative, so a plain "less than 0x20"
    // test would take them for control characters.
    EXPECT_FALSE(ParamText::uncarried("ann@x 100% #=?+\xc3\xbc").has_value());
}

TEST(OnlineRequests, SetRandomDrawsFromItsOwnGenerator)
{
    InviteBattleProtocol fixed;
    // Without a draw the outcome is fixed, so a single request is enough to check it.
    fixed.setRandom(false);
    EXPECT_NE(fixed.toParamString().find("masterFirst=true&isRandom=false"), std::string::npos);

    // The process-wide generator is neither reseeded nor advanced by the draw.
    engine::Clock::seed(1234);
    // The second number that seed 1234 produces. It is worked out in advance so that it can be
    // compared after the draws.
    const int expected = []
    {
        engine::Clock::seed(1234);
        engine::Clock::random();
        return engine::Clock::random();
    }();
    // Starts the same sequence again and takes its first number. The 64 draws then happen between
    // the first and the second number, where reseeding or advancing the shared generator would
    // change what comes next.
    engine::Clock::seed(1234);
    engine::Clock::random();
    int first = 0, second = 0;
    // Enough draws to make a chance failure negligible: with even odds, 64 equal results in a row
    // have a probability of 2 in 2 to the power of 64.
    for (int i = 0; i < 64; ++i)
    {
        InviteBattleProtocol drawn;
        drawn.setRandom(true);
        // Rendered once and searched twice, so both checks look at the same draw.
        const std::string text = drawn.toParamString();
        EXPECT_NE(text.find("&isRandom=true"), std::string::npos);
        (text.find("masterFirst=true") != std::string::npos ? first : second)++;
    }
    // Still the second number of the sequence, so the draws took nothing from the shared
    // generator.
    EXPECT_EQ(engine::Clock::random(), expected);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
}

TEST(OnlineRequests, TheLogBlanksPasswordsAndSessionIds)
{
    struct Case
    {
        std::string text;
        std::string shown;
    };
    // Sent frames are plain pairs, and blanking keeps the name and its "=" but drops the value up
    // to the next "&" or the end of the text. "p%26w" therefore disappears whole, and so does a
    // password in the last pair. A bare "sid" without "=" has no value and stays.
    const Case frames[] = {
        {"?d=MsgId=0&sign=&uid=7&st=st&sid=S3cr&ActionId=1004&account=a&pwd=p%26w&lang=JP",
         "?d=MsgId=0&sign=&uid=7&st=st&sid=&ActionId=1004&account=a&pwd=&lang=JP"},
        {"?d=MsgId=1&sign=&uid=0&st=st&sid=&ActionId=1012&account=g&password=pw",
         "?d=MsgId=1&sign=&uid=0&st=st&sid=&ActionId=1012&account=g&password="},
        {"sid", "sid"},
        {"", ""},
    };
    for (const Case& c : frames)
        EXPECT_EQ(LogRedaction::frame(c.text), c.shown);

    const Case received[] = {
        {R"({"ActionId":1004,"SessionID":"S3cr","UserID":7})", R"({"ActionId":1004,"SessionID":"","UserID":7})"},
        {R"({"ActionId":1008,"result":"{\"NickName\":\"A\",\"SessionID\":\"S3cr\"}"})",
         R"({"ActionId":1008,"result":"{\"NickName\":\"A\",\"SessionID\":\"\"}"})"},
        {R"({"ActionId":3004, "value" : 3})", R"({"ActionId":3004, "value" : 3})"},
        {R"(not json "SessionID":"S3cr")", R"(not json "SessionID...)"},
        // Guards a session id in the log: the reader decodes escaped names, so the redaction goes by the
        // parsed name, whatever its spelling or case, and blanks the value whatever its type.
        {R"({"ActionId":1004,"Session\u0049D":"S3cr","UserID":7})", R"({"ActionId":1004,"SessionID":"","UserID":7})"},
        {R"({"\u0053ession\u0049\u0044":"S3cr"})", R"({"SessionID":""})"},
        {R"({"sessionid":"S3cr","sid":["S3cr"]})", R"({"sessionid":"","sid":""})"},
        {R"({"ActionId":1008,"result":"{\"Session\\u0049D\":\"S3cr\"}"})",
         R"({"ActionId":1008,"result":"{\"SessionID\":\"\"}"})"},
        {R"({"list":[{"a":[{"p\u0077d":"S3cr","Pass\u0077ord":"S3cr"}]}]})",
         R"({"list":[{"a":[{"pwd":"","Password":""}]}]})"},
        {"\xEF\xBB\xBF"
         R"({"Session\u0049D":"S3cr"})",
         R"({"SessionID":""})"},
        // Text meant as JSON that cannot be read is shown without its content.
        {R"({"Session\u0049D":"S3cr")", "(24 bytes, not readable as JSON)"},
        {R"({"ActionId":2007,"battleUser":"{\"Session\\u0049D\":\"S3cr\""})",
         R"j({"ActionId":2007,"battleUser":"(24 bytes, not readable as JSON)"})j"},
    };
    for (const Case& c : received)
    {
        EXPECT_EQ(LogRedaction::received(c.text), c.shown);
        // Holds even if an expected text in the table were edited wrongly and contained the secret
        // itself.
        EXPECT_EQ(LogRedaction::received(c.text).find("S3cr"), std::string::npos);
    }
}

// Guards the stack overflow of the redaction's recursive parse and walk: text nested 200,000 deep, whole or
// carried as text inside an answer, is shown without its content; JSON carried as text nine levels down
// is no longer read and not shown either.
TEST(OnlineRequests, TheLogShowsDeeplyNestedTextWithoutItsContent)
{
    // Each "[" opens one more array, so a parser that calls itself per level would need 200,000
    // nested calls.
    const std::string deep(200000, '[');
    // 200,000 brackets plus the 18 bytes of the name, colon and value.
    EXPECT_EQ(LogRedaction::received(deep + R"("SessionID":"S3cr")"), "(200018 bytes, not readable as JSON)");
    // With every bracket closed this is well-formed JSON, so the refusal here comes from its depth
    // and not from a syntax error.
    std::string balanced = deep + std::string(200000, ']');
    EXPECT_EQ(LogRedaction::received(balanced), "(400000 bytes, not readable as JSON)");
    // The outer object is readable and stays, with just the nested value replaced by the note. The
    // expected text uses the delimiter j because it contains a closing parenthesis followed by a
    // quote, which would end a plain raw literal early.
    EXPECT_EQ(LogRedaction::received(R"({"MsgId":1,"result":")" + deep + R"("})"),
              R"j({"MsgId":1,"result":"(200000 bytes, not readable as JSON)"})j");

    // Each level carries the next as a JSON text.
    auto quoted = [](const std::string& text)
    {
        std::string out = "\"";
        for (char c : text)
        {
            // Escaping these two is enough to form a valid JSON string here, as the texts passed
            // in hold no control characters.
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        return out + "\"";
    };
    std::string levels = R"({"SessionID":"S3cr"})";
    // Twelve wraps go past the nine levels named above. Each wrap escapes the earlier escapes
    // again, so an innermost quote ends up behind 4095 backslashes (2 to the power of 12, less 1).
    for (int i = 0; i < 12; ++i)
        levels = "{\"r\":" + quoted(levels) + "}";
    const std::string shown = LogRedaction::received(levels);
    // The secret has no character that needs escaping, so a plain search would find it at whatever
    // depth it survived.
    EXPECT_EQ(shown.find("S3cr"), std::string::npos);
    // The note must be there as well, otherwise an empty result would pass the check above.
    EXPECT_NE(shown.find("not readable as JSON"), std::string::npos);
}
