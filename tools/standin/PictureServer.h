// The stand-in picture server's state and protocol: pictures by name, uploads of the multipart part
// "logo" stored under new names, and the control lines that tests use to store pictures and to force the
// next answers. It knows nothing of sockets; PictureNetwork.h carries the requests.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace standin
{

// How one request is answered.
struct PictureAnswer
{
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    // Sent as they are instead of a response, then the connection is closed (broken answers).
    bool raw = false;
    // Answered after this many seconds.
    double delay = 0;
    // Never answered: the connection stays open until the client gives up.
    bool never = false;
};

class PictureServer
{
public:
    // One request: method, target (path and query), its Content-Type and its body.
    PictureAnswer handle(const std::string& method, const std::string& target, const std::string& contentType,
                         const std::string& body);
    // One control line; the answer is "ok", "ok ..." or "error ...".
    std::string control(const std::string& line);

private:
    struct Hook
    {
        enum class Kind
        {
            Status,
            Raw,
            Delay,
            Never
        } kind = Kind::Never;
        int status = 0;
        double seconds = 0;
        std::string text;
    };

    PictureAnswer icon(const std::map<std::string, std::string>& query);
    PictureAnswer upload(const std::map<std::string, std::string>& query, const std::string& contentType,
                         const std::string& body);
    std::string controlNext(const std::vector<std::string>& words, const std::string& line);
    // A forced answer for the next request of this kind ("icon" or "upload"), applied to `normal`.
    bool applyHook(const std::string& kind, PictureAnswer& answer);

    std::map<std::string, std::string> pictures_;
    std::map<std::string, std::deque<Hook>> hooks_;
    int uploads_ = 0; // never reset, so that a name once given is never given again
    bool haveUpload_ = false;
    std::string lastUploadType_, lastUploadBody_;
};

} // namespace standin
