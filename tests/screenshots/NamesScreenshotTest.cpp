// Names as people type them, drawn on the my page: a Hebrew and an Arabic name (right to left), names with
// emoji (in colour), and 20-character names, fitted into the ranking rows and the owner's name box. The
// pictures stay in build/screenshots/ (my_page_names_owner.png, my_page_names_ranking.png).
#include "LaunchedApp.h"
#include "engine/Director.h"
#include "players/MyPageScene.h"
#include "render/SceneRenderer.h"
#include "ui/FindNode.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <filesystem>

using namespace engine;

namespace
{
constexpr int kWidth = 960, kHeight = 540; // one pixel is two design units

const char* const kHebrew = "דני כהן";
const char* const kArabic = "سلمى الحسن";
const char* const kEmoji = "Anna 😀👍🏽";
const char* const kWidest = "WWWWWWWWWWWWWWWWWWWW"; // the 20 characters the name dialog takes
const char* const kLongOwner = "Maximilian-Alexander";

class NamesAsTyped : public darts_test::LaunchedApp
{
protected:
    // Where the text is drawn, on the half-size picture.
    Rect drawnText(ui::Text* text)
    {
        if (!renderer)
            renderer = std::make_unique<render::OffscreenRenderer>(kWidth, kHeight);
        return LaunchedApp::drawnText(text);
    }
    // Inside, give or take the pixel (two design units) a quad's edge is rounded by.
    static void expectInside(const Rect& drawn, const Rect& box) { LaunchedApp::expectInside(drawn, box, 2); }
    static bool apart(const Rect& a, const Rect& b)
    {
        return a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
               b.getMaxY() <= a.getMinY();
    }
    template <typename T>
    T* find(const std::string& path)
    {
        std::string error;
        auto* node = dynamic_cast<T*>(driver::Driver::resolve(path, error));
        EXPECT_NE(node, nullptr) << path << ": " << error;
        return node;
    }
    // Pixels of a strong colour (an emoji's yellow, not the white of names or the blue of rows) in a design
    // rectangle.
    size_t colouredPixels(const Rect& r) const
    {
        size_t n = 0;
        for (float y = r.getMinY(); y < r.getMaxY(); y += 2)
            for (float x = r.getMinX(); x < r.getMaxX(); x += 2)
            {
                SDL_Color c = renderer->pixel(static_cast<int>(x / 2), static_cast<int>(kHeight - 1 - y / 2));
                n += c.r > 200 && c.g > 120 && c.b < 90;
            }
        return n;
    }
};
} // namespace

TEST_F(NamesAsTyped, TheOwnersLongNameStaysInItsBoxLeftOfTheChart)
{
    ASSERT_TRUE(SqlUtil::updateMasterName(kLongOwner, ""));
    Director::getInstance()->replaceScene(MyPageScene::createScene());
    step(0.5);
    auto* name = find<ui::Text>("//MasterInfoLayer/Layer/Text_name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), kLongOwner);
    Rect drawn = drawnText(name);
    expectInside(drawn, boxOf(name));
    Node* chart = find<Node>("//MasterInfoLayer/Layer/polygon");
    ASSERT_NE(chart, nullptr);
    for (Node* part : chart->getChildren())
        EXPECT_TRUE(apart(drawn, boxOf(part))) << part->getName();
    shoot("my_page_names_owner");
}

TEST_F(NamesAsTyped, RankingRowsShowRightToLeftNamesEmojiAndLongNamesInsideTheirPlaces)
{
    for (const char* guest : {kHebrew, kArabic, kEmoji, kWidest})
        ASSERT_TRUE(SqlUtil::insertGuest(guest, ""));
    Director::getInstance()->replaceScene(MyPageScene::createScene());
    step(0.5);
    runDriver("tap //Button_OtherInfo\nwait 1\n");
    auto* list = find<ui::ListView>("//OtherInfoLayer/Layer/ListView_info");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 4u);
    bool emojiSeen = false;
    for (ui::Widget* row : list->getItems())
    {
        auto* rank = ui::findNode<ui::Text>(row, "Text_rank");
        auto* name = ui::findNode<ui::Text>(row, "Text_name");
        auto* value = ui::findNode<ui::Text>(row, "Text_value");
        ASSERT_TRUE(rank && name && value);
        SCOPED_TRACE(name->getString());
        Rect drawn = drawnText(name);
        expectInside(drawn, boxOf(name));
        EXPECT_TRUE(apart(drawn, drawnText(rank))) << "the name runs over the rank";
        EXPECT_TRUE(apart(drawn, drawnText(value))) << "the name runs over the value";
        shoot("my_page_names_ranking");
        if (name->getString() == kEmoji)
        {
            emojiSeen = true;
            EXPECT_GT(colouredPixels(drawn), 20u) << "the emoji are drawn in colour, not as empty boxes";
        }
        else
            EXPECT_EQ(colouredPixels(drawn), 0u);
    }
    EXPECT_TRUE(emojiSeen);
}
