// The texts the tests put on the wire, built from the wire's names: the game server's answers and
// pushes (its JSON header first, then the members a test gives as JSON text) and a request's parameter
// text as the client renders it behind the envelope. Actions and codes are ints, so that a test can also
// send one that the wire does not know.
#pragma once

#include "wire/Vocabulary.h"

#include <string>
#include <string_view>

namespace darts_test::frames
{

using wire::ActionId;
using wire::ErrorCode;
using wire::GameAction;
using wire::MemberAction;

namespace detail
{
inline std::string close(std::string head, std::string_view members)
{
    if (!members.empty())
        head.append(",").append(members);
    return head + "}";
}
} // namespace detail

// {"MsgId":msgId,"ActionId":action,"ErrorCode":error,members}
inline std::string answer(long msgId, int action, int error = ErrorCode::Success, std::string_view members = {})
{
    return detail::close(R"({"MsgId":)" + std::to_string(msgId) + R"(,"ActionId":)" + std::to_string(action) +
                             R"(,"ErrorCode":)" + std::to_string(error),
                         members);
}

// The answer as the stand-in server's "next ACTION raw" line takes it: the server writes the request's
// number where "{msgid}" stands.
inline std::string answerTemplate(int action, int error = ErrorCode::Success, std::string_view members = {})
{
    return detail::close(R"({"MsgId":{msgid},"ActionId":)" + std::to_string(action) + R"(,"ErrorCode":)" +
                             std::to_string(error),
                         members);
}

// A push as the server sends it, without a message number: {"ActionId":action,"ErrorCode":error,members}
inline std::string push(int action, std::string_view members = {}, int error = ErrorCode::Success)
{
    return detail::close(R"({"ActionId":)" + std::to_string(action) + R"(,"ErrorCode":)" + std::to_string(error),
                         members);
}

// A message with no header but its action: {"ActionId":action,members}, which the client reads as error 0.
inline std::string bare(int action, std::string_view members = {})
{
    return detail::close(R"({"ActionId":)" + std::to_string(action), members);
}

// A request's parameter text: "ActionId=action" and the pairs ("a=1&b=2") behind it.
inline std::string request(int action, std::string_view pairs = {})
{
    std::string text = "ActionId=" + std::to_string(action);
    if (!pairs.empty())
        text.append("&").append(pairs);
    return text;
}

} // namespace darts_test::frames
