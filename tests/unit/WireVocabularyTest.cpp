// The wire's names against the numbers the game server speaks. The client, the stand-in servers and the
// other tests all take their numbers from these names, so a renumbered name would change every side at
// once and no round trip would notice; this table is where the numbers are written out.
#include "wire/Vocabulary.h"

#include <gtest/gtest.h>

namespace
{

using namespace wire;

TEST(WireVocabulary, ActionIdsAreTheServersNumbers)
{
    const std::pair<ActionId, int> ids[] = {
        {ActionId::Hearbeat, 1},          {ActionId::Register, 1003},          {ActionId::Login, 1004},
        {ActionId::UserEdit, 1005},       {ActionId::SearchFilter, 1006},      {ActionId::GetFriends, 1007},
        {ActionId::SearchVexloId, 1008},  {ActionId::AddFriend, 1009},         {ActionId::EditSNS, 1010},
        {ActionId::GetSNS, 1011},         {ActionId::AddGuest, 1012},          {ActionId::GetUserData, 1013},
        {ActionId::EnterRoom, 2001},      {ActionId::RoomMemberList, 2002},    {ActionId::InviteBattle, 2003},
        {ActionId::Invitation, 2004},     {ActionId::InviteBattleAgree, 2005}, {ActionId::ExitRoom, 2006},
        {ActionId::MemberChange, 2007},   {ActionId::MatchStart, 3001},        {ActionId::AddWebRTC, 3002},
        {ActionId::SendGameAction, 3003}, {ActionId::OpponentAction, 3004},    {ActionId::ExitGame, 3005},
        {ActionId::SendScore, 3006},      {ActionId::RemoteExitGame, 3007},    {ActionId::SendScoreForUser, 3008},
    };
    for (const auto& [id, number] : ids)
    {
        EXPECT_EQ(static_cast<int>(id), number);
        EXPECT_EQ(actionText(id), std::to_string(number));
    }
}

TEST(WireVocabulary, CodesAreTheServersNumbers)
{
    const std::pair<int, int> codes[] = {
        {ErrorCode::Success, 0},          {ErrorCode::Refused, 10000},   {ErrorCode::BadRequest, 10001},
        {ErrorCode::SessionEnded, 10004}, {GameAction::Ready, 1},        {GameAction::Dart, 2},
        {GameAction::ChangeTurn, 3},      {MemberAction::Entered, 0},    {MemberAction::Left, 1},
        {MemberAction::Changed, 2},       {RegErrorCode::Registered, 0}, {RegErrorCode::MailTaken, 1},
        {RegErrorCode::IdTaken, 2},
    };
    for (const auto& [code, number] : codes)
        EXPECT_EQ(code, number);
}

} // namespace
