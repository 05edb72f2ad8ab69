// The game server's wire vocabulary, named once: the action ids of requests, answers and pushes, the
// answers' error codes and the codes carried inside a few of them. The online client, the stand-in
// servers and the tests all speak these names; the numbers are what travels on the wire.
#pragma once

#include <string>

namespace wire
{

// "ActionId": a request's id, repeated by its answer; the pushes that no request asks for have ids of
// their own. Unscoped, so that the ints of the wire (a header's action, a receiver's argument) compare
// and switch against them as they are; always written with the enum's name (`ActionId::Login`).
enum ActionId : int
{
    Hearbeat = 1, // the keep-alive every 30 s after login
    Register = 1003,
    Login = 1004,
    UserEdit = 1005,
    SearchFilter = 1006, // the ranking list
    GetFriends = 1007,
    SearchVexloId = 1008,
    AddFriend = 1009, // also the deletion of a friend
    EditSNS = 1010,
    GetSNS = 1011,
    AddGuest = 1012,
    GetUserData = 1013,
    EnterRoom = 2001,         // its answer carries the room's member list
    RoomMemberList = 2002,    // push: the member list changed
    InviteBattle = 2003,      // also the push of an invitation's delivery
    Invitation = 2004,        // push: another member invites the user
    InviteBattleAgree = 2005, // also the push of the invited member's answer
    ExitRoom = 2006,
    MemberChange = 2007, // push: one member entered, left or changed
    MatchStart = 3001,   // push: the room record of a starting match
    AddWebRTC = 3002,    // also the push that the opponent joined the video room
    SendGameAction = 3003,
    OpponentAction = 3004, // push: the opponent's game action
    ExitGame = 3005,
    SendScore = 3006,
    RemoteExitGame = 3007,   // push: the opponent left the match
    SendScoreForUser = 3008, // the score upload's form for another user than the sender
};

// The text of an action id, as the request classes keep it and render it after "ActionId=".
inline std::string actionText(ActionId id)
{
    return std::to_string(static_cast<int>(id));
}

// "ErrorCode" of an answer or push.
enum ErrorCode : int
{
    Success = 0,
    Refused = 10000,      // the login, the user search and the friend request hear of it
    BadRequest = 10001,   // the stand-in server cannot read the request; the client drops it like any error
    SessionEnded = 10004, // the login is over: the client closes the connection
};

// "gameAction" of the game-action request and of the opponent's action push.
enum GameAction : int
{
    Ready = 1, // joined the video room
    Dart = 2,
    ChangeTurn = 3,
};

// "action" of the member change push.
enum MemberAction : int
{
    Entered = 0,
    Left = 1,
    Changed = 2,
};

// "RegErrorCode" beside the header of the registration answer.
enum RegErrorCode : int
{
    Registered = 0,
    MailTaken = 1,
    IdTaken = 2,
};

} // namespace wire
