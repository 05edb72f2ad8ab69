// The window on SDL's display-less video driver: its layout beside the board, mouse clicks as touches in
// design coordinates, typing into the focused text input or the board, and frames drawn only on a change.
#include "render/Window.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "host/Host.h"
#include "host/JniHelper.h"
#include "render/VirtualBoard.h"
#include "support/EngineFixture.h"
#include "support/TestEnvironment.h"
#include "ui/Button.h"
#include "ui/TextField.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace
{
std::vector<std::vector<unsigned char>> gBoard;

void onNotification(host::JNIEnv*, host::jobject, host::jbyteArray bytes)
{
    gBoard.push_back(host::JniHelper::readBytes(bytes));
}

class WindowTest : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        host::Host::instance().reset();
        gBoard.clear();
        const host::JNINativeMethod natives[] = {
            {"notification", "([B)V", reinterpret_cast<host::NativeFunction>(&onNotification)}};
        host::JniHelper::registerNatives(host::kActivityClass, natives, 1);
        // No display needed: SDL's dummy video and audio drivers.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        director()->getOpenGLView()->setDesignResolutionSize(1920, 1080, ResolutionPolicy::SHOW_ALL);
        scene = Scene::create();
        director()->runWithScene(scene);
        frames(1);
        window = std::make_unique<render::Window>();
        std::string reason;
        opened = window->open(reason, 1000, 400);
        ASSERT_TRUE(opened) << reason;
    }
    void TearDown() override
    {
        window.reset();
        host::Host::instance().reset();
        EngineTest::TearDown();
    }

    void mouse(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION)
        {
            e.motion.x = x;
            e.motion.y = y;
        }
        else
        {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        window->handleEvent(e);
    }
    void typed(const char* text)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        window->handleEvent(e);
    }
    void key(SDL_Keycode code)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        window->handleEvent(e);
    }
    // A text field in the middle of the screen.
    ui::TextField* addField()
    {
        auto* field = ui::TextField::create("name", "", 40);
        field->ignoreContentAdaptWithSize(false);
        field->setContentSize(Size(600, 100));
        field->setPosition(Vec2(960, 540));
        field->setTouchEnabled(true);
        scene->addChild(field);
        return field;
    }
    // The window pixel of a design point (the game's 800 x 400 area, show-all: 800 x 450 scaled to 711 x 400).
    SDL_Point pixelOf(float x, float y)
    {
        Rect vp = director()->getOpenGLView()->getViewPortRect();
        float s = director()->getOpenGLView()->getScaleX();
        return {static_cast<int>(vp.origin.x + x * s), static_cast<int>(400 - (vp.origin.y + y * s))};
    }

    Scene* scene = nullptr;
    std::unique_ptr<render::Window> window;
    bool opened = false;
};
} // namespace

TEST_F(WindowTest, TheGameIsLetterboxedBesideTheBoardColumn)
{
    EXPECT_EQ(window->gameArea().w, 800);
    EXPECT_EQ(window->boardArea().x, 800);
    EXPECT_EQ(window->boardArea().w, 200);
    EXPECT_EQ(director()->getOpenGLView()->getFrameSize(), Size(800, 400));
    Rect vp = director()->getOpenGLView()->getViewPortRect();
    EXPECT_NEAR(vp.size.width / vp.size.height, 16.0f / 9.0f, 0.01f);

    // Tiny and huge windows keep the fit.
    for (auto [w, h] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{7680, 1200}, std::pair{600, 3000}})
    {
        SDL_SetWindowSize(SDL_RenderGetWindow(window->sdlRenderer()), w, h);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        window->handleEvent(e);
        window->frame(0.016);
        const GLView* view = director()->getOpenGLView();
        EXPECT_EQ(view->getScaleX(), view->getScaleY());
        EXPECT_LE(view->getViewPortRect().size.width, view->getFrameSize().width + 0.5f) << w << "x" << h;
        EXPECT_LE(view->getViewPortRect().size.height, view->getFrameSize().height + 0.5f) << w << "x" << h;
        EXPECT_LE(window->gameArea().w + window->boardArea().w, std::max(1, w));
    }
}

TEST_F(WindowTest, AClickIsATouchAtItsDesignPoint)
{
    auto* button = ui::Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(Size(400, 200));
    button->setPosition(Vec2(960, 540));
    button->setTouchEnabled(true);
    std::vector<ui::Widget::TouchEventType> events;
    button->addTouchEventListener([&](Ref*, ui::Widget::TouchEventType t) { events.push_back(t); });
    scene->addChild(button);
    SDL_Point centre = pixelOf(960, 540), off = pixelOf(100, 100);
    mouse(SDL_MOUSEBUTTONDOWN, off.x, off.y);
    mouse(SDL_MOUSEBUTTONUP, off.x, off.y);
    EXPECT_TRUE(events.empty());
    mouse(SDL_MOUSEBUTTONDOWN, centre.x, centre.y);
    mouse(SDL_MOUSEMOTION, centre.x + 2, centre.y);
    mouse(SDL_MOUSEBUTTONUP, centre.x + 2, centre.y);
    using T = ui::Widget::TouchEventType;
    EXPECT_EQ(events, (std::vector<T>{T::BEGAN, T::MOVED, T::ENDED}));
}

TEST_F(WindowTest, TypingGoesToTheFocusedFieldElseToTheBoard)
{
    ui::TextField* field = addField();
    typed("t20");
    EXPECT_EQ(field->getString(), "");
    ASSERT_EQ(gBoard.size(), 1u);
    EXPECT_EQ(gBoard[0], *host::Host::dartMessage("T20"));

    SDL_Point p = pixelOf(960, 540);
    mouse(SDL_MOUSEBUTTONDOWN, p.x, p.y);
    mouse(SDL_MOUSEBUTTONUP, p.x, p.y);
    ASSERT_TRUE(field->getAttachWithIME());
    typed("Ann");
    typed("猫");
    key(SDLK_BACKSPACE);
    EXPECT_EQ(field->getString(), "Ann");
    key(SDLK_RETURN);
    EXPECT_FALSE(field->getAttachWithIME());
    EXPECT_EQ(gBoard.size(), 1u);
    // With no field focused, Enter is the board's change button.
    key(SDLK_RETURN);
    ASSERT_EQ(gBoard.size(), 2u);
    EXPECT_EQ(gBoard[1], host::Host::changeButtonMessage());
}

// The game's shortcuts (F2, the way into the online part) run their action whatever has the keyboard, and
// a key without one reaches neither the field nor the board.
TEST_F(WindowTest, AKeyWithAnActionRunsItAndNothingElse)
{
    int runs = 0;
    window->setKeyAction(SDLK_F2, [&] { ++runs; });
    key(SDLK_F2);
    EXPECT_EQ(runs, 1);
    key(SDLK_F3);
    EXPECT_EQ(runs, 1);

    ui::TextField* field = addField();
    SDL_Point p = pixelOf(960, 540);
    mouse(SDL_MOUSEBUTTONDOWN, p.x, p.y);
    mouse(SDL_MOUSEBUTTONUP, p.x, p.y);
    ASSERT_TRUE(field->getAttachWithIME());
    key(SDLK_F2);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(field->getString(), "");
    EXPECT_TRUE(gBoard.empty());
}

TEST_F(WindowTest, AClickOnTheBoardColumnSendsItsField)
{
    window->frame(0.016);
    render::VirtualBoard& board = window->board();
    const SDL_Rect& area = window->boardArea();
    // Straight down from the centre of the bull, a little: the single 3 below it.
    for (int y = area.y; y < area.y + area.h; ++y)
    {
        if (board.fieldAt(static_cast<float>(area.x + area.w / 2), static_cast<float>(y)) == "DB")
        {
            mouse(SDL_MOUSEBUTTONDOWN, area.x + area.w / 2, y + 1);
            break;
        }
    }
    ASSERT_EQ(gBoard.size(), 1u);
    EXPECT_EQ(gBoard[0], *host::Host::dartMessage("DB"));
    // A board click is no touch of the game.
    mouse(SDL_MOUSEBUTTONUP, area.x + area.w / 2, area.y + 5);
}

TEST_F(WindowTest, FramesAreDrawnOnlyWhenThePictureChanges)
{
    auto* layer = LayerColor::create(Color4B(255, 0, 0, 255), 300, 300);
    scene->addChild(layer);
    EXPECT_TRUE(window->frame(0.016));
    EXPECT_FALSE(window->frame(0.016));
    EXPECT_FALSE(window->frame(0.016));
    layer->setPositionX(20);
    EXPECT_TRUE(window->frame(0.016));
    EXPECT_FALSE(window->frame(0.016));
    window->board().typeText("x"); // the board's status line changes
    EXPECT_TRUE(window->frame(0.016));
    // A long stall advances the game by one capped step only.
    double before = director()->getTotalTime();
    window->frame(5.0);
    EXPECT_NEAR(director()->getTotalTime() - before, render::Window::kMaxStep, 1e-9);
}
