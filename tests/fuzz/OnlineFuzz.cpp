// Fuzzes the readers of the game server's messages and the client's routing: any text gives records with
// their defaults or the values read, and any run of messages leaves the client consistent. Seeds and a
// dictionary that reach deep nesting, long arrays and escaped names: seeds/online/ and online.dict.
#include "FuzzSupport.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "net/JsonText.h"
#include "online/client/BaseResult.h"
#include "online/client/BattleRoomInfo.h"
#include "online/client/BattleUserAction.h"
#include "online/client/GameData.h"
#include "online/client/GameListener.h"
#include "online/client/InviteBattleInfo.h"
#include "online/client/InviteListener.h"
#include "online/client/LogRedaction.h"
#include "online/client/OnlineCenter.h"
#include "online/client/OnlineUserFriendsProfile.h"
#include "online/client/OnlineUserProfile.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{
struct Listener : InviteListener, GameListener
{
    bool keep = false;
    void battleUserChange(int, int, std::shared_ptr<BattleUser> user) override
    {
        keep = !keep;
        if (keep && user)
            OnlineCenter::getInstance()->changeBattleUser(user);
    }
    void BattleDataListener(std::string json) override { GameData data(json); }
    void readyGame() override
    {
        // A match is only started with both players.
        BattleRoomInfo* room = OnlineCenter::getInstance()->getBattleInfo();
        fuzz::require(room && room->getFirstUser() && room->getLastUser());
    }
};

void readAll(const std::string& text)
{
    BaseResult header(text);
    fuzz::require(header.hasMsgID() || header.getMsgID() == -1);
    BattleRoomInfo room(text);
    BattleUser member(text);
    BattleUserAction change(text);
    GameData data(text);
    InviteBattleInfo invite(text);
    OnlineUserProfile profile(text);
    fuzz::require(std::isfinite(profile.getPPD()) && std::isfinite(profile.getMPD()));
    int rank = profile.getRanking();
    fuzz::require(rank >= 1 && rank <= 30);
    for (const auto& p : OnlineUserFriendsProfile(text).getFriendList())
        fuzz::require(p && p->getHeadIcon().empty());
    // The log's copy: nothing is left for a second redaction to blank, and a session id the client takes
    // (however its name is spelled) is blank in it.
    const std::string shown = LogRedaction::received(text);
    fuzz::require(LogRedaction::received(shown) == shown);
    if (!profile.getSessionID().empty())
    {
        rapidjson::Document doc;
        fuzz::require(net::parseJson(doc, shown) && doc.IsObject());
        auto session = doc.FindMember("SessionID");
        fuzz::require(session != doc.MemberEnd() && session->value.IsString() && session->value.GetStringLength() == 0);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::logging::setOutputEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = fuzz::text(data, size);
    readAll(input);

    // The same input as a run of messages, one a line, through a client without a connection.
    Listener listener;
    OnlineCenter* client = OnlineCenter::getInstance();
    client->setInviteListener(&listener);
    client->setBattleListener(&listener);
    size_t start = 0;
    int sent = 0;
    while (start <= input.size() && sent < 32)
    {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        std::string message = input.substr(start, end - start);
        start = end + 1;
        client->receive(message, (sent & 1) != 0);
        ++sent;
        if (!OnlineCenter::hasInstance())
            break;
        OnlineCenter* c = OnlineCenter::getInstance();
        for (const auto& m : c->getBattleUserList())
            fuzz::require(m != nullptr);
        int opponent = OnlineCenter::getMatchUserId();
        if (BattleRoomInfo* room = c->getBattleInfo())
            fuzz::require(opponent == room->getFirstUser()->userId || opponent == room->getLastUser()->userId);
        else
            fuzz::require(opponent == -1);
    }
    OnlineCenter::purge();
    return 0;
}
