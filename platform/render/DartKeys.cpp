// Typing darts.
#include "render/DartKeys.h"

#include <cctype>

namespace render
{
namespace
{
// The kinds that wait for a number. `b` is not among them, since a bull is complete without one;
// `type` handles it separately.
bool isKind(char c)
{
    return c == 't' || c == 'd' || c == 's' || c == 'o';
}

DartKeys::Action error(std::string text)
{
    return {DartKeys::Action::Kind::Error, {}, std::move(text)};
}
} // namespace

// The pieces of a typed dart become the host's name for it: `t` and 20 give "T20".
DartKeys::Action DartKeys::dart(char kind, int number)
{
    return {Action::Kind::Dart, std::string(1, static_cast<char>(std::toupper(kind))) + std::to_string(number), {}};
}

// Turns a kind with at least one digit into its dart: "t2" gives T2. A kind letter alone gives
// nothing and is dropped without an error. The buffer is empty afterwards in both cases.
std::vector<DartKeys::Action> DartKeys::complete()
{
    std::vector<Action> out;
    if (buffer_.size() >= 2)
        out.push_back(dart(buffer_[0], std::stoi(buffer_.substr(1))));
    buffer_.clear();
    return out;
}

std::vector<DartKeys::Action> DartKeys::type(char typed)
{
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(typed)));
    waited_ = 0;
    if (c == ' ' || c == ',')
        return complete();
    if (std::isdigit(static_cast<unsigned char>(c)))
    {
        if (buffer_.empty())
            return {error("type t, d, s or o before the number")};
        // Here the buffer holds the kind and at most the digit 1 or 2, as anything higher was sent
        // at once. So "t2" and 0 make 20, while "t2" and 5 make 25 and drop the whole entry. A
        // leading 0 is refused too.
        std::string number = buffer_.substr(1) + c;
        int value = std::stoi(number);
        if (value < 1 || value > 20)
        {
            std::string wrong = std::string(1, static_cast<char>(std::toupper(buffer_[0]))) + number;
            buffer_.clear();
            return {error(wrong + ": the numbers go from 1 to 20")};
        }
        buffer_ += c;
        // 3 to 9, or two digits: no further digit can follow.
        if (value >= 3)
            return complete();
        return {};
    }
    if (c == 'b')
    {
        char kind = buffer_.empty() ? 's' : buffer_[0];
        std::vector<Action> out;
        // A pending number is a dart of its own: "d1" and then `b` give D1 and SB, not DB. The `d`
        // counts for the bull only while no digit has followed it.
        if (buffer_.size() >= 2)
        {
            out = complete();
            kind = 's';
        }
        buffer_.clear();
        if (kind == 't')
            out.push_back(error("there is no triple bull"));
        else
            out.push_back({Action::Kind::Dart, kind == 'd' ? "DB" : "SB", {}});
        return out;
    }
    if (isKind(c))
    {
        // A new kind letter also ends a pending number: "t1" and then `d` send T1 and start a D. A
        // lone letter is simply replaced.
        std::vector<Action> out = complete();
        buffer_ = std::string(1, c);
        return out;
    }
    buffer_.clear();
    auto byte = static_cast<unsigned char>(typed);
    // A character beyond ASCII comes as several bytes: one word about it, on its first byte.
    if (byte >= 0x80 && byte < 0xC0)
        return {};
    std::string key = byte >= 0x80 ? std::string("that key") : std::string("'") + typed + "'";
    return {error("unknown key " + key + ": t, d, s, o, b, a number, or Enter")};
}

std::vector<DartKeys::Action> DartKeys::enter()
{
    waited_ = 0;
    if (buffer_.empty())
        return {{Action::Kind::Change, {}, {}}};
    // Unlike a space or comma, Enter reports a kind that lacks its number.
    if (buffer_.size() == 1)
    {
        std::string kind(1, static_cast<char>(std::toupper(buffer_[0])));
        buffer_.clear();
        return {error(kind + " needs a number")};
    }
    return complete();
}

void DartKeys::backspace()
{
    waited_ = 0;
    if (!buffer_.empty())
        buffer_.pop_back();
}

// The clock runs only while a number is pending, and only 1 and 2 ever wait, since `type` sends 3
// and above itself. Every key sets the wait back to zero.
std::vector<DartKeys::Action> DartKeys::advance(double dt)
{
    if (!isWaiting())
        return {};
    waited_ += dt;
    if (waited_ < kPause)
        return {};
    waited_ = 0;
    return complete();
}

} // namespace render
