// Long names and messages in the real layouts stay inside their boxes as the window draws them: the
// names on the game cards (in a game and in each card layout), on the results screen, and the dialogs'
// messages, which wrap. Measured on the draw list, so by the font the window uses.
#include "LaunchedApp.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "render/SceneRenderer.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <algorithm>

using namespace engine;

namespace
{
// The longest name the name dialog takes, in the widest letters, and a plausible long one.
const char* const kWidestName = "WWWWWWWWWWWWWWWWWWWW";
const char* const kLongName = "Maximilian-Alexander";

class FittedTexts : public darts_test::LaunchedApp
{
protected:
    // Where the text's glyphs went, drawn at the design size (one pixel a design unit).
    Rect drawnText(ui::Text* text)
    {
        if (!renderer)
            renderer = std::make_unique<render::OffscreenRenderer>(1920, 1080);
        return LaunchedApp::drawnText(text);
    }
    static void expectInside(const Rect& drawn, const Rect& box) { LaunchedApp::expectInside(drawn, box, 0.5f); }
    // A layout shown alone as the running screen.
    Node* show(const std::string& layout)
    {
        auto* scene = Scene::create();
        Node* root = ui::LayoutLoader::load(layout);
        scene->addChild(root);
        Director::getInstance()->replaceScene(scene);
        step(0.1);
        return root;
    }
};
} // namespace

TEST_F(FittedTexts, ALongNameStaysOnItsCardInAGame)
{
    runDriver(std::string("start 301 ") + kWidestName + " Ben\nwait 1\n");
    std::string error;
    auto* name = dynamic_cast<ui::Text*>(driver::Driver::resolve("//Card1/Player_name", error));
    ASSERT_NE(name, nullptr) << error;
    EXPECT_EQ(name->getString(), kWidestName);
    expectInside(drawnText(name), boxOf(name));
}

TEST_F(FittedTexts, LongNamesStayInsideTheCardsAndTheResultsRows)
{
    const struct
    {
        const char* layout;
        const char* path;
    } places[] = {
        {"LayerPlayer1.csb", "Card1/Player_name"},  {"LayerPlayer2.csb", "Card2/Player_name"},
        {"LayerPlayer3.csb", "Card3/Player_name"},  {"LayerPlayer4.csb", "Card4/Player_name"},
        {"EndGameScene.csb", "Panel/Player0/Text"}, {"EndGameScene.csb", "Panel/Player3/Text"},
    };
    for (const auto& place : places)
    {
        for (const char* longName : {kWidestName, kLongName})
        {
            SCOPED_TRACE(std::string(place.layout) + " " + place.path + " " + longName);
            Node* root = show(place.layout);
            auto* text = ui::findNode<ui::Text>(root, place.path);
            ASSERT_NE(text, nullptr);
            text->setString(longName);
            expectInside(drawnText(text), boxOf(text));
            // A short name keeps its size.
            text->setString("Ben");
            EXPECT_EQ(text->getShownText().fontSize, text->getFontSize());
        }
    }
}

TEST_F(FittedTexts, ALongDialogMessageWrapsInsideItsBox)
{
    const std::string message = "The board is not connected. Turn it on, hold its button for three seconds, then "
                                "choose Connect in the menu. 请打开镖靶并按住按钮三秒钟。";
    for (const char* layout : {"DailogLayer.csb", "AlertDailogLayer.csb", "OnlineAlertDailogLayer.csb"})
    {
        SCOPED_TRACE(layout);
        Node* root = show(layout);
        auto* text = ui::findNode<ui::Text>(root, "dailog/Text");
        ASSERT_NE(text, nullptr);
        text->setString(message);
        Rect drawn = drawnText(text);
        expectInside(drawn, boxOf(text));
        EXPECT_GE(std::count(text->getShownText().text.begin(), text->getShownText().text.end(), '\n'), 1);
        EXPECT_GT(drawn.size.height, 2 * text->getShownText().fontSize) << "more than one line drawn";
    }
}
