// An online rules object's calls in order, for tests: each call noted by the recording screen, bar or
// timer, with the game actions the client sent before it slotted in ("send gameAction=...").
#pragma once

#include "online/client/GameData.h"
#include "online/client/OnlineCenter.h"

#include <string>
#include <vector>

namespace darts_test
{

struct RelayedCallLog
{
    std::vector<std::string> log;
    void note(const std::string& call)
    {
        for (const std::string& line : OnlineCenter::takeTraffic())
        {
            const size_t at = line.find("gameAction=");
            if (line.rfind("sent ", 0) == 0 && at != std::string::npos)
                log.push_back("send " + line.substr(at));
        }
        log.push_back(call);
    }
    // The calls among `wanted` (by their beginnings), in the order they came; the log starts again.
    std::vector<std::string> only(const std::vector<std::string>& wanted)
    {
        note("end");
        std::vector<std::string> out;
        for (const std::string& call : log)
            for (const std::string& w : wanted)
                if (call.rfind(w, 0) == 0)
                    out.push_back(call);
        log.clear();
        return out;
    }
};

// A game action of user 9, the opponent of these tests, as the relay hands it to the rules object.
inline GameData relayed(int action, int area = 0, int value = 0)
{
    return GameData(R"({"fromUserId":9,"gameAction":)" + std::to_string(action) + R"(,"area":)" + std::to_string(area) +
                    R"(,"value":)" + std::to_string(value) + "}");
}

} // namespace darts_test
