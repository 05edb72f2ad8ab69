// The application object: the start-up sequence, and the frame loop stopped in the background.
#pragma once

#include "engine/Application.h"
#include "host/JniHelper.h"

class AppDelegate : public engine::Application
{
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The host's start-up hook: names itself in the log and creates the application object, which lives for
// the whole process.
extern "C" void app_android_init(host::JNIEnv* env);
