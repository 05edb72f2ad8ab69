// A file or frame name with at most one printf-style index ("coin00%d.png", "%02d.png"), expanded per index.
#pragma once

#include <string>

namespace assetgen
{

class NamePattern
{
public:
    // False (and `error` says why) unless the text holds no conversion or exactly one of the forms
    // %d, %Nd or %0Nd; "%%" stands for a percent sign.
    bool parse(const std::string& text, std::string& error);

    bool hasIndex() const { return hasIndex_; }
    // The name for one index, as printf would print it; the text itself when it has no index.
    std::string format(int index) const;

private:
    std::string prefix_;
    std::string suffix_;
    bool hasIndex_ = false;
    bool zeroPad_ = false;
    int width_ = 0;
};

} // namespace assetgen
