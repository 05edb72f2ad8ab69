// Debug checks of which thread runs each side of the network layer: what the program calls (the sockets,
// the HTTP client, the event queue's delivery, the worker's drain) on the main thread, the sessions'
// I/O on the worker. They stop the program with the function's name when a call runs on the wrong side.
// Builds without DARTS_DEBUG (the release ones) compile them to nothing.
#pragma once

namespace net::thread_use
{

// The thread that started the program.
bool onMainThread();
// The network worker's thread, while it runs the loop.
bool onWorker();
// Whether the checks were compiled in (tests of the checks skip themselves otherwise).
bool checked();
[[noreturn]] void wrongThread(const char* function, const char* expected);

} // namespace net::thread_use

#ifdef DARTS_DEBUG
#define DARTS_ON_MAIN_THREAD()                                                                                         \
    (::net::thread_use::onMainThread() ? (void)0 : ::net::thread_use::wrongThread(__func__, "the main thread"))
#define DARTS_ON_WORKER()                                                                                              \
    (::net::thread_use::onWorker() ? (void)0 : ::net::thread_use::wrongThread(__func__, "the network worker"))
#else
#define DARTS_ON_MAIN_THREAD() ((void)0)
#define DARTS_ON_WORKER() ((void)0)
#endif
