// A record that keeps only its most recent entries. The host's calls, the board's commands and the sounds
// played are recorded for whoever looks (a test, the driver, the virtual board), but a long session
// would otherwise keep every one of them; readers only ever look at the latest. The record also counts
// every entry it was given, so that a reader can take what came since its last look.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace engine
{

template <typename T>
class RecentRecord
{
public:
    using const_iterator = typename std::deque<T>::const_iterator;

    explicit RecentRecord(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    void push(T entry)
    {
        if (entries_.size() >= capacity_)
            entries_.pop_front();
        entries_.push_back(std::move(entry));
        ++total_;
    }
    // Forgets the kept entries; the count of entries ever given goes on.
    void clear() { entries_.clear(); }
    // Forgets everything, the count included.
    void reset()
    {
        entries_.clear();
        total_ = 0;
    }

    std::size_t capacity() const { return capacity_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const T& operator[](std::size_t i) const { return entries_[i]; }
    const T& front() const { return entries_.front(); }
    const T& back() const { return entries_.back(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // How many entries were ever given since the last reset (kept or not).
    std::size_t total() const { return total_; }
    // The index of the first kept entry given after the first `seen` entries; size() when there is none.
    // A count beyond the total means the record was reset since: every kept entry is new.
    std::size_t indexAfter(std::size_t seen) const
    {
        if (seen > total_)
            return 0;
        const std::size_t dropped = total_ - entries_.size();
        return seen <= dropped ? 0 : seen - dropped;
    }

private:
    std::size_t capacity_;
    std::size_t total_ = 0;
    std::deque<T> entries_;
};

} // namespace engine
