// How much of one message the client's log lines show: a server that sends megabytes must not make the
// log as large (nor the time spent writing it as long).
#pragma once

#include <string>

// At most the first `kLoggedBytes` of an already redacted text (cut on a UTF-8 character boundary), with
// the whole length said after it; a shorter text unchanged.
std::string logExcerpt(const std::string& text);

constexpr size_t kLoggedBytes = 4096;
