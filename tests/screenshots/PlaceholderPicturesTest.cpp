// Pictures of the screens whose placeholder art once printed file names over the game
// (build/screenshots/): the Cricket marks and turn banner, the award video's title card, a game's rules,
// the results' first place, the party games' figures, a ranking card's frame and flag, and the button
// effects. Each test checks what a player reads there.
#include "LaunchedApp.h"
#include "core/Context.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextMetrics.h"
#include "engine/TextShaper.h"
#include "games/cricket/CricketGameLogic.h"
#include "games/cricket/CricketGameScene.h"
#include "online/social/SocialCard.h"
#include "shell/SettingScene.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"
#include "ui/VideoPlayer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace
{

class PlaceholderPictures : public darts_test::ScreenshotApp
{
protected:
    // The world box of the node at a driver path.
    Rect boxOf(const std::string& path)
    {
        std::string error;
        Node* node = driver::Driver::resolve(path, error);
        EXPECT_NE(node, nullptr) << error;
        return node ? node->getWorldBoundingBox() : Rect();
    }
    size_t pixelsNear(const Rect& box, int r, int g, int b) const
    {
        return darts_test::pixelsNear(*renderer, box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY(), r, g, b);
    }
    void startCricket()
    {
        std::vector<Player> list(2);
        list[0].name = "P1";
        list[1].name = "P2";
        Context::setPlayerOrder(list);
        CricketGameLogic::removeAllData();
        CricketGameLogic::getInstance()->init(CRICKET_STANDARD, 2);
        Director::getInstance()->replaceScene(CricketGameScene::createScene());
        step(3.0); // past the start banners
    }
    void TearDown() override
    {
        CricketGameLogic::removeAllData();
        Context::mPlayerList.clear();
        ScreenshotApp::TearDown();
    }
};

void visit(Node* node, const std::function<void(Node*)>& each)
{
    if (!node || !node->isVisible())
        return;
    each(node);
    for (Node* child : node->getChildren())
        visit(child, each);
}

// The marks board once printed one white square per cell whatever the marks: one, two and three marks must
// look different (more white strokes for more marks), a target closed by everyone dimmed.
TEST_F(PlaceholderPictures, CricketMarksShowASlashACrossACircledCrossAndTheClosedLook)
{
    startCricket();
    // P1: one mark on 20, two on 19, three on 18. P2: three on 17, closes 18 for everyone, one on 20.
    runDriver("connect on\nwait 1\ndart S20\nwait 0.3\ndart D19\nwait 0.3\ndart T18\nwait 0.5\nchange\nwait 3\n"
              "dart T17\nwait 0.3\ndart T18\nwait 0.3\ndart S20\nwait 0.5\n");
    shoot("cricket_combo");
    runDriver("change\nwait 0.6\n");
    shoot("cricket_turn_banner");
    runDriver("wait 3\n");
    shoot("cricket_marks");
    const size_t one = pixelsNear(boxOf("//ScoreLayer/#0/score_20"), 255, 255, 255);
    const size_t two = pixelsNear(boxOf("//ScoreLayer/#0/score_19"), 255, 255, 255);
    const size_t three = pixelsNear(boxOf("//ScoreLayer/#1/score_17"), 255, 255, 255);
    EXPECT_GT(one, 10u) << "a slash";
    EXPECT_GT(two, one + one / 2) << "a cross has twice the strokes of a slash";
    EXPECT_GT(three, two + two / 4) << "a circled cross";
    const Rect closed = boxOf("//ScoreLayer/#0/score_18");
    EXPECT_LT(pixelsNear(closed, 255, 255, 255), one / 2) << "the closed target is dimmed";
    EXPECT_GT(coloursIn(closed.getMinX(), closed.getMinY(), closed.getMaxX(), closed.getMaxY()), 2u);
}

// The award videos showed a dark card with their file name ("video/High_Ton.mp4"): the card shows the
// award's title on a band, and no text on the screen is the file's name.
TEST_F(PlaceholderPictures, AnAwardVideoShowsTheAwardsTitleCard)
{
    runDriver("start 501 Anna Ben\nwait 1\nconnect on\nwait 4\ndart T20\nwait 0.3\ndart T20\nwait 0.3\ndart T20\n"
              "wait 1\n");
    std::string error;
    auto* player = dynamic_cast<ui::VideoPlayer*>(driver::Driver::resolve("//videoPlayer", error));
    ASSERT_NE(player, nullptr) << error;
    EXPECT_EQ(player->getTitle(), "TON 80");
    shoot("award_video");
    visit(Director::getInstance()->getRunningScene(),
          [](Node* node)
          {
              if (dynamic_cast<ui::Text*>(node))
              {
                  EXPECT_EQ(node->getDescriptionText().find("video/"), std::string::npos) << node->getName();
              }
          });
    EXPECT_TRUE(near(at(200, 540), 214, 160, 40)) << "the title's band across the screen";
    EXPECT_GT(darts_test::pixelsNear(*renderer, 500, 440, 1420, 640, 255, 255, 255), 200u) << "the title";
}

// Every game's Rules help was an empty box: the help picture shows the game's name and its rules.
TEST_F(PlaceholderPictures, TheRulesHelpShowsTheGamesNameAndRules)
{
    runDriver("start 501 Anna Ben\nwait 3\ntap //btn_option\nwait 0.5\ntap //btn_help\nwait 0.5\n");
    shoot("help_01game");
    const Rect list = boxOf("//dailog/ListView");
    EXPECT_GT(pixelsNear(list, 240, 200, 80), 100u) << "the gold heading";
    EXPECT_GT(pixelsNear(list, 255, 255, 255), 2000u) << "the lines of rules";
}

// The results' first place read "1st_word": it reads "1st".
TEST_F(PlaceholderPictures, TheFirstPlaceOfTheResultsReads1st)
{
    runDriver("start 301 Anna Ben\nwait 1\nconnect on\nwait 4\ndart T20\nwait 0.3\ndart T20\nwait 0.3\ndart T20\n"
              "wait 4\nchange\nwait 3\ndart S1\nwait 0.3\nchange\nwait 3\ndart T20\nwait 0.3\ndart T20\nwait 0.3\n"
              "dart S1\nwait 8\n");
    shoot("results_01");
    ui::ImageView* first = nullptr;
    visit(Director::getInstance()->getRunningScene(),
          [&](Node* node)
          {
              if (node->getDescriptionTexture() == "Res/endgame/1st_word.png")
                  first = dynamic_cast<ui::ImageView*>(node);
          });
    ASSERT_NE(first, nullptr) << "no first place on the results screen";
    const Rect box = first->getWorldBoundingBox();
    EXPECT_GT(pixelsNear(box, 255, 255, 255), 30u) << "the words 1st";
}

// Avatars, boxers, heroes and the boss read "VarorOzer_red_men", "varorozer_rpg_role_7_mask", ...: they are
// plain figures in their colour. The pictures are for a look; the checks are that the party screens and
// their choices draw.
TEST_F(PlaceholderPictures, ThePartyGamesShowFiguresOfTheirCharacters)
{
    const std::pair<const char*, const char*> screens[] = {
        {"start BOXING Anna Guest\nwait 3\n", "boxing"},
        {"start RPG Guest Anna:10\nwait 3\n", "rpg"},
        {"open-players RPG\nwait 1\n", "rpg_choice"},
        {"open-players BOXING\nwait 1\n", "boxing_choice"},
    };
    for (const auto& [script, name] : screens)
    {
        SCOPED_TRACE(name);
        runDriver(script);
        shoot(name);
        EXPECT_GT(coloursIn(0, 0, 1920, 1080), 20u);
    }
}

// The rank frames printed "37".."42" under the place number and the flag "nocountry": a frame is a plain
// ring, so that the place the screen writes is the only number, and a flag carries no text.
TEST_F(PlaceholderPictures, ARankingCardsFrameAndFlagArePlain)
{
    Scene* scene = Scene::create();
    Node* card = ui::LayoutLoader::load("ListView_rankings_item.csb");
    ASSERT_NE(card, nullptr);
    card->setPosition(Vec2(810, 300));
    scene->addChild(card);
    Director::getInstance()->replaceScene(scene);
    step(0.1);
    std::string error;
    Node* top = driver::Driver::resolve("//Panel_top", error);
    ASSERT_NE(top, nullptr) << error;
    auto* place = dynamic_cast<ui::Text*>(driver::Driver::resolve("//Panel_top/Text_top", error));
    ASSERT_NE(place, nullptr) << error;
    for (int rank = 0; rank < 6; ++rank)
    {
        SCOPED_TRACE(rank);
        social_card::showTopImage(top, rank);
        place->setString("");
        shoot("ranking_card_" + std::to_string(rank));
        // The frame's middle, inside the ring: one colour, nothing written.
        const Rect box = top->getWorldBoundingBox();
        const float cx = box.getMidX(), cy = box.getMidY();
        EXPECT_LE(coloursIn(cx - 40, cy - 14, cx + 40, cy + 14), 2u);
    }
    const Rect flag = boxOf("//Image_local");
    shoot("ranking_card");
    // A plain flag: its stripes and rim, smoothed where the picture is scaled; no glyphs.
    EXPECT_LE(coloursIn(flag.getMinX() + 6, flag.getMinY() + 6, flag.getMaxX() - 6, flag.getMaxY() - 6), 6u);
}

// Where the button effects' frames print, in the world, any pixel: the box of the frame's drawn pixels.
class FrameInk
{
public:
    ~FrameInk()
    {
        for (auto& [path, surface] : pictures_)
            if (surface)
                SDL_FreeSurface(surface);
    }
    // False when the sprite shows no frame or the frame draws nothing.
    bool worldBox(Sprite* sprite, Rect& world)
    {
        SpriteFrame* frame = sprite->getSpriteFrame();
        if (!frame || !frame->getTexture())
            return false;
        SDL_Surface* picture = load(frame->getTexture()->getPath());
        if (!picture)
            return false;
        const Rect& r = frame->getRect();
        int minX = INT_MAX, minY = INT_MAX, maxX = -1, maxY = -1;
        for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); ++y)
            for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x)
            {
                const auto* p = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
                if (p[3] < 16)
                    continue;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        if (maxX < 0)
            return false;
        // Frame pixels from the top left; the sprite's own space has y up.
        const float h = r.size.height;
        const Vec2 a = sprite->convertToWorldSpace(Vec2(minX - r.getMinX(), h - (maxY + 1 - r.getMinY())));
        const Vec2 b = sprite->convertToWorldSpace(Vec2(maxX + 1 - r.getMinX(), h - (minY - r.getMinY())));
        world = Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
        return true;
    }

private:
    SDL_Surface* load(const std::string& path)
    {
        auto it = pictures_.find(path);
        if (it != pictures_.end())
            return it->second;
        const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
        SDL_Surface* loaded = full.empty() ? nullptr : IMG_Load(full.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded)
            SDL_FreeSurface(loaded);
        return pictures_[path] = rgba;
    }
    std::map<std::string, SDL_Surface*> pictures_;
};

// Where a text is drawn: a text widget's box, a button title's estimated box round the button's middle.
bool textBox(Node* node, Rect& box)
{
    if (auto* text = dynamic_cast<ui::Text*>(node))
    {
        if (text->getDescriptionText().empty())
            return false;
        box = text->getWorldBoundingBox();
        return true;
    }
    if (auto* button = dynamic_cast<ui::Button*>(node))
    {
        if (button->getTitleText().empty())
            return false;
        const Rect whole = button->getWorldBoundingBox();
        const float scale = whole.size.width / std::max(1.0f, button->getContentSize().width);
        const Size size =
            measureText(button->getTitleText(), button->getTitleFontName(), button->getTitleFontSize() * scale);
        box = Rect(whole.getMidX() - size.width / 2, whole.getMidY() - size.height / 2, size.width, size.height);
        return true;
    }
    return false;
}

// The frame labels of the button effects ("bt_online0004", "option0004") covered the Board and Menu
// buttons and "Back": while the effects play, what their frames draw lies over no text of the screen.
TEST_F(PlaceholderPictures, TheButtonEffectsDrawOverNoText)
{
    const std::pair<std::function<void()>, const char*> screens[] = {
        {[this] { runDriver("start 501 Anna Ben\nwait 1\nconnect on\nwait 1\n"); }, "game_button_effect"},
        {[this] { runDriver("start 501 Anna Ben\nwait 1\nconnect off\nwait 1\n"); }, "game_button_effect_no_board"},
        {[this] { runDriver("start \"BEYOND TOP\" Anna Ben\nwait 1\n"); }, "beyond_top_button_effect"},
        {[] { Director::getInstance()->replaceScene(SettingScene::createScene()); }, "settings_back_effect"},
    };
    FrameInk ink;
    for (const auto& [open, name] : screens)
    {
        SCOPED_TRACE(name);
        open();
        int framesSeen = 0;
        bool shot = false;
        for (int tick = 0; tick < 60 * 12; ++tick)
        {
            step(1.0 / 60);
            std::vector<Rect> marks;
            std::vector<std::pair<Rect, std::string>> texts;
            visit(Director::getInstance()->getRunningScene(),
                  [&](Node* node)
                  {
                      Rect box;
                      if (textBox(node, box))
                          texts.emplace_back(box, node->getName() + " \"" + node->getDescriptionText() + "\"");
                      auto* sprite = dynamic_cast<Sprite*>(node);
                      SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr;
                      if (frame &&
                          (frame->getName().rfind("bt_online", 0) == 0 || frame->getName().rfind("option", 0) == 0) &&
                          ink.worldBox(sprite, box))
                          marks.push_back(box);
                  });
            for (const Rect& mark : marks)
                for (const auto& [box, what] : texts)
                    EXPECT_FALSE(mark.intersectsRect(box)) << "an effect frame covers " << what;
            framesSeen += static_cast<int>(marks.size());
            if (!marks.empty() && !shot)
            {
                shoot(name);
                shot = true;
            }
        }
        EXPECT_GT(framesSeen, 10) << "the button effects did not play";
    }
}

} // namespace
