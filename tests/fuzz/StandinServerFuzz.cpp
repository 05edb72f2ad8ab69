// Fuzzes the stand-in game server's protocol: any sequence of frames on two logged-in connections, opens,
// closes and control lines runs without a fault, and without control lines (which can send any text)
// everything the server sends is a JSON object.
#include "FuzzSupport.h"
#include "GameServer.h"

#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

class Recorder final : public standin::Outlet
{
public:
    virtual ~Recorder() = default;
    void sendText(int conn, const std::string& text) override { record(conn, text); }
    void sendBinary(int conn, const std::string& bytes) override { record(conn, bytes); }
    void close(int) override {}
    void drop(int) override {}
    void after(double, std::function<void()> task) override { tasks.push_back(std::move(task)); }

    void record(int conn, const std::string& text)
    {
        rapidjson::Document d;
        d.Parse(text.c_str(), text.size());
        if (strict)
            fuzz::require(!d.HasParseError() && d.IsObject());
        if (!d.HasParseError() && d.IsObject() && d.HasMember("SessionID") && d["SessionID"].IsString())
            sids[conn] = d["SessionID"].GetString();
    }

    bool strict = true;
    std::map<int, std::string> sids;
    std::vector<std::function<void()>> tasks;
};

std::string replaceAll(std::string text, const std::string& mark, const std::string& by)
{
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

} // namespace

// Lines: "!LINE" a control line; "+N" / "~N" opens / closes connection N; "N FRAME" a frame from
// connection N (1 when the line does not start with a digit and a blank). "{sid}" stands for the session
// id that the connection's last login was given.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input = fuzz::text(data, size);
    Recorder out;
    out.strict = input.find('!') == std::string::npos;
    standin::GameServer server(out);
    server.control("account a@x pw Ann A1");
    server.control("account b@x pw Bob B1");
    for (int conn : {1, 2})
    {
        server.opened(conn);
        server.received(conn,
                        "?d=MsgId=0&sign=&uid=0&st=st&sid=&ActionId=1004&account=" +
                            std::string(conn == 1 ? "a" : "b") + "@x&pwd=pw&lang=JP",
                        false);
    }
    std::istringstream lines(input);
    std::string line;
    while (std::getline(lines, line))
    {
        if (!line.empty() && line[0] == '!')
        {
            server.control(line.substr(1));
            continue;
        }
        if (line.size() >= 2 && (line[0] == '+' || line[0] == '~') && line[1] >= '1' && line[1] <= '4')
        {
            int conn = line[1] - '0';
            if (line[0] == '+')
                server.opened(conn);
            else
                server.closed(conn);
            continue;
        }
        int conn = 1;
        if (line.size() >= 2 && line[0] >= '1' && line[0] <= '4' && line[1] == ' ')
        {
            conn = line[0] - '0';
            line = line.substr(2);
        }
        server.received(conn, replaceAll(line, "{sid}", out.sids[conn]), line.size() % 7 == 0);
    }
    for (size_t i = 0; i < out.tasks.size(); ++i)
        out.tasks[i]();
    return 0;
}
