// The off-screen picture of the widgets: button looks, panels and their clipping, loading bars, check boxes,
// texts in their area, and text inputs with their placeholder.
#include "RenderTestSupport.h"

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/EditBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

using namespace engine;
using render_test::describe;
using render_test::sameColour;

namespace
{
// Draws the widgets off-screen and checks colours at design points, counted from the bottom-left
// of a 1920 x 1080 area. Each test puts widgets into the running scene with `place`, gives them
// plain pictures written by `solid`, and draws. `at` and `lit` read the last frame drawn, so a
// change to a widget shows in the checks only after another `draw`, and the first `draw` must come
// before any lookup because it creates the renderer.
class RenderWidgetTest : public render_test::RenderTest
{
protected:
    // A plain picture of one colour, 20 x 20 pixels.
    std::string solid(const std::string& name, SDL_Color c)
    {
        // The name becomes the file name, so pictures used together in one test need different
        // names; a repeated name would overwrite the earlier file.
        std::string path = dir.path() + name + ".png";
        render_test::writePng(path, 20, 20, [c](int, int) { return c; });
        return path;
    }
    template <class W>
    W* place(W* widget, float x, float y, float w, float h)
    {
        // Has to be off for the size set next to hold; otherwise the widget would follow its
        // content, such as a 20 x 20 picture.
        widget->ignoreContentAdaptWithSize(false);
        widget->setContentSize(Size(w, h));
        // With the anchor in the bottom-left corner, x, y, w and h are the very rectangle that
        // `at` and `lit` take.
        widget->setAnchorPoint(Vec2(0, 0));
        widget->setPosition(x, y);
        scene->addChild(widget);
        return widget;
    }
    int lit(float x, float y, float w, float h)
    {
        // Counts samples two design units apart, not pixels. At 960 x 540 each step is one pixel;
        // at the default 384 x 216 a pixel spans five units and is counted several times, so
        // thresholds depend on the frame size.
        int n = 0;
        for (float py = y; py < y + h; py += 2)
            for (float px = x; px < x + w; px += 2)
            {
                SDL_Color c = at(px, py);
                n += c.r + c.g + c.b > 60 ? 1 : 0;
            }
        return n;
    }
};
} // namespace

TEST_F(RenderWidgetTest, ButtonShowsNormalPressedAndDisabledLooks)
{
    auto* button = place(ui::Button::create(solid("normal", {0, 0, 255, 255}), solid("pressed", {0, 255, 0, 255}),
                                            solid("disabled", {90, 90, 90, 255})),
                         400, 400, 400, 200);
    draw();
    EXPECT_TRUE(sameColour(at(600, 500), 0, 0, 255)) << describe(at(600, 500));
    button->setHighlighted(true);
    draw();
    EXPECT_TRUE(sameColour(at(600, 500), 0, 255, 0)) << describe(at(600, 500));
    button->setHighlighted(false);
    // The highlight is cleared first, so that the disabled state alone decides the look.
    button->setBright(false);
    draw();
    EXPECT_TRUE(sameColour(at(600, 500), 90, 90, 90)) << describe(at(600, 500));

    // Without pictures of their own, the pressed and disabled looks are the normal one darkened.
    auto* plain = place(ui::Button::create(solid("white", {255, 255, 255, 255})), 1000, 400, 400, 200);
    plain->setHighlighted(true);
    draw();
    SDL_Color pressed = at(1200, 500);
    plain->setHighlighted(false);
    plain->setBright(false);
    draw();
    SDL_Color disabled = at(1200, 500);
    // The picture is pure white, so 230 leaves room for small drawing differences that are no
    // darkening. The disabled look must be the darker of the two.
    EXPECT_LT(pressed.r, 230);
    EXPECT_LT(disabled.r, pressed.r);
}

TEST_F(RenderWidgetTest, ButtonTitleIsDrawnOverItsPicture)
{
    auto* button = place(ui::Button::create(solid("dark", {0, 0, 80, 255})), 400, 400, 800, 300);
    button->setTitleFontSize(100);
    button->setTitleColor(Color3B{255, 255, 0});
    draw(960, 540);
    // The same row is counted without a title first, which shows that the yellow found later comes
    // from the text. The row y = 550 is the middle of the button (400 + 300 / 2), and the wide
    // tolerance of 60 lets in slightly blended glyph pixels.
    int before = 0;
    for (float x = 450; x < 1150; x += 4)
        before += sameColour(at(x, 550), 255, 255, 0, 60) ? 1 : 0;
    button->setTitleText("START");
    draw(960, 540);
    int after = 0;
    for (float x = 450; x < 1150; x += 4)
        after += sameColour(at(x, 550), 255, 255, 0, 60) ? 1 : 0;
    EXPECT_EQ(before, 0);
    EXPECT_GT(after, 10);
}

TEST_F(RenderWidgetTest, PanelBackgroundAndClipping)
{
    auto* panel = place(ui::Layout::create(), 200, 200, 600, 400);
    panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    panel->setBackGroundColor(Color3B{200, 0, 0});
    auto* child = LayerColor::create(Color4B(0, 0, 255, 255), 300, 300);
    // Relative to the panel, so the child covers x 650 to 950 and y 450 to 750 of the design area,
    // while the panel ends at x 800. Point (700, 500) lies in both, (900, 500) in the child alone.
    child->setPosition(450, 250); // reaches out past the panel's right edge
    panel->addChild(child);
    draw();
    EXPECT_TRUE(sameColour(at(300, 300), 200, 0, 0)) << describe(at(300, 300));
    EXPECT_TRUE(sameColour(at(700, 500), 0, 0, 255));
    EXPECT_TRUE(sameColour(at(900, 500), 0, 0, 255)); // no clipping yet
    panel->setClippingEnabled(true);
    draw();
    EXPECT_TRUE(sameColour(at(700, 500), 0, 0, 255));
    EXPECT_TRUE(sameColour(at(900, 500), 0, 0, 0)) << describe(at(900, 500));
    // Only the background colour fades; (300, 300) lies outside the child, so nothing is left to
    // show there.
    panel->setBackGroundColorOpacity(0);
    draw();
    EXPECT_TRUE(sameColour(at(300, 300), 0, 0, 0));
}

TEST_F(RenderWidgetTest, ScrollViewShowsOnlyItsWindowOfTheContent)
{
    auto* view = place(ui::ScrollView::create(), 400, 300, 400, 300);
    // Three windows high: the green layer fills the top 300 units, the red one the bottom 300, and
    // the middle stays empty. Either jump therefore fills the window with a single colour.
    view->setInnerContainerSize(Size(400, 900));
    view->setScrollBarEnabled(false);
    auto* top = LayerColor::create(Color4B(0, 255, 0, 255), 400, 300);
    top->setPosition(0, 600);
    view->addChild(top);
    auto* bottom = LayerColor::create(Color4B(255, 0, 0, 255), 400, 300);
    view->addChild(bottom);
    view->jumpToTop();
    draw();
    EXPECT_TRUE(sameColour(at(600, 450), 0, 255, 0)) << describe(at(600, 450));
    EXPECT_TRUE(sameColour(at(600, 700), 0, 0, 0)) << describe(at(600, 700));
    EXPECT_TRUE(sameColour(at(600, 200), 0, 0, 0));
    view->jumpToBottom();
    draw();
    EXPECT_TRUE(sameColour(at(600, 450), 255, 0, 0)) << describe(at(600, 450));

    // The bar shows over the content at the right edge, in the lower third while the bottom is in view.
    view->setScrollBarEnabled(true);
    // Kept in view and fully opaque, so the bar's white is not blended with the red content behind
    // it.
    view->setScrollBarAutoHideEnabled(false);
    view->setScrollBarOpacity(255);
    draw(960, 540);
    // The window is a third of the content, so the bar takes 300 * 300 / 900 = 100 units, here y
    // 300 to 400. The point at y 350 hits it, the one at y 550 shows the content.
    EXPECT_TRUE(sameColour(at(400 + 400 - 6, 300 + 50), 255, 255, 255)) << describe(at(794, 350));
    EXPECT_TRUE(sameColour(at(400 + 400 - 6, 300 + 250), 255, 0, 0)) << describe(at(794, 550));
}

TEST_F(RenderWidgetTest, LoadingBarFillsItsPercentFromItsSide)
{
    // Half of 1000 units is 500: filled from the left that is x 400 to 900, from the right x 900
    // to 1400. The two points checked lie on either side of 900 and so swap colours.
    auto* bar = place(ui::LoadingBar::create(solid("bar", {255, 128, 0, 255}), 50), 400, 500, 1000, 100);
    draw();
    EXPECT_TRUE(sameColour(at(600, 550), 255, 128, 0)) << describe(at(600, 550));
    EXPECT_TRUE(sameColour(at(1200, 550), 0, 0, 0)) << describe(at(1200, 550));
    bar->setDirection(ui::LoadingBar::Direction::RIGHT);
    draw();
    EXPECT_TRUE(sameColour(at(600, 550), 0, 0, 0));
    EXPECT_TRUE(sameColour(at(1200, 550), 255, 128, 0));
    bar->setPercent(0);
    draw();
    EXPECT_EQ(lit(400, 500, 1000, 100), 0);
}

TEST_F(RenderWidgetTest, CheckBoxShowsItsTickWhileSelected)
{
    std::string tick = dir.path() + "tick.png";
    // A tick in the middle of a transparent picture.
    render_test::writePng(tick, 20, 20,
                          [](int x, int y)
                          {
                              // The 20 pixels are stretched to 200 units, so the opaque part
                              // covers x 850 to 950 and y 450 to 550. Point (900, 500) meets the
                              // tick, while (820, 420) falls in its transparent margin and shows
                              // the selected box picture beneath.
                              bool mid = x >= 5 && x < 15 && y >= 5 && y < 15;
                              return SDL_Color{255, 255, 255, static_cast<uint8_t>(mid ? 255 : 0)};
                          });
    auto* box = place(ui::CheckBox::create(solid("box", {0, 0, 160, 255}), solid("boxOn", {0, 160, 0, 255}), tick), 800,
                      400, 200, 200);
    draw();
    EXPECT_TRUE(sameColour(at(900, 500), 0, 0, 160)) << describe(at(900, 500));
    box->setSelected(true);
    draw();
    EXPECT_TRUE(sameColour(at(900, 500), 255, 255, 255)) << describe(at(900, 500));
    EXPECT_TRUE(sameColour(at(820, 420), 0, 160, 0)) << describe(at(820, 420));
}

TEST_F(RenderWidgetTest, TextSitsWhereItsAlignmentSays)
{
    // The area reaches from (200, 200) to (1400, 600). The rectangles counted below are its
    // top-left corner, its right-hand strip and its bottom-right corner.
    auto* text = place(ui::Text::create("AB", "", 80), 200, 200, 1200, 400);
    text->setTextHorizontalAlignment(TextHAlignment::LEFT);
    text->setTextVerticalAlignment(ui::TextVAlignment::TOP);
    draw(960, 540);
    EXPECT_GT(lit(200, 500, 200, 100), 10);
    EXPECT_EQ(lit(1200, 200, 200, 400), 0);
    text->setTextHorizontalAlignment(TextHAlignment::RIGHT);
    text->setTextVerticalAlignment(ui::TextVAlignment::BOTTOM);
    draw(960, 540);
    EXPECT_EQ(lit(200, 500, 200, 100), 0);
    EXPECT_GT(lit(1200, 200, 200, 100), 10);
}

namespace
{
// The lit pixels of the last frame inside and outside a design rectangle (show-all fit of 1920 x 1080).
struct LitPixels
{
    // Every lit pixel of the frame goes into either `inside` or `outside`. The two counts below
    // are parts of `inside`, so they must not be added to it.
    int inside = 0;
    int outside = 0;
    int top = 0;    // inside, in the rectangle's upper third
    int bottom = 0; // inside, in its lower third
};

// Takes the scale from the width alone and allows for no letterbox bars, so the frame must be
// 16:9. It scans the whole frame, so anything else lit in the scene is counted as outside.
LitPixels litAround(const render::OffscreenRenderer& frame, float x, float y, float w, float h)
{
    float s = static_cast<float>(frame.width()) / 1920.0f;
    // Design y grows upwards and pixel rows downwards, hence the subtraction. The box 200, 600,
    // 400, 80 in a 960 x 540 frame has s = 0.5, left 100, right 300, top 540 - 340 = 200 and
    // bottom 540 - 300 = 240.
    float left = x * s, right = (x + w) * s, top = static_cast<float>(frame.height()) - (y + h) * s,
          bottom = static_cast<float>(frame.height()) - y * s;
    LitPixels n;
    for (int py = 0; py < frame.height(); ++py)
        for (int px = 0; px < frame.width(); ++px)
        {
            SDL_Color c = frame.pixel(px, py);
            if (c.r + c.g + c.b <= 60)
                continue;
            // A pixel that the box's edge cuts counts as inside.
            bool in = px + 1 >= left && px <= right && py + 1 >= top && py <= bottom;
            (in ? n.inside : n.outside) += 1;
            if (in && py < top + (bottom - top) / 3)
                ++n.top;
            if (in && py > bottom - (bottom - top) / 3)
                ++n.bottom;
        }
    return n;
}
} // namespace

// Measured in the drawn pixels, so by the font the window uses, not by the engine's estimate.
TEST_F(RenderWidgetTest, AFittedTextStaysInsideItsBox)
{
    const std::string name = "WWWWWWWW Maximilian-Alexander";
    auto* text = place(ui::Text::create(name, "Res/fonts/Arial Black.ttf", 60), 200, 600, 400, 80);
    text->setTextHorizontalAlignment(TextHAlignment::CENTER);
    text->setTextVerticalAlignment(ui::TextVAlignment::CENTER);
    draw(960, 540);
    LitPixels none = litAround(*renderer, 200, 600, 400, 80);
    EXPECT_GT(none.outside, 100) << "the unfitted name must run over, or this test proves nothing";

    // Text, font and box stay as they were, so the change in the count comes from the overflow
    // mode alone.
    text->setOverflow(TextOverflow::SHRINK);
    draw(960, 540);
    LitPixels shrunk = litAround(*renderer, 200, 600, 400, 80);
    EXPECT_EQ(shrunk.outside, 0);
    // Guards against a text that keeps within its box merely by not being drawn.
    EXPECT_GT(shrunk.inside, 100);

    const std::string message = "The board is not connected. Turn it on, hold its button for three seconds and "
                                "choose Connect in the menu to play with it.";
    text->setString(message);
    text->setContentSize(Size(700, 300));
    // The anchor is still the bottom-left corner set by `place`, so this box is the rectangle 600,
    // 200, 700, 300 measured below.
    text->setPosition(Vec2(600, 200));
    text->setOverflow(TextOverflow::WRAP);
    draw(960, 540);
    LitPixels wrapped = litAround(*renderer, 600, 200, 700, 300);
    EXPECT_EQ(wrapped.outside, 0);
    // The box is 150 pixels high, in thirds of 50. The text is centred, so light in both outer
    // thirds means that its lines spread over the height.
    EXPECT_GT(wrapped.top, 50);
    EXPECT_GT(wrapped.bottom, 50);
    // The message itself has no line break, so one found here was put in by the wrapping.
    EXPECT_NE(text->getShownText().text.find('\n'), std::string::npos);
}

TEST_F(RenderWidgetTest, TextInputsShowThePlaceholderUntilTyped)
{
    auto* field = place(ui::TextField::create("name", "", 60), 200, 600, 800, 100);
    // Both inputs use green for the placeholder and red for typed text, so the colour tells which
    // of the two is drawn.
    field->setPlaceHolderColor(Color4B(0, 255, 0, 255));
    field->setTextColor(Color4B(255, 0, 0, 255));
    auto* box = place(ui::EditBox::create(Size(800, 100), solid("edit", {40, 40, 40, 255})), 200, 300, 800, 100);
    box->setPlaceHolder("password");
    box->setPlaceholderFontColor(Color4B(0, 255, 0, 255));
    box->setFontColor(Color4B(255, 0, 0, 255));
    // Counts samples of one colour in the 100-unit row starting at `y`, leaving out 10 units at
    // its top and bottom. The grey edit picture is too far from pure green or red to match within
    // 60.
    auto count = [this](float y, int r, int g)
    {
        int n = 0;
        for (float x = 200; x < 1000; x += 3)
            for (float dy = 10; dy < 90; dy += 3)
                n += sameColour(at(x, y + dy), r, g, 0, 60) ? 1 : 0;
        return n;
    };
    draw(960, 540);
    EXPECT_GT(count(600, 0, 255), 10);
    EXPECT_GT(count(300, 0, 255), 10);
    // Near the lower edge and well to the right, away from the short text, so the box's own
    // picture shows.
    EXPECT_TRUE(sameColour(at(900, 310), 40, 40, 40)) << describe(at(900, 310));
    field->insertText("Ann");
    box->insertText("x");
    draw(960, 540);
    EXPECT_EQ(count(600, 0, 255), 0);
    EXPECT_GT(count(600, 255, 0), 10);
    // The bound is low because a single small letter covers few of the samples.
    EXPECT_GT(count(300, 255, 0), 2);
}
