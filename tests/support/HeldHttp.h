// HTTP answers under held delivery: one let through by its request's tag, or all of them at a test's end.
#pragma once

#include "net/EventQueue.h"
#include "net/HttpClient.h"

#include <chrono>
#include <string>

namespace darts_test
{

// Delivers the held answer of the request tagged `tag`; false when none came within `millis`.
inline bool deliverHttp(const std::string& tag, int millis = 5000)
{
    net::HttpClient* client = net::HttpClient::getInstance();
    return net::EventQueue::instance().deliverFirst(
        net::HttpClient::kChannel,
        [&](const net::Event& e)
        {
            const std::string* t = client->pendingTag(e.source);
            return t && *t == tag;
        },
        std::chrono::milliseconds(millis));
}

// Lets every request still under way answer, so that nothing stays pending in the process-wide queue for
// the next test.
inline void drainHttp()
{
    for (int i = 0; i < 100 && net::HttpClient::getInstance()->pendingCount() > 0; ++i)
        net::EventQueue::instance().deliverFirst(
            net::HttpClient::kChannel, [](const net::Event&) { return true; }, std::chrono::milliseconds(100));
}

} // namespace darts_test
