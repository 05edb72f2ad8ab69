// The sharing kit's stand-in.
#include "social/ShareKit.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace social
{

// One instance, built on the first call and shared by the whole program, turns each share request
// into a log line and a stored record, even before init or when the picture does not exist.
FacebookPlugin* FacebookPlugin::getInstance()
{
    static FacebookPlugin instance;
    return &instance;
}

void FacebookPlugin::init()
{
    initialized_ = true;
    engine::log("ShareKit: Facebook plugin initialised");
}

void FacebookPlugin::shareOpenDialog(const ShareRecord& record)
{
    if (!initialized_)
        engine::log("ShareKit: share dialog asked for before the plugin was initialised");
    bool exists = engine::FileUtils::getInstance()->isFileExist(record.imagePath);
    engine::log("ShareKit: share dialog: photo \"%s\" titled \"%s\"%s", record.imagePath.c_str(), record.title.c_str(),
                exists ? "" : " (no such picture)");
    shared_.push_back(record);
}

// The instance outlives a single test, so both the flag and the records have to be cleared here.
void FacebookPlugin::reset()
{
    initialized_ = false;
    shared_.clear();
}

} // namespace social
