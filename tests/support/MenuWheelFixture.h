// Menu wheel tests: a wheel over a list on the running scene, a receiver of its reports, its five buttons
// (titles, heights, styles) and a finger that drags it.
#pragma once

#include "core/MenuCallback.h"
#include "core/MenuWheelLayer.h"
#include "engine/Types.h"
#include "layouts/MenuLayerLayout.h"
#include "support/ScreenFixture.h"
#include "ui/Button.h"
#include "ui/FindNode.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace darts_test
{

class MenuWheelFixture : public ScreenTest
{
protected:
    using Keys = std::vector<std::string>;

    // Records what the wheel reports.
    class Receiver : public MenuCallback
    {
    public:
        virtual ~Receiver() = default;
        void onSelectCallback(std::string key) override { keys.push_back(key); }
        Keys keys;
    };

    // Puts `made` over `list` on the running scene, reporting to `receiver`.
    void showWheel(MenuWheelLayer* made, Keys& list)
    {
        wheel = made;
        ASSERT_NE(wheel, nullptr);
        wheel->changeMenuList(list);
        wheel->setCallback(&receiver);
        show(wheel);
        findButtons(wheel);
    }
    // Finds the five buttons of `shown`, a wheel on screen, and forgets the sounds so far.
    void findButtons(engine::Node* shown)
    {
        namespace ML = layouts::MenuLayer;
        engine::Node* root = shown->getChildByName(ML::kRoot);
        ASSERT_NE(root, nullptr);
        const char* paths[] = {ML::kButtonHigh, ML::kButtonTop, ML::kButtonMid, ML::kButtonLow, ML::kButtonEnd};
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            buttons[i] = engine::ui::findNode<engine::ui::Button>(root, paths[i]);
            ASSERT_NE(buttons[i], nullptr);
        }
        centre = centreOf(mid());
        sounds();
    }
    engine::ui::Button* top() const { return buttons[1]; }
    engine::ui::Button* mid() const { return buttons[2]; }
    engine::ui::Button* low() const { return buttons[3]; }

    // The five titles, top to bottom.
    std::vector<std::string> titles() const
    {
        std::vector<std::string> out;
        for (engine::ui::Button* b : buttons)
            out.push_back(b->getTitleText());
        return out;
    }
    std::array<float, 5> heights() const
    {
        std::array<float, 5> out{};
        for (size_t i = 0; i < buttons.size(); ++i)
            out[i] = buttons[i]->getPositionY();
        return out;
    }
    static constexpr std::array<float, 5> kRest{585, 420, 255, 90, -75};

    // A finger pressed at `from` and moved straight up by `dy` (down when negative) in steps of 10.
    void drag(const engine::Vec2& from, float dy, int id = 1)
    {
        press(from, id);
        const int n = static_cast<int>(std::abs(dy) / 10);
        const float unit = dy > 0 ? 10.0f : -10.0f;
        for (int i = 1; i <= n; ++i)
            moveTo(engine::Vec2(from.x, from.y + unit * static_cast<float>(i)), id);
        if (std::abs(dy) != static_cast<float>(n) * 10)
            moveTo(engine::Vec2(from.x, from.y + dy), id);
    }
    // Drags the centre button by `dy` and lets go.
    void dragAndRelease(float dy)
    {
        drag(centre, dy);
        release(engine::Vec2(centre.x, centre.y + dy));
    }
    // The faults every wheel must stay clear of, each checked on a wheel just shown, whose centre reports
    // `centreReport` when tapped.

    // One touch at a time: a second finger during a drag moves nothing, and the first still taps.
    void expectASecondFingerIgnored(const Keys& list, const std::string& centreReport)
    {
        const Keys before = list;
        drag(centre, 40, 1);
        const auto during = heights();
        // The second finger lands on the centre button where it is now, drags far, and lets go.
        const engine::Vec2 second = centreOf(mid());
        drag(second, 400, 2);
        release(engine::Vec2(second.x, second.y + 400), 2);
        EXPECT_EQ(heights(), during);
        EXPECT_EQ(list, before);
        EXPECT_TRUE(receiver.keys.empty());
        EXPECT_TRUE(sounds().empty());

        release(engine::Vec2(centre.x, centre.y + 40), 1);
        EXPECT_EQ(receiver.keys, Keys{centreReport});
    }
    // A cancelled touch puts the wheel back and leaves it free for the next touch.
    void expectACancelledTouchEnded(const std::string& centreReport)
    {
        drag(centre, 60);
        cancel(engine::Vec2(centre.x, centre.y + 60));
        step(0.35);
        EXPECT_EQ(heights(), kRest);
        EXPECT_TRUE(receiver.keys.empty());
        ASSERT_TRUE(tap(mid()));
        EXPECT_EQ(receiver.keys, Keys{centreReport});
    }
    // A drag begun while the buttons slide back takes them from where they are.
    void expectADragToStopASlide()
    {
        dragAndRelease(100); // snaps back over 0.3 s
        step(0.15);
        const float y = mid()->getPositionY();
        const engine::Vec2 at = centreOf(mid());
        drag(at, 30);
        step(0.3); // the slide, had it gone on, would have brought the centre back to rest
        EXPECT_FLOAT_EQ(mid()->getPositionY(), y + 30);
    }
    static bool hasStyle(const engine::ui::Button* b, bool large, const engine::Color3B& colour)
    {
        const engine::Size size = large ? engine::Size(800, 150) : engine::Size(700, 90);
        return b->getContentSize() == size && b->getTitleFontSize() == (large ? 95 : 74) &&
               b->getTitleColor() == colour;
    }

    Receiver receiver;
    MenuWheelLayer* wheel = nullptr;
    std::array<engine::ui::Button*, 5> buttons{};
    engine::Vec2 centre;
};

} // namespace darts_test
