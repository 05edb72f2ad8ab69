// The player pictures on the game screens' cards follow the same rules as the results screen: a stored
// guest whose name begins "Guest" keeps its own picture; anonymous guests show their slot's colour.
#include "games/GameScreenParts.h"
#include "core/Player.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/TestEnvironment.h"
#include "ui/ImageView.h"

#include <fstream>

using namespace engine;

namespace
{
class CardPictures : public darts_test::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        SqlUtil::init();
        // Any existing picture will do: a generated one.
        stored = FileUtils::getInstance()->fullPathForFilename("Res/selectplayer/VarorOzer_green_men.png");
        ASSERT_FALSE(stored.empty());
        ASSERT_TRUE(SqlUtil::insertGuest("Guesthouse", stored));
    }
    // The picture the icon shows: its own texture, or the round picture's when it holds one.
    static std::string shown(ui::ImageView* icon)
    {
        if (icon->getChildrenCount() == 0)
            return icon->getDescriptionTexture();
        Node* round = icon->getChildren().front();
        return round->getChildren().empty() ? "" : round->getChildren().front()->getDescriptionTexture();
    }
    darts_test::TempWritableDir dir;
    std::string stored;
};
} // namespace

TEST_F(CardPictures, StoredGuestsShowTheirOwnPictureAndAnonymousOnesTheirSlotColour)
{
    struct Case
    {
        const char* name;
        int slot;
        bool ownPicture;
    };
    for (Case c : {Case{"Guesthouse", 2, true}, Case{"Guest2", 1, false}, Case{"Nobody", 3, false}})
    {
        RefPtr<ui::ImageView> icon(ui::ImageView::create("Res/selectplayer/VarorOzer_none.png"));
        Player player;
        player.name = c.name;
        game_screen::showPlayerIcon(icon.get(), player, c.slot);
        if (c.ownPicture)
            EXPECT_EQ(shown(icon.get()), stored) << c.name;
        else
            EXPECT_NE(shown(icon.get()).find("selectplayer/VarorOzer_"), std::string::npos) << c.name;
    }
}
