// Fuzzes the layout reader: any layout file gives a node tree or the placeholder with one log line, and a
// timeline; the nodes are released again.
#include "FuzzSupport.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "ui/LayoutLoader.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::logging::setOutputEnabled(false);
    engine::FileUtils::getInstance()->setResourceRoot(fuzz::folder());
    engine::FileUtils::getInstance()->setWritablePath(fuzz::folder() + "writable/");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::writeFile(fuzz::folder() + "layouts/Fuzz.json", fuzz::text(data, size));
    // The loader remembers what it found; setting the root again forgets it.
    engine::FileUtils::getInstance()->setResourceRoot(fuzz::folder());
    {
        engine::RefPtr<engine::Node> root = engine::ui::LayoutLoader::load("Fuzz.csb");
        fuzz::require(root.get() != nullptr);
        engine::RefPtr<engine::ui::Timeline> timeline = engine::ui::LayoutLoader::loadTimeline("Fuzz.csb");
        fuzz::require(timeline.get() != nullptr);
        engine::RefPtr<engine::Node> sized = engine::ui::LayoutLoader::loadSized("Fuzz.csb");
        fuzz::require(sized.get() != nullptr);
    }
    engine::ReleasePool::instance().drain();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    return 0;
}
