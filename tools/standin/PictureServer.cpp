// The stand-in picture server's protocol.
#include "PictureServer.h"

#include "ControlLine.h"
#include "Envelope.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

namespace standin
{

namespace
{
// Goes to standard error because the first line of standard output is reserved for the port.
void log(const std::string& line)
{
    std::cerr << "darts-picture-server: " << line << '\n';
}

// The query's pairs with their address escapes decoded (the devices write "%XX" for the bytes an address
// cannot hold as themselves); false when an escape is broken.
bool parseQuery(const std::string& query, std::map<std::string, std::string>& out)
{
    size_t start = 0;
    while (start <= query.size())
    {
        size_t amp = query.find('&', start);
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        if (!pair.empty())
        {
            // Without "=", eq is npos: the whole pair becomes the name and the value is empty.
            size_t eq = pair.find('=');
            std::string name, value;
            if (!percentDecode(pair.substr(0, eq), name) ||
                !percentDecode(eq == std::string::npos ? "" : pair.substr(eq + 1), value))
                return false;
            // emplace keeps the first of repeated names, so "id=1&id=2" gives id 1.
            out.emplace(name, value);
        }
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    return true;
}

// The boundary parameter of a multipart Content-Type; empty when there is none.
std::string boundaryOf(const std::string& contentType)
{
    if (contentType.rfind("multipart/form-data", 0) != 0)
        return "";
    size_t at = contentType.find("boundary=");
    if (at == std::string::npos)
        return "";
    // Skips the 9 characters of "boundary=", then cuts at the next parameter and strips quotes:
    // boundary="ab"; x=1 gives ab.
    std::string b = contentType.substr(at + 9);
    b = b.substr(0, b.find(';'));
    if (b.size() >= 2 && b.front() == '"' && b.back() == '"')
        b = b.substr(1, b.size() - 2);
    return b;
}

// The bytes of the form part named `field`; false when the body has no such part.
bool formPart(const std::string& body, const std::string& boundary, const std::string& field, std::string& out)
{
    // Each pass starts with pos on a delimiter. With boundary B, the body "--B", CRLF, headers,
    // blank line, "XY", CRLF, "--B--" yields "XY" if the headers name the field; otherwise the
    // next pass meets the closing "--" and returns false.
    const std::string delimiter = "--" + boundary;
    size_t pos = body.find(delimiter);
    while (pos != std::string::npos)
    {
        size_t start = pos + delimiter.size();
        if (body.compare(start, 2, "--") == 0 || body.compare(start, 2, "\r\n") != 0)
            return false;
        start += 2;
        size_t headEnd = body.find("\r\n\r\n", start);
        if (headEnd == std::string::npos)
            return false;
        // The CRLF before a delimiter belongs to the delimiter, not to the content, so a picture
        // comes out without two extra bytes.
        size_t next = body.find("\r\n" + delimiter, headEnd + 4);
        if (next == std::string::npos)
            return false;
        std::string head = body.substr(start, headEnd - start);
        if (head.find("name=\"" + field + "\"") != std::string::npos)
        {
            out = body.substr(headEnd + 4, next - headEnd - 4);
            return true;
        }
        // Steps over that CRLF so that pos is on the delimiter itself again.
        pos = next + 2;
    }
    return false;
}

std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The bytes must be unsigned: a negative char would index outside the digits. Byte 0x89 gives
    // "89".
    for (unsigned char c : bytes)
    {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// "\r", "\n", "\t" and "\\" in a raw answer given on one control line.
std::string unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size())
        {
            out += text[i];
            continue;
        }
        char c = text[++i];
        // Any other escaped character stands for itself, which is how a double backslash becomes
        // one. The six characters a\r\nb become four bytes.
        out += c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

PictureAnswer plain(int status, std::string body)
{
    PictureAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}
} // namespace

// Splits the target at "?", decodes the query and picks the handler by path and method together,
// so a known path with the wrong method also gets 404. A broken escape is refused with 400 before
// any handler runs, and so uses up no forced answer.
PictureAnswer PictureServer::handle(const std::string& method, const std::string& target,
                                    const std::string& contentType, const std::string& body)
{
    size_t question = target.find('?');
    std::string path = target.substr(0, question);
    std::map<std::string, std::string> query;
    if (question != std::string::npos && !parseQuery(target.substr(question + 1), query))
        return plain(400, "a bad escape in the query\n");
    // The status is 200 even when the control line fails; the caller has to look for "error" in
    // the body.
    if (path == "/control" && method == "POST")
        return plain(200, control(body));
    if (path == "/icon" && method == "GET")
        return icon(query);
    if (path == "/upload" && method == "POST")
        return upload(query, contentType, body);
    return plain(404, "no such path\n");
}

// Takes the oldest forced answer queued for this kind, so each one serves a single request. True
// means the answer is complete and the caller must return it; false means the caller goes on to
// build the normal one.
bool PictureServer::applyHook(const std::string& kind, PictureAnswer& answer)
{
    auto it = hooks_.find(kind);
    if (it == hooks_.end() || it->second.empty())
        return false;
    Hook h = it->second.front();
    it->second.pop_front();
    switch (h.kind)
    {
    case Hook::Kind::Status:
        answer = plain(h.status, "status " + std::to_string(h.status) + "\n");
        return true;
    case Hook::Kind::Raw:
        answer = PictureAnswer{};
        answer.raw = true;
        answer.body = unescape(h.text);
        return true;
    case Hook::Kind::Delay:
        // Only the delay is set, and false lets the normal answer be built. Callers must therefore
        // fill in this same object, since a fresh one would lose the delay.
        answer.delay = h.seconds;
        return false;
    case Hook::Kind::Never:
        answer = PictureAnswer{};
        answer.never = true;
        return true;
    }
    return false;
}

PictureAnswer PictureServer::icon(const std::map<std::string, std::string>& query)
{
    PictureAnswer answer;
    if (applyHook("icon", answer))
        return answer;
    auto id = query.find("id");
    // A request without an id is treated like one for an unknown picture.
    auto picture = id == query.end() ? pictures_.end() : pictures_.find(id->second);
    if (picture == pictures_.end())
    {
        // The picture server's way of saying that it has no such picture.
        answer.body = "false";
        return answer;
    }
    answer.contentType = "image/jpeg";
    answer.body = picture->second;
    return answer;
}

PictureAnswer PictureServer::upload(const std::map<std::string, std::string>& query, const std::string& contentType,
                                    const std::string& body)
{
    // Recorded before the forced answers are applied, so last-upload shows what the client sent
    // even when the upload was made to fail.
    haveUpload_ = true;
    lastUploadType_ = contentType;
    lastUploadBody_ = body;
    PictureAnswer answer;
    if (applyHook("upload", answer))
        return answer;
    // No credentials are checked: registration uploads before the account exists. The password is
    // never written to the log.
    auto account = query.find("account");
    std::string part;
    answer.contentType = "application/json";
    if (!formPart(body, boundaryOf(contentType), "logo", part))
    {
        // A missing part is reported through the JSON code, with the HTTP status still 200.
        answer.body = "{\"code\":1,\"result\":{}}";
        return answer;
    }
    // The type is judged by the first four bytes alone; anything that is not PNG, an empty part
    // included, is named .jpg.
    bool png = part.compare(0, 4, "\x89PNG") == 0;
    std::string name = "upload_" + std::to_string(++uploads_) + (png ? ".png" : ".jpg");
    // From here on the picture can be fetched as /icon?id= with the returned name, such as
    // upload_1.png for a first upload that is a PNG.
    pictures_[name] = part;
    log("upload of " + std::to_string(part.size()) + " bytes from " +
        (account == query.end() ? std::string("nobody") : account->second) + " stored as " + name);
    // The name needs no JSON escaping, being made only of fixed text and a number.
    answer.body = "{\"code\":0,\"result\":{\"filename\":\"" + name + "\"}}";
    return answer;
}

std::string PictureServer::control(const std::string& line)
{
    auto words = splitWords(line);
    if (words.empty())
        return "error an empty line";
    const std::string& cmd = words[0];
    if (cmd == "picture")
    {
        std::string name;
        if (words.size() != 3 || !percentDecode(words[1], name))
            return "error usage: picture NAME FILE (NAME percent-encoded)";
        std::ifstream in(words[2], std::ios::binary);
        if (!in)
            return "error cannot read " + words[2];
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Replaces any picture already stored under this name.
        pictures_[name] = bytes;
        return "ok " + std::to_string(bytes.size());
    }
    if (cmd == "reset")
    {
        if (words.size() != 1)
            return "error usage: reset";
        pictures_.clear();
        // Forced answers still waiting are dropped, so they cannot reach the requests of a later
        // test.
        hooks_.clear();
        haveUpload_ = false;
        lastUploadType_.clear();
        lastUploadBody_.clear();
        return "ok";
    }
    if (cmd == "next")
        return controlNext(words, line);
    if (cmd == "last-upload")
    {
        if (words.size() != 1)
            return "error usage: last-upload";
        if (!haveUpload_)
            return "error no upload yet";
        // The type is on the first line and the body on the second, in hex because it may hold
        // line breaks and other binary bytes.
        return "ok " + lastUploadType_ + "\n" + hex(lastUploadBody_);
    }
    return "error unknown command " + cmd + " (picture, reset, next, last-upload)";
}

// Checks one "next" line completely before queueing anything, so a bad line leaves the queues
// unchanged.
std::string PictureServer::controlNext(const std::vector<std::string>& words, const std::string& line)
{
    const char* usage = "error usage: next icon|upload status CODE|raw TEXT|delay SECONDS|never";
    if (words.size() < 3 || (words[1] != "icon" && words[1] != "upload"))
        return usage;
    Hook h;
    const std::string& kind = words[2];
    // The parse result is tested before it is dereferenced, and only three-digit codes pass: 99
    // and 1000 get the usage text.
    if (kind == "status" && words.size() == 4 && parseInt(words[3]) && *parseInt(words[3]) >= 100 &&
        *parseInt(words[3]) <= 999)
    {
        h.kind = Hook::Kind::Status;
        h.status = *parseInt(words[3]);
    }
    else if (kind == "raw" && words.size() >= 4)
    {
        h.kind = Hook::Kind::Raw;
        // Taken from the original line, not from the split words, because the text may consist of
        // several words.
        h.text = restAfter(line, 3);
    }
    else if (kind == "delay" && words.size() == 4 && parseReal(words[3]) && *parseReal(words[3]) >= 0 &&
             *parseReal(words[3]) <= 3600)
    {
        h.kind = Hook::Kind::Delay;
        h.seconds = *parseReal(words[3]);
    }
    else if (kind == "never" && words.size() == 3)
        h.kind = Hook::Kind::Never;
    else
        return usage;
    // Icon and upload have separate queues, served in order: after "next icon status 500" and
    // "next icon never", the first icon request gets 500 and the second is held, while uploads are
    // unaffected.
    hooks_[words[1]].push_back(h);
    return "ok";
}

} // namespace standin
