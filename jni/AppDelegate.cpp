// The start-up sequence of the program.
#include "AppDelegate.h"

#include "audio/SoundEngine.h"
#include "core/MyResources.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "shell/MainScene.h"
#include "shell/SettingScene.h"
#include "social/ShareKit.h"

using namespace engine;

namespace
{
// Takes the program from its start-up hook to the first running scene, and ties the frame loop to
// the foreground. The hook only constructs the application object; launching it sets up the view,
// the design resolution and the search order, then the database, the sounds and the animations.
// The sizes are logged before and after the design resolution is set, so the log shows what that
// step changed.
void logSizes(Director* director)
{
    Size win = director->getWinSize();
    Size pixels = director->getWinSizeInPixels();
    Size visible = director->getVisibleSize();
    Vec2 origin = director->getVisibleOrigin();
    log("***TOVAK: winSize %.1f x %.1f", win.width, win.height);
    log("***TOVAK: winSizeInPixels %.1f x %.1f", pixels.width, pixels.height);
    log("***TOVAK: visibleSize %.1f x %.1f", visible.width, visible.height);
    log("***TOVAK: visibleOrigin %.1f, %.1f", origin.x, origin.y);
}
} // namespace

void AppDelegate::initGLContextAttrs()
{
    GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool AppDelegate::applicationDidFinishLaunching()
{
    social::FacebookPlugin::getInstance()->init();

    Director* director = Director::getInstance();
    // A view the director already has is kept; one is created only when there is none.
    GLView* view = director->getOpenGLView();
    if (!view)
        view = GLView::create("darts");
    director->setOpenGLView(view);

    logSizes(director);
    log("***TOVAK: contentScaleFactor %.2f", director->getContentScaleFactor());

    view->setDesignResolutionSize(1920, 1080, ResolutionPolicy::SHOW_ALL);

    auto* files = FileUtils::getInstance();
    // Appended to the present order, so the entries already there are still tried first.
    std::vector<std::string> order = files->getSearchResolutionsOrder();
    order.push_back("Res");
    files->setSearchResolutionsOrder(order);

    log("***TOVAK:\n");
    log("***TOVAK: contentScaleFactor %.2f", director->getContentScaleFactor());
    logSizes(director);

    SqlUtil::init();

    MyResources::preloadAudio();
    MyResources::loadBtnAnimation();
    MyResources::loadBullAnimation();

    // Read back within 0..100 whatever the file holds.
    SoundEngine::getInstance()->setEffectsVolume(SettingScene::storedVolume() / 100.0f);

    // Comes last, so that the sounds, the animations and the effect volume are in place before the
    // first scene is created.
    director->runWithScene(MainScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground()
{
    Director::getInstance()->startAnimation();
}

extern "C" void app_android_init(host::JNIEnv*)
{
    log("main: app_android_init");
    static AppDelegate application; // lives for the whole process
    (void)application;
}
