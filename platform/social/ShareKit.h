// The social-sharing kit's stand-in: initialised once at start-up; its photo-share dialog logs what it was
// asked to share and keeps a record of it for tests.
#pragma once

#include <string>
#include <vector>

namespace social
{

struct ShareRecord
{
    enum class Kind
    {
        Photo
    };
    Kind kind = Kind::Photo;
    std::string title;
    std::string imagePath;
};

class FacebookPlugin
{
public:
    static FacebookPlugin* getInstance();

    void init();
    bool isInitialized() const { return initialized_; }
    // Opens the share dialog; nothing comes back to the caller.
    void shareOpenDialog(const ShareRecord& record);

    const std::vector<ShareRecord>& shared() const { return shared_; }
    void reset();

private:
    bool initialized_ = false;
    std::vector<ShareRecord> shared_;
};

} // namespace social
