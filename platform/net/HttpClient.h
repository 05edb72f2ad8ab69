// An HTTP/1.1 client (plain http:// only) whose answers reach the main thread through the network event
// queue: one request per connection, a time limit per request, no redirects, cookies or TLS.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace net
{

struct HttpResponse
{
    // The HTTP status, -1 when no response head arrived.
    int status = -1;
    // True only when the whole response was read.
    bool succeeded = false;
    std::string body;
    std::string tag;
};

struct HttpRequest
{
    enum class Type
    {
        GET,
        POST
    };
    std::string url;
    Type type = Type::GET;
    // "Name: value" lines.
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
    std::function<void(const HttpResponse&)> callback;
};

class HttpClient
{
public:
    // The channel of the event queue that the answers travel on.
    static constexpr const char* kChannel = "http";
    // A larger response body is refused (status -1, not succeeded).
    static constexpr size_t kMaxBody = 8u << 20;
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

    static HttpClient* getInstance();

    // Main thread. Starts the request; its callback runs on the main thread once, unless cancelled. An
    // address that cannot be used is answered like an unreachable server. The URL is never logged: the
    // upload address carries a password.
    uint64_t send(HttpRequest request);
    // The request's callback will not run.
    void cancel(uint64_t id);
    // The tag of a request whose answer has not been handled yet; null when none.
    const std::string* pendingTag(uint64_t id) const;
    // Requests whose answers have not been handled yet.
    size_t pendingCount() const { return pending_.size(); }

    // How long a request may take as a whole; tests shorten it.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds timeout() const { return timeout_; }

private:
    HttpClient() = default;
    struct Pending
    {
        std::string tag;
        std::function<void(const HttpResponse&)> callback;
    };
    std::map<uint64_t, Pending> pending_;
    std::chrono::milliseconds timeout_ = kDefaultTimeout;
};

} // namespace net
