// The application base.
#include "engine/Application.h"

namespace engine
{

// Keeps the latest constructed application as the global one, and clears it only when that same
// object is destroyed.
Application* Application::instance_ = nullptr;

Application::Application()
{
    instance_ = this;
}

Application::~Application()
{
    if (instance_ == this)
        instance_ = nullptr;
}

Application* Application::getInstance()
{
    return instance_;
}

bool Application::launch()
{
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

} // namespace engine
