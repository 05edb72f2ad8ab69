// `await`: delivers the game connection's held notifications up to the one a script waits for.
#include "driver/NetCommands.h"

#include "driver/Driver.h"
#include "net/EventQueue.h"
#include "net/HttpClient.h"
#include "net/JsonText.h"
#include "net/WebSocket.h"

#include <rapidjson/document.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>

namespace driver
{

namespace
{
// Reads the integer ActionId from a message's JSON text. It returns false, leaving the output as
// it was, when the text does not parse, is not an object, or has no ActionId that fits an int; a
// quoted "5" does not count.
bool actionOf(const std::string& text, int& action)
{
    rapidjson::Document doc;
    // The object test must come before the member lookup, which rapidjson allows only on objects.
    if (!net::parseJson(doc, text) || !doc.IsObject())
        return false;
    const rapidjson::Value& root = doc;
    auto it = root.FindMember("ActionId");
    if (it == root.MemberEnd() || !it->value.IsInt())
        return false;
    action = it->value.GetInt();
    return true;
}

// Accepts a whole word from 0 to 3600; "5s" and NaN fail. The output is overwritten even on
// failure, so a caller must give up then and not go on with its default.
bool parseSeconds(const std::string& s, double& out)
{
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && out >= 0 && out <= 3600;
}
// Delivers the one held HTTP answer of a picture download (its request is tagged with the picture's name)
// or of the upload, leaving the others held.
Result awaitPicture(const Command& c, const char* usage)
{
    // "upload" stands alone while "picture" takes a name, so the optional seconds are at index 1
    // or 2.
    bool upload = c.args[0] == "upload";
    size_t next = upload ? 1 : 2;
    if (!upload && c.args.size() < 2)
        return Result::error(usage);
    std::string tag = upload ? "UPLOAD FILE" : c.args[1];
    double seconds = 10;
    // For "picture a.png 5" the index is 2 and there are three words, so the third is parsed. Two
    // words keep the default of 10, and four are refused.
    if (c.args.size() > next + 1 || (c.args.size() == next + 1 && !parseSeconds(c.args[next], seconds)))
        return Result::error(usage);
    net::HttpClient* client = net::HttpClient::getInstance();
    bool found = net::EventQueue::instance().deliverFirst(
        net::HttpClient::kChannel,
        [&](const net::Event& e)
        {
            // The event is matched through the tag its request was given. A null pointer means no
            // tag was found for that source, and the event is passed over.
            const std::string* pending = client->pendingTag(e.source);
            return pending && *pending == tag;
        },
        std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
    // Running out of time is an expectation that did not hold, hence Failed and exit code 1; bad
    // words give Error.
    if (!found)
        return Result::failed("await " + c.rest + ": no such answer arrived");
    return Result::ok();
}
} // namespace

void registerNetCommands(Driver& driver)
{
    driver.addCommand(
        "await",
        "await open|closed|error|in ACTION [SECONDS]  deliver the game connection's notifications up to that one\n"
        "await picture NAME|upload [SECONDS]          deliver that one held picture answer",
        [](const Command& c, std::ostream&)
        {
            const char* usage =
                "usage: await open|closed|error|in ACTION [SECONDS] | await picture NAME|upload [SECONDS] "
                "(SECONDS of real time, default 10)";
            if (c.args.empty())
                return Result::error(usage);
            if (c.args[0] == "picture" || c.args[0] == "upload")
                return awaitPicture(c, usage);
            const std::string& what = c.args[0];
            size_t next = 1;
            int action = 0;
            // Has no starting value: each branch below either sets it or returns.
            net::Event::Kind kind;
            if (what == "open")
                kind = net::Event::Kind::Open;
            else if (what == "closed")
                kind = net::Event::Kind::Close;
            else if (what == "error")
                kind = net::Event::Kind::Error;
            else if (what == "in")
            {
                kind = net::Event::Kind::Message;
                char* end = nullptr;
                if (c.args.size() < 2)
                    return Result::error(usage);
                long v = std::strtol(c.args[1].c_str(), &end, 10);
                // "12x" stops at the "x" and is refused. An empty word needs its own test, because
                // there the end pointer already rests on the terminator.
                if (!end || *end != '\0' || c.args[1].empty())
                    return Result::error(usage);
                action = static_cast<int>(v);
                next = 2;
            }
            else
                return Result::error(usage);
            double seconds = 10;
            // "open 5" reads its seconds at index 1, "in 12 5" at index 2, after the action.
            if (c.args.size() > next + 1 || (c.args.size() == next + 1 && !parseSeconds(c.args[next], seconds)))
                return Result::error(usage);
            bool found = net::EventQueue::instance().deliverUntil(
                net::WebSocket::kChannel,
                [&](const net::Event& e)
                {
                    if (e.kind != kind)
                        return false;
                    int got = 0;
                    // Other kinds match on kind alone. For messages the parse result is tested
                    // before the number, or an unreadable message, leaving 0 behind, would satisfy
                    // "in 0".
                    return kind != net::Event::Kind::Message || (actionOf(e.data, got) && got == action);
                },
                std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
            if (!found)
                return Result::failed("await " + c.rest + ": nothing of the kind arrived");
            return Result::ok();
        });
}

} // namespace driver
