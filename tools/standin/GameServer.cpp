// The stand-in game server's state and protocol.
#include "GameServer.h"

#include "ControlLine.h"
#include "wire/Vocabulary.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <random>
#include <sstream>

namespace standin
{

using wire::ActionId;
using wire::ErrorCode;
using wire::MemberAction;
using wire::RegErrorCode;

namespace
{

// One JSON object, member by member; the writer escapes every text.
class Json
{
public:
    // The constructor opens the object and done() closes it, so call done() once, after the last
    // member.
    Json() { w_.StartObject(); }
    // The writer keeps a pointer to this object's own buffer, so a copy would write into the
    // buffer of the original.
    Json(const Json&) = delete;
    Json& operator=(const Json&) = delete;

    // The member functions return the object so that calls can be chained. Each one writes a key
    // and its value together, because the writer expects the two in turn.
    Json& num(const char* key, int v)
    {
        w_.Key(key);
        w_.Int(v);
        return *this;
    }
    Json& num64(const char* key, long long v)
    {
        w_.Key(key);
        w_.Int64(v);
        return *this;
    }
    Json& real(const char* key, double v)
    {
        w_.Key(key);
        // JSON has no form for NaN or infinity, and the writer would refuse the value after the
        // key is already out, leaving broken text.
        w_.Double(std::isfinite(v) ? v : 0.0);
        return *this;
    }
    Json& flag(const char* key, bool v)
    {
        w_.Key(key);
        w_.Bool(v);
        return *this;
    }
    Json& str(const char* key, const std::string& v)
    {
        w_.Key(key);
        // The length is passed along, so a zero byte inside the text does not cut it short.
        w_.String(v.data(), static_cast<rapidjson::SizeType>(v.size()));
        return *this;
    }
    Json& null(const char* key)
    {
        w_.Key(key);
        w_.Null();
        return *this;
    }
    // A value already written as JSON text (an object or an array).
    Json& raw(const char* key, const std::string& json, rapidjson::Type type)
    {
        w_.Key(key);
        // The writer copies this text unchecked, so json must be one complete value and type must
        // name its kind.
        w_.RawValue(json.data(), json.size(), type);
        return *this;
    }
    std::string done()
    {
        w_.EndObject();
        return std::string(buf_.GetString(), buf_.GetSize());
    }

private:
    // Must stay declared before w_, which is built on it: members are initialised in the order of
    // their declaration.
    rapidjson::StringBuffer buf_;
    rapidjson::Writer<rapidjson::StringBuffer> w_{buf_};
};

// An answer: the header first, with the request's number; the body follows.
class Answer : public Json
{
public:
    Answer(int msgId, int actionId, int errorCode, const std::string& info = "")
    {
        // The base class has already opened the object here, so these four members come first in
        // each answer. ErrorInfo is written even when it is empty.
        num("MsgId", msgId).num("ActionId", actionId).num("ErrorCode", errorCode).str("ErrorInfo", info);
    }
};

// A push carries no message number, so that it never ends the wait of an open request.
class Push : public Json
{
public:
    explicit Push(int actionId) { num("ActionId", actionId).num("ErrorCode", ErrorCode::Success); }
};

// The items must be finished JSON texts, since nothing is quoted here: "1" and "2" give "[1,2]",
// and no items give "[]".
std::string joinArray(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out + "]";
}

// 128 bits from the system's random source (not a seeded generator), so that a session cannot be guessed.
std::string newSessionId()
{
    static std::random_device device;
    std::string id;
    char part[9];
    for (int i = 0; i < 4; ++i)
    {
        // Eight digits and the closing zero fill the nine bytes exactly. The padding keeps leading
        // zeros (42 becomes "0000002a"), so that an id is 32 characters long.
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        id += part;
    }
    return id;
}

// The requests that the client waits for an answer to; every other request is taken silently.
bool isAnswered(int actionId)
{
    // Asked by handle() when a request is faulty. For a good request the handler decides, by
    // setting c.answer or leaving it empty, so a new action with an answer must be listed here as
    // well or its faults stay silent.
    switch (actionId)
    {
    case ActionId::Register:
    case ActionId::Login:
    case ActionId::UserEdit:
    case ActionId::SearchFilter:
    case ActionId::GetFriends:
    case ActionId::SearchVexloId:
    case ActionId::AddFriend:
    case ActionId::EditSNS:
    case ActionId::GetSNS:
    case ActionId::AddGuest:
    case ActionId::GetUserData:
    case ActionId::EnterRoom:
    case ActionId::InviteBattle:
    case ActionId::ExitGame:
        return true;
    default:
        return false;
    }
}

// The most frames kept for the "frames" control line; beyond that the oldest gives way to the
// newest.
constexpr size_t kKeptFrames = 10000;

// The keys that an "account" control line may set as numbers. Values sit in Account::stats under
// the same names, where stat() finds them.
const std::vector<std::string>& statKeys()
{
    static const std::vector<std::string> keys = {"PPR",     "PPD",    "MPR",   "MPD",  "CountUp", "CCountUp",
                                                  "HaftIt",  "TITB",   "Ton80", "TIAB", "WH",      "HT",
                                                  "HighTon", "LowTon", "DB",    "SB"};
    return keys;
}

void log(const std::string& line)
{
    std::cerr << "darts-game-server: " << line << '\n';
}

} // namespace

// --- connections ----------------------------------------------------------------------------------

void GameServer::opened(int conn)
{
    connections_[conn] = Connection{};
}

// The user may meanwhile have logged in on another connection, and that session must survive. If
// user 3 logged in on connection 5 and then on 8, closing 5 finds a->conn == 8 and removes no more
// than the connection's own entry.
void GameServer::closed(int conn)
{
    auto it = connections_.find(conn);
    if (it == connections_.end())
        return;
    if (Account* a = account(it->second.uid); a && a->conn == conn)
        endSession(*a);
    connections_.erase(it);
}

// Records the frame first, then parses it and passes it to handle(). Frames from unknown
// connections and unreadable ones are therefore recorded too.
void GameServer::received(int conn, const std::string& data, bool binary)
{
    if (frames_.size() >= kKeptFrames)
        frames_.erase(frames_.begin());
    frames_.push_back(binary ? "(binary) " + data : data);
    // handle() and hasSession() look the connection up with at(), which would throw for an unknown
    // one.
    if (connections_.count(conn) == 0)
        return;
    // A binary frame is read as text, as the client reads the server's.
    Request r = parseRequest(data);
    log("received " + redactFrame(data));
    // An answer needs both numbers. A frame that has them but is faulty elsewhere goes on to
    // handle(), which can then answer with the fault.
    if (!r.msgId || !r.actionId)
    {
        log("ignored, not a request: " + r.fault);
        return;
    }
    handle(conn, r);
}

// True when the connection's remembered login, the account and the request all agree. The
// account's conn is what ends an old session after a login elsewhere: the old connection still
// remembers its uid and sid, but the account no longer points to it. The connection must be known.
bool GameServer::hasSession(int conn, const Request& r) const
{
    const Connection& c = connections_.at(conn);
    auto it = accounts_.find(c.uid);
    return c.uid != 0 && it != accounts_.end() && it->second.conn == conn && r.uid == c.uid && !c.sid.empty() &&
           r.sid == c.sid;
}

// Takes one request through its hook, the session check, the handler and the delivery of the
// answer. Drop, Error and Raw hooks act before the handler, so the request changes no account,
// room or match; Delay, Binary and Never act on the answer after the handler has done its work.
void GameServer::handle(int conn, const Request& r)
{
    int actionId = *r.actionId;
    std::optional<Hook> hook;
    if (auto it = hooks_.find(actionId); it != hooks_.end() && !it->second.empty())
    {
        // A hook serves one request and the rest stay queued for later ones of the same action. It
        // is copied out because pop_front() destroys the element.
        hook = it->second.front();
        it->second.pop_front();
    }
    // The call starts with the envelope's fault, if there is one, so faults from parsing and from
    // the handlers end in the same place below.
    Call c{conn, r, actionId, std::nullopt, r.fault};
    if (hook && hook->kind == Hook::Kind::Drop)
    {
        outlet_.drop(conn);
        return;
    }
    if (hook && hook->kind == Hook::Kind::Error)
    {
        outlet_.sendText(conn, Answer(c.msgId(), c.actionId, hook->code, "forced").done());
        return;
    }
    if (hook && hook->kind == Hook::Kind::Raw)
    {
        std::string text = hook->text;
        const std::string mark = "{msgid}", number = std::to_string(*r.msgId);
        // The search goes on behind the inserted number. With message 42, the text
        // {"MsgId":{msgid}} becomes {"MsgId":42}, and every further mark is replaced likewise.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + number.size()))
            text.replace(at, mark.size(), number);
        outlet_.sendText(conn, text);
        return;
    }
    // These three are let through without a session; register and login have to work before one
    // exists.
    bool exempt = actionId == ActionId::Hearbeat || actionId == ActionId::Register || actionId == ActionId::Login;
    if (c.fault.empty() && !exempt && !hasSession(conn, r))
    {
        // Outside a session, or after a login of the same user on another connection.
        const Connection& con = connections_.at(conn);
        // Null when the connection's uid has no account. An account that is connected, but
        // elsewhere, tells a replaced session from one that was never opened or has ended.
        const Account* a = account(con.uid);
        bool elsewhere = a && a->conn != 0 && a->conn != conn;
        if (actionId != ActionId::Hearbeat)
            c.answer = Answer(c.msgId(), c.actionId, ErrorCode::SessionEnded,
                              elsewhere ? "logged in elsewhere" : "not logged in")
                           .done();
    }
    else if (c.fault.empty())
        dispatch(c);
    // Reached by envelope faults, which skip the handler, and by faults the handler found. Any
    // answer already made is withdrawn, so a faulty request is never reported as a success.
    if (!c.fault.empty())
    {
        log("bad request " + std::to_string(actionId) + ": " + c.fault);
        c.answer.reset();
        if (isAnswered(actionId))
            c.answer = Answer(c.msgId(), c.actionId, ErrorCode::BadRequest, "bad request: " + c.fault).done();
    }
    // A request that yields no answer still uses up its hook, though a delay or a binary form then
    // has nothing to act on.
    if (c.answer)
        deliver(conn, *c.answer, hook ? &*hook : nullptr);
    // Pushes held for a user who was not connected follow once the login's answer has been handed
    // to deliver(). They go straight to the outlet and not through push(), so they use up no
    // "drop-push" entry. A refused login on a fresh connection finds no account here.
    if (actionId == ActionId::Login)
        if (Account* a = account(connections_.at(conn).uid); a && a->conn == conn && !a->heldPushes.empty())
        {
            for (const std::string& held : a->heldPushes)
                outlet_.sendText(conn, held);
            a->heldPushes.clear();
        }
}

// Sends the answer in the way the hook asks, or as plain text without one.
void GameServer::deliver(int conn, const std::string& text, const Hook* hook)
{
    if (!hook)
    {
        outlet_.sendText(conn, text);
        return;
    }
    switch (hook->kind)
    {
    case Hook::Kind::Delay:
        // The answer text is copied into the timer's function, as the request is long gone when it
        // runs. The generation is copied as well: reset() raises it, so an answer delayed from
        // before a reset cannot reach a new connection that got the same number. The function
        // holds this and must not run after the server is gone.
        outlet_.after(hook->seconds,
                      [this, conn, text, generation = generation_]
                      {
                          if (generation == generation_)
                              outlet_.sendText(conn, text);
                      });
        break;
    case Hook::Kind::Binary:
        outlet_.sendBinary(conn, text);
        break;
    // The request has taken effect by now; only its answer is withheld.
    case Hook::Kind::Never:
        break;
    // Error, Raw and Drop were dealt with in handle() and do not come here.
    default:
        outlet_.sendText(conn, text);
        break;
    }
}

void GameServer::dispatch(Call& c)
{
    // Apart from heartbeat, register and login, an action gets here only with a valid session. The
    // handlers rely on this and dereference user(c) without a check.
    switch (c.actionId)
    {
    // Nothing to do and nothing to answer, with or without a session.
    case ActionId::Hearbeat:
        break;
    case ActionId::Register:
        registerAccount(c);
        break;
    case ActionId::Login:
        login(c);
        break;
    case ActionId::UserEdit:
        editUser(c);
        break;
    case ActionId::SearchFilter:
        ranking(c);
        break;
    case ActionId::GetFriends:
        friends(c);
        break;
    case ActionId::SearchVexloId:
        searchId(c);
        break;
    case ActionId::AddFriend:
        addFriend(c);
        break;
    case ActionId::EditSNS:
        editSocial(c);
        break;
    case ActionId::GetSNS:
        social(c);
        break;
    case ActionId::AddGuest:
        guest(c);
        break;
    case ActionId::GetUserData:
        userData(c);
        break;
    case ActionId::EnterRoom:
        enterRoom(c);
        break;
    case ActionId::InviteBattle:
        invite(c);
        break;
    case ActionId::InviteBattleAgree:
        answerInvitation(c);
        break;
    case ActionId::ExitRoom:
        exitRoom(c);
        break;
    case ActionId::AddWebRTC:
        relayRoom(c);
        break;
    case ActionId::SendGameAction:
        relayAction(c);
        break;
    case ActionId::ExitGame:
        exitGame(c);
        break;
    case ActionId::SendScore:
    case ActionId::SendScoreForUser:
        score(c);
        break;
    // An unknown number is no fault: it is logged, and c.answer stays empty.
    default:
        log("no such action " + std::to_string(c.actionId) + ", not answered");
        break;
    }
}

// --- values -----------------------------------------------------------------------------------------

std::string GameServer::text(Call& c, const char* name)
{
    // A value that is present but empty is no fault here; handlers that need text in it test for
    // that themselves. Since the first fault is kept, a handler can read all its parameters in a
    // row and check c.fault once before it changes anything.
    if (const auto* v = c.request.find(name))
        return *v;
    if (c.fault.empty())
        c.fault = std::string("no ") + name;
    return "";
}

// Returns 0 together with a fault, so the result means nothing until c.fault has been checked.
// "gameMode=x" gives the fault "not a number: gameMode", and a missing pair gives "no gameMode".
int GameServer::integer(Call& c, const char* name)
{
    const auto* v = c.request.find(name);
    auto n = v ? parseInt(*v) : std::nullopt;
    if (!n && c.fault.empty())
        c.fault = std::string(v ? "not a number: " : "no ") + name;
    return n.value_or(0);
}

// Takes the two lower-case words exactly; "1" or "True" is a fault.
bool GameServer::boolean(Call& c, const char* name)
{
    const auto* v = c.request.find(name);
    if (v && (*v == "true" || *v == "false"))
        return *v == "true";
    if (c.fault.empty())
        c.fault = std::string(v ? "not true or false: " : "no ") + name;
    return false;
}

// --- records ------------------------------------------------------------------------------------------

GameServer::Account* GameServer::account(int uid)
{
    // Null for an unknown uid, which callers use to test whether a user exists. Looking up with
    // find() adds no empty account.
    auto it = accounts_.find(uid);
    return it == accounts_.end() ? nullptr : &it->second;
}

namespace
{

// A value that was never set counts as 0, and asking for it does not store it.
double stat(const std::map<std::string, double>& stats, const std::string& key)
{
    auto it = stats.find(key);
    return it == stats.end() ? 0.0 : it->second;
}

} // namespace

namespace
{

// A user's profile, as the login, guest and search answers carry it.
void writeProfile(Json& j, const GameServer::Account& a, bool withSession)
{
    j.str("VexloId", a.vexloId).str("NickName", a.nick);
    // Login passes true; guest and search answers pass false and so do not reveal another user's
    // session.
    if (withSession)
        j.str("SessionID", a.sid);
    j.str("Signature", a.signature).str("Lang", a.lang).str("HeadIcon", a.headIcon);
    // The id goes out under both spellings.
    j.num("UserID", a.id).num("UserId", a.id);
    for (const char* key : {"PPR", "PPD", "MPR", "MPD"})
        j.real(key, stat(a.stats, key));
    j.num("Total", a.total);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // The moment of writing in whole seconds, not a stored time; guest and search answers carry it
    // in the same way.
    j.num64("LoginTime", std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

// A room member: note the small "n" of "nickName".
std::string memberJson(const GameServer::Account& a)
{
    Json j;
    // isBattle is read from the account at this moment, so a change of match must be stored before
    // a room is told of it.
    j.num("UserID", a.id).flag("isBattle", a.match != 0).str("nickName", a.nick).str("Lang", a.lang);
    j.real("MPR", stat(a.stats, "MPR")).real("PPD", stat(a.stats, "PPD")).num("Total", a.total);
    return j.str("HeadIcon", a.headIcon).done();
}

// A player of a starting match.
std::string playerJson(const GameServer::Account& a)
{
    // Unlike a room member, a player has "NickName" with a capital "N" and no isBattle.
    Json j;
    j.num("UserID", a.id).str("HeadIcon", a.headIcon).str("NickName", a.nick).str("Lang", a.lang);
    return j.real("MPR", stat(a.stats, "MPR")).real("PPD", stat(a.stats, "PPD")).num("Total", a.total).done();
}

// A user of a list (friends): the members the list reader takes, and the picture.
std::string listEntryJson(const GameServer::Account& a, const char* idKey)
{
    Json j;
    // The id's name differs by answer: friends() asks for "UserID", userData() for "UserId".
    j.num(idKey, a.id).str("NickName", a.nick).str("HeadIcon", a.headIcon);
    for (const char* key : {"PPD", "PPR", "MPR", "MPD"})
        j.real(key, stat(a.stats, key));
    return j.str("Lang", a.lang).num("Total", a.total).done();
}

} // namespace

// --- account and session --------------------------------------------------------------------------

void GameServer::registerAccount(Call& c)
{
    // All five must be sent, but only mail and password must hold text; name, vexleId and HeadIcon
    // may be empty.
    std::string mail = text(c, "mail"), password = text(c, "password"), name = text(c, "name");
    std::string vexloId = text(c, "vexleId"), headIcon = text(c, "HeadIcon");
    if (c.fault.empty() && (mail.empty() || password.empty()))
        c.fault = "an empty mail or password";
    if (!c.fault.empty())
        return;
    // A refusal is told through RegErrorCode, while ErrorCode stays Success.
    int code = RegErrorCode::Registered;
    for (const auto& [id, a] : accounts_)
    {
        // A taken mail outranks a taken id whatever the order of the accounts: it overwrites
        // IdTaken, whereas IdTaken is set only while nothing else was found. An empty id clashes
        // with none. The loop therefore has to run to the end.
        if (a.mail == mail)
            code = RegErrorCode::MailTaken;
        else if (!vexloId.empty() && a.vexloId == vexloId && code == RegErrorCode::Registered)
            code = RegErrorCode::IdTaken;
    }
    if (code == RegErrorCode::Registered)
    {
        // Registering stores the account and opens no session; the connection still has to log in.
        Account a;
        a.id = nextUid_++;
        a.mail = mail;
        a.password = password;
        a.nick = name;
        a.vexloId = vexloId;
        a.headIcon = headIcon;
        accounts_[a.id] = a;
        log("registered user " + std::to_string(a.id));
    }
    c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Success).num("RegErrorCode", code).done();
}

void GameServer::login(Call& c)
{
    std::string mail = text(c, "account"), password = text(c, "pwd"), lang = text(c, "lang");
    if (!c.fault.empty())
        return;
    // At most one account can match, since both registration and the "account" control line refuse
    // a mail already in use.
    auto it =
        std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& entry) { return entry.second.mail == mail; });
    // The test for end() must come first, as the others read the entry. An unknown mail and a
    // wrong password get the same text, and a refusal leaves an earlier session on this connection
    // as it was.
    if (it == accounts_.end() || it->second.password != password || password.empty())
    {
        c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Refused, "wrong account or password").done();
        return;
    }
    Account& a = it->second;
    Connection& con = connections_.at(c.conn);
    // Another user logged in on this connection gives up the session.
    if (Account* before = account(con.uid); before && before != &a && before->conn == c.conn)
        endSession(*before);
    // A session on another connection simply ends: that connection's next request gets 10004. The user's
    // room and match stay with the user.
    a.conn = c.conn;
    // The account's copy goes to the client in the profile, and the connection's copy is what
    // hasSession() compares with later requests, so the two must be set together.
    a.sid = newSessionId();
    con.uid = a.id;
    con.sid = a.sid;
    // The first login that sends a language sets it; later logins do not overwrite it.
    if (a.lang.empty())
        a.lang = lang;
    log("user " + std::to_string(a.id) + " logged in on connection " + std::to_string(c.conn));
    Answer j(c.msgId(), c.actionId, 0);
    writeProfile(j, a, true);
    c.answer = j.done();
}

// Takes the user out of room, match and open invitations and tells those left behind. The room
// goes first: once out of it, the user's leaving the match needs no second push to its members.
// The account itself stays, with its friends and profile.
void GameServer::endSession(Account& a)
{
    leaveRoom(a);
    leaveMatch(a, true);
    // The key is inviter and invitee, and invitations are removed in both directions. erase()
    // returns the next entry, so the loop advances only when it keeps one.
    for (auto it = invitations_.begin(); it != invitations_.end();)
        it = it->first.first == a.id || it->first.second == a.id ? invitations_.erase(it) : std::next(it);
    a.conn = 0;
    a.sid.clear();
}

void GameServer::editUser(Call& c)
{
    std::string nick = text(c, "nickName"), signature = text(c, "signature");
    if (!c.fault.empty())
        return;
    Account& a = *user(c);
    a.nick = nick;
    a.signature = signature;
    // The icon is optional and stays unchanged when it is not sent; nickName and signature are
    // required, though they may be empty.
    if (const auto* icon = c.request.find("HeadIcon"))
        a.headIcon = *icon;
    c.answer =
        Answer(c.msgId(), c.actionId, ErrorCode::Success).str("NickName", a.nick).str("Signature", a.signature).done();
}

// --- social -----------------------------------------------------------------------------------------

void GameServer::ranking(Call& c)
{
    // The key is not checked against statKeys(): an unknown one gives every row the value 0.
    std::string key = text(c, "s");
    if (!c.fault.empty())
        return;
    std::vector<const Account*> rows;
    for (const auto& [id, a] : accounts_)
        rows.push_back(&a);
    // Highest value first. The sort is stable, so equal values keep the accounts' own order: 30,
    // 50, 30 becomes 50 followed by the two 30s as they stood.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Account* x, const Account* y) { return stat(x->stats, key) > stat(y->stats, key); });
    std::vector<std::string> items;
    for (const Account* a : rows)
    {
        Json j;
        j.num("UserID", a->id).str("nickName", a->nick).real("value", stat(a->stats, key));
        items.push_back(j.str("lang", a->lang).str("HeadIcon", a->headIcon).done());
    }
    c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Success)
                   .raw("result", joinArray(items), rapidjson::kArrayType)
                   .str("filter", key)
                   .done();
}

void GameServer::friends(Call& c)
{
    std::vector<std::string> items;
    // An id without an account is passed over.
    for (int id : user(c)->friends)
        if (const Account* f = account(id))
            items.push_back(listEntryJson(*f, "UserID"));
    c.answer =
        Answer(c.msgId(), c.actionId, ErrorCode::Success).raw("result", joinArray(items), rapidjson::kArrayType).done();
}

void GameServer::searchId(Call& c)
{
    std::string id = text(c, "vexloid");
    if (!c.fault.empty())
        return;
    // An empty id finds nobody; without that test it would match the first account registered
    // without an id.
    auto it = std::find_if(accounts_.begin(), accounts_.end(),
                           [&](const auto& entry) { return !id.empty() && entry.second.vexloId == id; });
    if (it == accounts_.end())
    {
        c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Refused, "not found").done();
        return;
    }
    Json found;
    writeProfile(found, it->second, false);
    // The profile goes in as a string, not as an object, so the client has to parse the text of
    // "result" once more.
    c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Success).str("result", found.done()).done();
}

void GameServer::addFriend(Call& c)
{
    int other = integer(c, "userId"), action = integer(c, "action");
    if (!c.fault.empty())
        return;
    Account& a = *user(c);
    Account* f = account(other);
    // A user cannot befriend themselves, and action takes 0 to add or 1 to remove.
    if (!f || f == &a || (action != 0 && action != 1))
    {
        c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Refused, "refused").done();
        return;
    }
    if (action == 0)
    {
        // Friendship is kept on both accounts, so both sides change together. Adding a friend
        // twice or removing a stranger changes nothing and still succeeds.
        a.friends.insert(f->id);
        f->friends.insert(a.id);
    }
    else
    {
        a.friends.erase(f->id);
        f->friends.erase(a.id);
    }
    c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Success).done();
}

void GameServer::editSocial(Call& c)
{
    Account& a = *user(c);
    bool changed = false;
    // Each field is optional, and one that is not sent keeps its text. With none of the four sent,
    // the answer is still ErrorCode Success but "success" is false.
    for (auto [name, field] : {std::pair{"Fb", &a.fb}, {"Line", &a.line}, {"Ig", &a.ig}, {"Whats", &a.whats}})
        if (const auto* v = c.request.find(name))
        {
            *field = *v;
            // An "account" control line may have marked this field as null or missing. The mark
            // must go, or social() would keep showing it in place of the new text.
            a.socialForm.erase(name);
            changed = true;
        }
    c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Success).flag("success", changed).done();
}

void GameServer::social(Call& c)
{
    int id = integer(c, "userId");
    if (!c.fault.empty())
        return;
    const Account* a = account(id);
    if (!a)
    {
        c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Refused, "no such user").done();
        return;
    }
    Answer j(c.msgId(), c.actionId, 0);
    for (auto [name, field] : {std::pair{"Fb", &a->fb}, {"Line", &a->line}, {"Ig", &a->ig}, {"Whats", &a->whats}})
    {
        // A field without a mark is written as text, even when empty; one marked Null is written
        // as JSON null, and one marked Missing is left out of the answer.
        auto form = a->socialForm.find(name);
        if (form == a->socialForm.end())
            j.str(name, *field);
        else if (form->second == Account::SocialForm::Null)
            j.null(name);
    }
    c.answer = j.done();
}

void GameServer::guest(Call& c)
{
    std::string mail = text(c, "account"), password = text(c, "password");
    if (!c.fault.empty())
        return;
    // This checks another account's password but opens no session: the connection stays with the
    // user who asked.
    auto it =
        std::find_if(accounts_.begin(), accounts_.end(), [&](const auto& entry) { return entry.second.mail == mail; });
    // Refusals still carry ErrorCode 0: the guest dialog hears nothing else.
    Answer j(c.msgId(), c.actionId, 0);
    if (it == accounts_.end() || password.empty() || it->second.password != password)
    {
        c.answer = j.flag("success", false).done();
        return;
    }
    j.flag("success", true);
    writeProfile(j, it->second, false);
    c.answer = j.done();
}

void GameServer::userData(Call& c)
{
    std::vector<std::string> items;
    // Without the parameter the answer is an empty list, not a fault.
    if (const auto* list = c.request.find("userIds"))
    {
        std::string inner = *list;
        // The length is tested because a lone "[" has no closing bracket and must not be cut as if
        // it had.
        if (inner.size() < 2 || inner.front() != '[' || inner.back() != ']')
        {
            c.fault = "userIds is not a list";
            return;
        }
        // "[3,8]" becomes "3,8" and is read item by item. "[]" gives an empty result, while "[3,
        // 8]" is a fault because parseInt() takes no blank.
        inner = inner.substr(1, inner.size() - 2);
        std::istringstream in(inner);
        std::string item;
        while (!inner.empty() && std::getline(in, item, ','))
        {
            auto id = parseInt(item);
            if (!id)
            {
                c.fault = "userIds holds " + item;
                return;
            }
            // Ids without an account are left out, so the result can be shorter than the request.
            if (const Account* a = account(*id))
                items.push_back(listEntryJson(*a, "UserId"));
        }
    }
    c.answer =
        Answer(c.msgId(), c.actionId, ErrorCode::Success).raw("result", joinArray(items), rapidjson::kArrayType).done();
}

// --- rooms and invitations ------------------------------------------------------------------------------

void GameServer::roomChanged(const Account& a, int mode, int action)
{
    // Callers pass a user's room without checking it. For a user in no room that is -1, and
    // find(), unlike [], adds no room for it.
    auto room = rooms_.find(mode);
    if (room == rooms_.end())
        return;
    // Built once for all receivers, and sent as a string inside the push. The user concerned is
    // skipped below.
    std::string who = memberJson(a);
    for (int uid : room->second)
        if (uid != a.id)
            push(
                uid, ActionId::MemberChange,
                Push(ActionId::MemberChange).num("action", action).num("gameMode", mode).str("battleUser", who).done());
}

// Does nothing for a user in no room, so callers need not ask first. The user is taken off the
// list before the others are told.
void GameServer::leaveRoom(Account& a)
{
    if (a.room < 0)
        return;
    int mode = a.room;
    auto& members = rooms_[mode];
    members.erase(std::remove(members.begin(), members.end(), a.id), members.end());
    a.room = -1;
    roomChanged(a, mode, MemberAction::Left);
}

void GameServer::enterRoom(Call& c)
{
    int mode = integer(c, "gameMode");
    if (!c.fault.empty())
        return;
    Account& a = *user(c);
    // Entering the room one is already in sends no pushes and just returns the list. Going from
    // room 2 to room 5 tells room 2 "Left" and room 5 "Entered".
    if (a.room != mode)
    {
        leaveRoom(a);
        rooms_[mode].push_back(a.id);
        a.room = mode;
        roomChanged(a, mode, MemberAction::Entered);
    }
    std::vector<std::string> items;
    // The user was added above, so the list includes the one who asked.
    for (int uid : rooms_[mode])
        if (const Account* m = account(uid))
            items.push_back(memberJson(*m));
    c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Success)
                   .raw("battleList", joinArray(items), rapidjson::kArrayType)
                   .done();
}

void GameServer::exitRoom(Call& c)
{
    int mode = integer(c, "gameMode");
    if (!c.fault.empty())
        return;
    Account& a = *user(c);
    // A request that names another room than the current one is ignored, and neither case is
    // answered.
    if (a.room == mode)
        leaveRoom(a);
}

void GameServer::invite(Call& c)
{
    int other = integer(c, "userId");
    Invitation inv;
    // All parameters are read before the fault check, so a faulty request stores no invitation and
    // sends no push.
    inv.mode = integer(c, "gameMode");
    inv.type = integer(c, "gameType");
    inv.masterFirst = boolean(c, "masterFirst");
    inv.isRandom = boolean(c, "isRandom");
    inv.isMatch = boolean(c, "isMatch");
    if (!c.fault.empty())
        return;
    Account& a = *user(c);
    Account* invitee = account(other);
    // A user busy in a match takes invitations only from that match's opponent (a rematch).
    bool free = invitee && invitee->match != 0 ? matches_[invitee->match].players.count(a.id) != 0 : true;
    // The invitee must exist, be someone else, be connected and be free. Failing any of these is
    // told by "success" false under ErrorCode Success.
    bool ok = invitee && invitee != &a && invitee->conn != 0 && free;
    if (ok)
    {
        // One invitation is kept for each pair and direction, so inviting again replaces the
        // earlier settings.
        invitations_[{a.id, invitee->id}] = inv;
        push(invitee->id, ActionId::Invitation,
             Push(ActionId::Invitation)
                 .num("inviteId", a.id)
                 .num("gameMode", inv.mode)
                 .num("gameType", inv.type)
                 .flag("masterFirst", inv.masterFirst)
                 .flag("isRandom", inv.isRandom)
                 .flag("_isMatch", inv.isMatch)
                 .done());
    }
    c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Success).flag("success", ok).done();
}

void GameServer::answerInvitation(Call& c)
{
    int inviterId = integer(c, "userId");
    bool agree = boolean(c, "agree");
    if (!c.fault.empty())
        return;
    Account& a = *user(c);
    // Only an invitation that was sent to this user can be answered, and it is played as the inviter chose.
    auto it = invitations_.find({inviterId, a.id});
    Account* inviter = account(inviterId);
    // This request has no answer of its own, so the refusal is just logged.
    if (it == invitations_.end() || !inviter)
    {
        log("answer to no invitation from " + std::to_string(inviterId) + " dropped");
        return;
    }
    // Copied because erase() destroys the entry. Removing it before the reply is acted on means an
    // invitation can be answered once.
    Invitation inv = it->second;
    invitations_.erase(it);
    if (!agree)
    {
        // The inviter alone hears a refusal. On agreement both hear of it through the match start
        // push.
        push(inviter->id, ActionId::InviteBattleAgree, Push(ActionId::InviteBattleAgree).flag("agree", false).done());
        return;
    }
    startMatch(*inviter, a, inv);
}

void GameServer::startMatch(Account& inviter, Account& invitee, const Invitation& inv)
{
    // A rematch replaces the old match; anyone else still in an old match hears that these two left.
    for (Account* p : {&inviter, &invitee})
        if (p->match != 0)
        {
            // When both were in the same old match, the inviter's turn removes both and deletes
            // it. The invitee still carries its number, which is then cleared, and the search
            // finds nothing more to do.
            auto old = matches_.find(p->match);
            p->match = 0;
            if (old == matches_.end())
                continue;
            // Both are removed whichever of them was in it, as erasing an absent id does nothing.
            // This keeps the new pair from hearing RemoteExitGame about each other.
            old->second.players.erase(inviter.id);
            old->second.players.erase(invitee.id);
            for (int uid : old->second.players)
                push(uid, ActionId::RemoteExitGame, Push(ActionId::RemoteExitGame).done());
            if (old->second.players.empty())
                matches_.erase(old);
        }
    int id = nextMatch_++;
    Match& m = matches_[id];
    m.master = inviter.id;
    // With inviter 3, invitee 7 and masterFirst false, first is 7 and last is 3; the master is 3
    // either way.
    m.first = inv.masterFirst ? inviter.id : invitee.id;
    m.last = inv.masterFirst ? invitee.id : inviter.id;
    m.mode = inv.mode;
    m.type = inv.type;
    m.rtcRoom = "darts-room-" + std::to_string(id);
    m.players = {inviter.id, invitee.id};
    // Must come before the roomChanged() calls at the end, which report isBattle from this number.
    inviter.match = invitee.match = id;
    Json info;
    info.num("masterId", m.master).str("rtc_roomID", m.rtcRoom);
    // account() cannot be null here: both ids come from the accounts passed in.
    info.raw("FirstAttackUser", playerJson(*account(m.first)), rapidjson::kObjectType);
    info.raw("LastAttackUser", playerJson(*account(m.last)), rapidjson::kObjectType);
    std::string text =
        Push(ActionId::MatchStart)
            .raw("battleinfo", info.num("gameMode", m.mode).num("gameType", m.type).done(), rapidjson::kObjectType)
            .done();
    // Both players get the same text and find their own part in it by id.
    push(inviter.id, ActionId::MatchStart, text);
    push(invitee.id, ActionId::MatchStart, text);
    // Each player's room is told, as the two may be in different rooms or in none.
    for (Account* p : {&inviter, &invitee})
        roomChanged(*p, p->room, MemberAction::Changed);
}

// --- the match relay ------------------------------------------------------------------------------------

void GameServer::leaveMatch(Account& a, bool tellOpponent)
{
    // A user in no match has the number 0, finds nothing and leaves again without a push.
    auto it = matches_.find(a.match);
    a.match = 0;
    if (it == matches_.end())
        return;
    // The leaver is removed before the pushes, so only those who stay are told.
    it->second.players.erase(a.id);
    if (tellOpponent)
        for (int uid : it->second.players)
            push(uid, ActionId::RemoteExitGame, Push(ActionId::RemoteExitGame).done());
    // The match lives until its last player has left; the one who stays keeps its number until
    // then.
    if (it->second.players.empty())
        matches_.erase(it);
}

void GameServer::relayRoom(Call& c)
{
    int to = integer(c, "toUserId");
    if (!c.fault.empty())
        return;
    Account& a = *user(c);
    auto m = matches_.find(a.match);
    // Only the two players of a match reach each other (or the sender itself).
    if (m == matches_.end() || (to != m->second.first && to != m->second.last))
    {
        log("3002 from " + std::to_string(a.id) + " to " + std::to_string(to) + " outside a match dropped");
        return;
    }
    Push p(ActionId::AddWebRTC);
    p.num("fromUserId", a.id);
    // Passed on only when it reads exactly true or false; otherwise the push goes out without it,
    // and the request is not a fault.
    if (const auto* v = c.request.find("success"); v && (*v == "true" || *v == "false"))
        p.flag("success", *v == "true");
    push(to, ActionId::AddWebRTC, p.done());
}

void GameServer::relayAction(Call& c)
{
    // The values are relayed as numbers without a check of their range; a missing or unreadable
    // one stops the whole request.
    int to = integer(c, "toUserId"), action = integer(c, "gameAction"), area = integer(c, "area"),
        value = integer(c, "value");
    if (!c.fault.empty())
        return;
    Account& a = *user(c);
    auto m = matches_.find(a.match);
    // The receiver must be one of the match's two players. Anything else is logged and dropped,
    // since the sender expects no answer.
    if (m == matches_.end() || (to != m->second.first && to != m->second.last))
    {
        log("3003 from " + std::to_string(a.id) + " to " + std::to_string(to) + " outside a match dropped");
        return;
    }
    // The sender is the session's user, never a value of the request.
    push(to, ActionId::OpponentAction,
         Push(ActionId::OpponentAction)
             .num("fromUserId", a.id)
             .num("gameAction", action)
             .num("area", area)
             .num("value", value)
             .done());
}

void GameServer::exitGame(Call& c)
{
    Account& a = *user(c);
    // Remembered first, because leaveMatch() clears the number. The room hears of a change only if
    // there was one, while the answer is a success in both cases.
    bool was = a.match != 0;
    leaveMatch(a, true);
    if (was)
        roomChanged(a, a.room, MemberAction::Changed);
    c.answer = Answer(c.msgId(), c.actionId, ErrorCode::Success).done();
}

void GameServer::score(Call& c)
{
    // The two parameters are checked and the score is logged; no stored value changes.
    int mode = integer(c, "gameMode"), type = integer(c, "gameType");
    if (!c.fault.empty())
        return;
    log("score of user " + std::to_string(user(c)->id) + " for mode " + std::to_string(mode) + " type " +
        std::to_string(type) + " taken");
}

void GameServer::push(int uid, int actionId, const std::string& text)
{
    // A "drop-push" entry with uid 0 fits any user. The first entry that fits is used up, so one
    // control line drops one push, and it is spent even when the user is not connected.
    auto dropped =
        std::find_if(droppedPushes_.begin(), droppedPushes_.end(),
                     [&](const auto& d) { return d.first == actionId && (d.second == 0 || d.second == uid); });
    if (dropped != droppedPushes_.end())
    {
        droppedPushes_.erase(dropped);
        log("push " + std::to_string(actionId) + " to " + std::to_string(uid) + " dropped as asked");
        return;
    }
    const Account* a = account(uid);
    // A push for a user who is not connected is lost here; only the "push" control line holds its
    // text for the next login.
    if (a && a->conn != 0)
        outlet_.sendText(a->conn, text);
}

// --- control lines ------------------------------------------------------------------------------------------

std::string GameServer::control(const std::string& line)
{
    // Runs one control line and returns its reply, which begins with "ok" or "error". Commands
    // check their words before they change anything.
    auto words = splitWords(line);
    if (words.empty())
        return "error an empty line";
    const std::string& cmd = words[0];
    // Null for a missing word, for one that is not a number and for an unknown user alike, so each
    // command needs one test for all three.
    auto uidAt = [&](size_t i) -> Account*
    {
        auto id = i < words.size() ? parseInt(words[i]) : std::nullopt;
        return id ? account(*id) : nullptr;
    };
    if (cmd == "account")
        return controlAccount(words);
    if (cmd == "friend")
    {
        Account* a = uidAt(1);
        Account* b = uidAt(2);
        if (words.size() != 3 || !a || !b || a == b)
            return "error usage: friend UID UID (two different users)";
        a->friends.insert(b->id);
        b->friends.insert(a->id);
        return "ok";
    }
    if (cmd == "reset")
    {
        if (words.size() != 1)
            return "error usage: reset";
        reset();
        return "ok";
    }
    if (cmd == "next")
        return controlNext(words, line);
    if (cmd == "push")
    {
        Account* a = uidAt(1);
        // Taken from the line and not from the words, so that blanks inside the JSON text stay as
        // written.
        std::string textToSend = restAfter(line, 2);
        if (!a || textToSend.empty())
            return "error usage: push UID TEXT (a known user)";
        // Two devices started at once cannot know which logs in first: a push for a user not yet
        // connected waits for that user's login. The answer is the same either way, so that a script's
        // output does not depend on which came first.
        if (a->conn == 0)
        {
            a->heldPushes.push_back(textToSend);
            return "ok";
        }
        outlet_.sendText(a->conn, textToSend);
        return "ok";
    }
    if (cmd == "drop-push")
    {
        auto action = words.size() >= 2 ? parseInt(words[1]) : std::nullopt;
        // Without a third word the uid is 0, which push() reads as any user. Surplus words give 0
        // here as well and are refused by the next test.
        auto uid = words.size() == 3 ? parseInt(words[2]) : std::optional<int>(0);
        if (!action || !uid || words.size() > 3)
            return "error usage: drop-push ACTION [UID]";
        droppedPushes_.emplace_back(*action, *uid);
        return "ok";
    }
    if (cmd == "drop")
    {
        Account* a = uidAt(1);
        if (words.size() != 2 || !a)
            return "error usage: drop UID (a known user)";
        if (a->conn == 0)
            return "error user " + words[1] + " is not connected";
        outlet_.drop(a->conn);
        return "ok";
    }
    if (cmd == "refuse")
    {
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off"))
            return "error usage: refuse on|off";
        refuse_ = words[1] == "on";
        return "ok";
    }
    if (cmd == "frames")
    {
        if (words.size() != 1)
            return "error usage: frames";
        return controlFrames();
    }
    return "error unknown command " + cmd + " (account, friend, reset, next, push, drop-push, drop, refuse, frames)";
}

std::string GameServer::controlAccount(const std::vector<std::string>& words)
{
    if (words.size() < 5)
        return "error usage: account MAIL PWD NICK ID [KEY=VALUE...]";
    // Filled in locally and stored at the very end, so a line with an error leaves no half-made
    // account and uses up no uid.
    Account a;
    // In the order of the words after "account". Words cannot hold blanks, so "Ann%20Lee" stands
    // for the nick "Ann Lee".
    std::string* fields[] = {&a.mail, &a.password, &a.nick, &a.vexloId};
    for (size_t i = 0; i < 4; ++i)
        if (!percentDecode(words[i + 1], *fields[i]))
            return "error a bad escape in " + words[i + 1];
    if (a.mail.empty() || a.password.empty())
        return "error an empty mail or password";
    for (size_t i = 5; i < words.size(); ++i)
    {
        // The first "=" ends the key, so a value may itself contain one.
        size_t eq = words[i].find('=');
        std::string key = words[i].substr(0, eq), value;
        if (eq == std::string::npos || !percentDecode(words[i].substr(eq + 1), value))
            return "error not KEY=VALUE: " + words[i];
        // Null for keys that are not plain text; those are tried below as Total and then as one of
        // statKeys().
        std::string* textField = key == "HeadIcon"    ? &a.headIcon
                                 : key == "Signature" ? &a.signature
                                 : key == "Lang"      ? &a.lang
                                 : key == "Fb"        ? &a.fb
                                 : key == "Line"      ? &a.line
                                 : key == "Ig"        ? &a.ig
                                 : key == "Whats"     ? &a.whats
                                                      : nullptr;
        // Only these four give "(null)" and "(none)" a meaning: social() then writes null or
        // leaves the field out. For the other text keys they are ordinary text.
        const bool social = key == "Fb" || key == "Line" || key == "Ig" || key == "Whats";
        if (social && (value == "(null)" || value == "(none)"))
            a.socialForm[key] = value == "(null)" ? Account::SocialForm::Null : Account::SocialForm::Missing;
        else if (textField)
            *textField = value;
        else if (key == "Total")
        {
            auto n = parseInt(value);
            if (!n)
                return "error Total is not a number: " + value;
            a.total = *n;
        }
        else if (std::find(statKeys().begin(), statKeys().end(), key) != statKeys().end())
        {
            auto n = parseReal(value);
            if (!n)
                return "error " + key + " is not a number: " + value;
            a.stats[key] = *n;
        }
        else
            return "error unknown key " + key;
    }
    // login() and searchId() take the first match, so mail and id must each stay unique.
    for (const auto& [id, other] : accounts_)
    {
        if (other.mail == a.mail)
            return "error mail taken";
        if (other.vexloId == a.vexloId)
            return "error id taken";
    }
    a.id = nextUid_++;
    accounts_[a.id] = a;
    return "ok " + std::to_string(a.id);
}

std::string GameServer::controlNext(const std::vector<std::string>& words, const std::string& line)
{
    const char* usage = "error usage: next ACTION error CODE|delay SECONDS|never|raw TEXT|binary|drop";
    // Fewer than three words leave this empty, which also guarantees that words[2] exists below.
    auto action = words.size() >= 3 ? parseInt(words[1]) : std::nullopt;
    if (!action)
        return usage;
    Hook h;
    const std::string& kind = words[2];
    // The number is tried in the condition, so that reading it again below cannot fail.
    if (kind == "error" && words.size() == 4 && parseInt(words[3]))
    {
        h.kind = Hook::Kind::Error;
        h.code = *parseInt(words[3]);
    }
    else if (kind == "delay" && words.size() == 4 && parseReal(words[3]) && *parseReal(words[3]) >= 0 &&
             *parseReal(words[3]) <= 3600)
    {
        h.kind = Hook::Kind::Delay;
        // Between 0 and 3600 seconds; the condition above sends anything else to the usage text.
        h.seconds = *parseReal(words[3]);
    }
    else if (kind == "raw" && words.size() >= 4)
    {
        h.kind = Hook::Kind::Raw;
        // The text starts behind "next", the action and "raw", with its blanks kept. handle()
        // later fills in the message number.
        h.text = restAfter(line, 3);
    }
    else if (words.size() == 3 && (kind == "never" || kind == "binary" || kind == "drop"))
        h.kind = kind == "never" ? Hook::Kind::Never : kind == "binary" ? Hook::Kind::Binary : Hook::Kind::Drop;
    else
        return usage;
    // Hooks of one action form a queue and handle() takes one for each request: "next 5 never"
    // followed by "next 5 drop" leaves the first request without an answer and drops the
    // connection at the second.
    hooks_[*action].push_back(h);
    return "ok";
}

std::string GameServer::controlFrames()
{
    // The count comes first and tells the reader how many lines follow.
    std::string out = "ok " + std::to_string(frames_.size());
    for (const std::string& f : frames_)
    {
        // One frame a line: a line break inside a frame is shown escaped.
        out += '\n';
        for (char ch : f)
        {
            // The backslash is doubled so that a real line break, shown as \n, differs from a
            // backslash and an "n" in the frame, shown as \\n.
            if (ch == '\\')
                out += "\\\\";
            else if (ch == '\n')
                out += "\\n";
            else if (ch == '\r')
                out += "\\r";
            else
                out += ch;
        }
    }
    // Reading empties the store, so the next "frames" shows what arrived since.
    frames_.clear();
    return out;
}

void GameServer::reset()
{
    // close() must not call closed() before this loop ends, as that would erase from the map being
    // walked.
    for (const auto& [conn, c] : connections_)
        outlet_.close(conn);
    // Late frames from the old connections are from now on recorded but not handled.
    connections_.clear();
    accounts_.clear();
    // Numbering starts again at 1, so a script gets the same ids after each reset.
    nextUid_ = 1;
    rooms_.clear();
    matches_.clear();
    nextMatch_ = 1;
    invitations_.clear();
    hooks_.clear();
    droppedPushes_.clear();
    frames_.clear();
    refuse_ = false;
    // Makes answers still waiting on a timer void; deliver() compares this number before it sends
    // them.
    ++generation_;
}

} // namespace standin
