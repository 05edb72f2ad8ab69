// Shared test set-up.
#include "support/TestEnvironment.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace darts_test
{

// Sets up what the tests share through the engine's process-wide objects. Log output and the
// resource root are set once for the run, while a log sink and a writable folder last only as long
// as the object that made them. Those two objects undo in the destructor what the constructor did,
// so writable folders in use together must end in reverse order.
void QuietEnvironment::SetUp()
{
    const char* keep = std::getenv("DARTS_TEST_LOG");
    engine::logging::setOutputEnabled(keep && *keep == '1');
    engine::FileUtils::getInstance()->setResourceRoot(DARTS_RESOURCES);
}

LogCapture::LogCapture()
{
    // The sink holds this object's address, so it has to be removed before the object dies.
    id_ = engine::logging::addSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture()
{
    engine::logging::removeSink(id_);
}

bool LogCapture::contains(const std::string& line) const
{
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

bool LogCapture::containsSubstring(const std::string& text) const
{
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TempWritableDir::TempWritableDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "darts-test-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    path_ = std::string(made ? made : pattern.c_str()) + "/";
    previous_ = engine::FileUtils::getInstance()->getWritablePath();
    engine::FileUtils::getInstance()->setWritablePath(path_);
    engine::UserDefault::getInstance()->reload();
    engine::SecureStore::getInstance()->reload();
}

TempWritableDir::~TempWritableDir()
{
    // The path goes back before the stores reload, and the folder is deleted last.
    engine::FileUtils::getInstance()->setWritablePath(previous_);
    engine::UserDefault::getInstance()->reload();
    engine::SecureStore::getInstance()->reload();
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace darts_test
