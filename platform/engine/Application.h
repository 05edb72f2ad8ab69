// The application base: the program's life as the host reports it (launched, background, foreground).
#pragma once

namespace engine
{

class Application
{
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    // Before the view is made: the context the program asks for.
    virtual void initGLContextAttrs() {}
    // The start-up sequence; false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // What the host does at launch: the context attributes, then the start-up sequence.
    bool launch();

private:
    static Application* instance_;
};

} // namespace engine
