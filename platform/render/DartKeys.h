// The virtual board's keyboard: darts typed as a kind and a number ("t20", "d16", "s5" inner single,
// "o7" outer single), "b" for the outer bull, "db" for the inner bull, and Enter for the change button.
#pragma once

#include <string>
#include <vector>

namespace render
{

class DartKeys
{
public:
    struct Action
    {
        enum class Kind
        {
            Dart,   // `dart` is the host's dart name: "T20", "O7", "SB", "DB"
            Change, // the board's change button
            Error,  // `text` says what was wrong; what was typed is dropped
        };
        Kind kind;
        std::string dart;
        std::string text;
        bool operator==(const Action&) const = default;
    };

    // How long a number that could still grow ("t2" before "t20") waits for its next digit, in seconds.
    static constexpr double kPause = 0.8;

    // One typed character; what it completes (a dart that cannot grow is sent at once).
    std::vector<Action> type(char c);
    // Enter: the dart being typed, or the change button when nothing is being typed.
    std::vector<Action> enter();
    // Backspace and Escape.
    void backspace();
    void clear() { buffer_.clear(); }
    // Time passing: a pending number that waited `kPause` is sent as it stands.
    std::vector<Action> advance(double dt);

    const std::string& typed() const { return buffer_; }
    bool isWaiting() const { return buffer_.size() >= 2; }

private:
    std::vector<Action> complete();
    static Action dart(char kind, int number);

    std::string buffer_; // a kind letter, then at most two digits
    double waited_ = 0;
};

} // namespace render
