// The window and its frame loop.
#include "render/Window.h"

#include "audio/SoundEngine.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "host/Host.h"
#include "render/MixerSoundBackend.h"
#include "render/SceneRenderer.h"
#include "render/SdlLibraries.h"
#include "render/VirtualBoard.h"
#include "ui/EditBox.h"
#include "ui/TextField.h"

#include <algorithm>
#include <cmath>

namespace render
{
namespace
{
// Opens an SDL window, feeds its input to the game and the dartboard panel, and paints both. open
// builds the renderer, scene renderer, board and sound, then layout divides the window between
// game and board. run repeats input and frame; frame advances both sides, then compares a hash of
// their look with the one last shown and presents when it differs or dirty_ is set. The board gets
// the first claim on a left click, while a focused text input of the game goes before the board
// for typed text. Touches are handed to the game in its design coordinates.
engine::Director* director()
{
    return engine::Director::getInstance();
}

// The text input that has the keyboard in the running scene, if any.
engine::ui::Widget* focusedInput(engine::Node* node)
{
    // An invisible node hides its whole subtree, so an input inside it gets no keys even if it
    // still counts as being edited.
    if (!node || !node->isVisible())
        return nullptr;
    if (auto* field = dynamic_cast<engine::ui::TextField*>(node); field && field->getAttachWithIME())
        return field;
    if (auto* box = dynamic_cast<engine::ui::EditBox*>(node); box && box->isEditing())
        return box;
    // Searches depth first in child order; the first input found wins.
    for (engine::Node* child : node->getChildren())
    {
        if (engine::ui::Widget* found = focusedInput(child))
            return found;
    }
    return nullptr;
}
} // namespace

Window::Window() = default;

// Takes things down in reverse order of need: sound backend before the audio library, board and
// scene before the renderer they draw with, renderer before its window. After a failed open
// window_ is null, so the video subsystem is not quit a second time.
Window::~Window()
{
    if (audio_)
    {
        engine::SoundEngine::getInstance()->stopAllEffects();
        engine::SoundEngine::getInstance()->setBackend(nullptr);
        SdlLibraries::quitAudio();
    }
    board_.reset();
    scene_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
    {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

bool Window::open(std::string& reason, int width, int height)
{
    if (!SdlLibraries::initVideo(reason))
        return false;
    SDL_DisplayMode mode{};
    // These bounds stand in when SDL cannot report the display's own.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // A rate of 0 means the display does not tell it, and refreshRate_ then keeps its earlier
    // value.
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        refreshRate_ = mode.refresh_rate;
    // One missing side is enough for both to be worked out anew.
    if (width <= 0 || height <= 0)
    {
        // The game at 16:9 with the board's column beside it (half as wide as the window is high), as
        // large as fits the display.
        height = std::min(720, usable.h * 85 / 100);
        width = height * 16 / 9 + height / 2;
        if (width > usable.w * 95 / 100)
        {
            // 16/9 + 1/2 is 41/18, so the height follows from the width. On a usable 1366 x 768
            // the first try is 1485 x 652; the width is cut to 1297 and the height becomes 569.
            width = usable.w * 95 / 100;
            height = width * 18 / 41;
        }
    }
    const std::string& title = director()->getOpenGLView()->getTitle();
    window_ = SDL_CreateWindow(title.empty() ? "darts" : title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_)
    {
        // The error text is taken before the clean-up calls, which could replace it.
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // An accelerated renderer with vsync is tried first, then whichever one SDL offers. The flag
    // is read back below because the second may lack vsync, and run then has to pace itself.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_)
    {
        reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // SDL reads this hint when a texture is created, so it is set before the scene renderer can
    // make any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    scene_ = std::make_unique<SceneRenderer>(renderer_);
    // The board stands beside the game: a scan finds it, and its switch takes it off and on again.
    host::Host::instance().setBoardPresent(true);
    board_ = std::make_unique<VirtualBoard>(host::Host::instance());
    std::string audioError;
    // Missing sound does not fail the opening; the game runs on silently and the cause is logged.
    audio_ = SdlLibraries::initAudio(audioError);
    if (audio_)
        engine::SoundEngine::getInstance()->setBackend(std::make_unique<MixerSoundBackend>());
    else
        engine::log("render: no sound (%s)", audioError.c_str());
    // Needs both the renderer and the board, so it comes last; it also marks the picture dirty,
    // which makes the first frame paint.
    layout();
    return true;
}

void Window::layout()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    w = std::max(1, w);
    h = std::max(1, h);
    // The board gets half the height as its width, but at most 40% of the window: 1640 x 720 gives
    // 360 and leaves 1280 for the game, while 800 x 1000 gives 320 instead of 500.
    int column = std::clamp(h / 2, 0, w * 2 / 5);
    game_ = {0, 0, std::max(1, w - column), h};
    boardArea_ = {game_.w, 0, w - game_.w, h};
    board_->setArea(boardArea_);
    // The view is told the size of the game's part alone, and frame compares against the same
    // size.
    director()->getOpenGLView()->setFrameSize(engine::Size(static_cast<float>(game_.w), static_cast<float>(game_.h)));
    dirty_ = true;
}

// True while the picture may change without new input, or while a press is held; run then keeps
// its waits short.
bool Window::busy() const
{
    engine::Director* d = director();
    return d->getActionManager()->getNumberOfRunningActions() > 0 || d->getTransition() != nullptr ||
           d->isSceneChangePending() || board_->isBusy() || touch_;
}

int Window::run()
{
    const double period = 1.0 / refreshRate_;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    int quiet = 0;
    bool presented = true;
    while (!quit_ && !director()->isEnded())
    {
        // After a new picture the next frame starts at once (vsync paces it); otherwise wait for input, a
        // frame's time while the game may still be about to change, longer once it has been still a while.
        int wait = presented ? 0 : (quiet > kQuietFrames && !busy()) ? 50 : static_cast<int>(period * 1000);
        SDL_Event event;
        if (wait > 0 ? SDL_WaitEventTimeout(&event, wait) : SDL_PollEvent(&event))
        {
            handleEvent(event);
            // Empties the queue before the frame, so a burst of mouse moves costs one frame and
            // not one each.
            while (SDL_PollEvent(&event))
                handleEvent(event);
        }
        uint64_t start = SDL_GetPerformanceCounter();
        // Measured from one frame's start to the next, so time spent waiting for input counts as
        // game time too.
        double dt = static_cast<double>(start - last) / frequency;
        last = start;
        presented = frame(dt);
        quiet = presented ? 0 : quiet + 1;
        if (presented && !vsync_)
        {
            // Without vsync the present does not wait for the display: keep to its rate anyway.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
            // At 60 Hz a frame that took 5 ms sleeps 11 ms, the fraction being cut off.
            if (spent < period)
                SDL_Delay(static_cast<uint32_t>((period - spent) * 1000));
        }
    }
    return 0;
}

// Returns whether a new picture was presented, which run uses to choose its next wait.
bool Window::frame(double dt)
{
    engine::Director* d = director();
    // After a long stall the game moves on by kMaxStep at most, instead of jumping through the
    // whole gap.
    d->tick(std::clamp(dt, 0.0, kMaxStep));
    // The tick itself can end the game, so this is asked again before anything is painted.
    if (d->isEnded())
        return false;
    board_->update(std::clamp(dt, 0.0, kMaxStep));
    engine::GLView* view = d->getOpenGLView();
    // The program may have put in a view of its own.
    if (view->getFrameSize() != engine::Size(static_cast<float>(game_.w), static_cast<float>(game_.h)))
        layout();
    // Collecting comes before the hash, which describes the scene just gathered for the current
    // view.
    scene_->collectDirector(*view, game_);
    uint64_t look = scene_->hash() * 31 + board_->lookHash();
    if (look == shown_ && !dirty_)
    {
        // A collected frame is closed whether it was painted or not.
        scene_->endFrame();
        return false;
    }
    // SDL keeps the clip rectangle from one frame to the next, so it is lifted first.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    scene_->draw();
    board_->draw(renderer_, scene_->texts());
    SDL_RenderPresent(renderer_);
    scene_->endFrame();
    shown_ = look;
    dirty_ = false;
    return true;
}

SDL_Point Window::toPixels(int x, int y) const
{
    // Window coordinates and drawing pixels differ on high-density displays.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // With a window 800 wide and an output of 1600, x = 100 becomes 200. A window size of 0 leaves
    // the coordinate as it is.
    return {ww > 0 ? x * pw / ww : x, wh > 0 ? y * ph / wh : y};
}

// Expects drawing pixels, as toPixels gives them. A press starts a new touch; the other codes do
// nothing when none is in progress.
void Window::touch(engine::EventTouch::EventCode code, SDL_Point at)
{
    engine::Vec2 local(static_cast<float>(at.x - game_.x), static_cast<float>(at.y - game_.y));
    engine::Vec2 design = director()->getOpenGLView()->frameToDesign(local);
    if (code == engine::EventTouch::EventCode::BEGAN)
        touch_ = engine::RefPtr<engine::Touch>::adopt(new engine::Touch(1, design));
    else if (!touch_)
        return;
    else
        touch_->moveTo(design);
    // Keeps the touch alive through the dispatch, since touch_ is cleared beforehand at its end. A
    // handler that leads back here then finds no touch in progress.
    engine::RefPtr<engine::Touch> keep = touch_;
    if (code == engine::EventTouch::EventCode::ENDED || code == engine::EventTouch::EventCode::CANCELLED)
        touch_.reset();
    director()->getEventDispatcher()->dispatchTouch(code, keep.get());
}

void Window::handleEvent(const SDL_Event& event)
{
    using Code = engine::EventTouch::EventCode;
    switch (event.type)
    {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            layout();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (auto* app = engine::Application::getInstance())
                app->applicationDidEnterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (auto* app = engine::Application::getInstance())
                app->applicationWillEnterForeground();
            // The hash may be unchanged after a restore, so painting has to be forced.
            dirty_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window, so the touch is cancelled now; otherwise it
            // would stay open and keep busy true.
            if (touch_)
                touch(Code::CANCELLED, {0, 0});
            break;
        default:
            // Other window events, such as being uncovered, can call for a repaint although
            // nothing in the game changed.
            dirty_ = true;
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    {
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        SDL_Point p = toPixels(event.button.x, event.button.y);
        if (board_->click(p.x, p.y))
            break;
        if (SDL_PointInRect(&p, &game_))
        {
            // With the mouse captured, a drag that leaves the window still delivers its moves and
            // its release, which the touch needs to end.
            SDL_CaptureMouse(SDL_TRUE);
            touch(Code::BEGAN, p);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (touch_)
            touch(Code::MOVED, toPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && touch_)
        {
            SDL_CaptureMouse(SDL_FALSE);
            touch(Code::ENDED, toPixels(event.button.x, event.button.y));
        }
        break;
    // Characters arrive here with the keyboard layout already applied; key handles editing keys
    // and registered actions.
    case SDL_TEXTINPUT:
        text(event.text.text);
        break;
    case SDL_KEYDOWN:
        key(event.key);
        break;
    default:
        break;
    }
}

// Without a focused input both casts give null, and the characters become darts on the board.
void Window::text(const std::string& typed)
{
    engine::ui::Widget* input = focusedInput(director()->getRunningScene());
    if (auto* field = dynamic_cast<engine::ui::TextField*>(input))
        field->insertText(typed);
    else if (auto* box = dynamic_cast<engine::ui::EditBox*>(input))
        box->insertText(typed);
    else
        board_->typeText(typed);
}

void Window::key(const SDL_KeyboardEvent& key)
{
    SDL_Keycode code = key.keysym.sym;
    if (auto action = keyActions_.find(code); action != keyActions_.end())
    {
        // A key registered with an empty action is still swallowed and does not reach the inputs
        // or the board.
        if (action->second)
            action->second();
        dirty_ = true;
        return;
    }
    bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    if (!enter && code != SDLK_BACKSPACE && code != SDLK_ESCAPE)
        return;
    engine::ui::Widget* input = focusedInput(director()->getRunningScene());
    auto* field = dynamic_cast<engine::ui::TextField*>(input);
    auto* box = dynamic_cast<engine::ui::EditBox*>(input);
    // Ending the edit may run game code that removes the input from the scene; this reference
    // keeps it valid until the method returns.
    engine::RefPtr<engine::Node> keep(input);
    if (enter)
    {
        // Enter ends the editing, as the device keyboard's done key does.
        if (field)
            field->detachWithIME();
        else if (box)
            box->closeKeyboard();
        else
            board_->enter();
    }
    else if (code == SDLK_BACKSPACE)
    {
        // Backspace goes to the focused input before the board. Escape reaches the board when no
        // input has the focus and otherwise does nothing.
        if (field)
            field->deleteBackward();
        else if (box)
            box->deleteBackward();
        else
            board_->backspace();
    }
    else if (!input)
        board_->escape();
}

} // namespace render
