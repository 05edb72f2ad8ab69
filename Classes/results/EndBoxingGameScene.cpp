// The BOXING results screen: the ranking view, entry, the buttons and the board's change button.
#include "results/EndBoxingGameScene.h"

#include "core/Screens.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "layouts/EndBoxingGameSceneLayout.h"
#include "ui/FindNode.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

using namespace engine;
namespace L = layouts::EndBoxingGameScene;

Scene* EndBoxingGameScene::createScene()
{
    return screens::boxingResults();
}

Scene* EndBoxingGameScene::createScene(BoxingOutcome outcome)
{
    // The outcome is taken by value and moved on, so a caller that passes a named object without
    // moving it keeps its own.
    return sceneShowing<EndBoxingGameScene>(std::move(outcome));
}

EndBoxingGameScene* EndBoxingGameScene::create()
{
    return createRef<EndBoxingGameScene>();
}

EndBoxingGameScene::EndBoxingGameScene()
    : PartyResultsOf("EndBoxingGameScene", {"EndBoxingGameScene::homeBtnCallback", "EndBoxingGameScene::ENDED"},
                     /*clearsCaptureOnEntry=*/true, /*logsTouchBegan=*/false)
{
}

bool EndBoxingGameScene::init()
{
    return Layer::init();
}

void EndBoxingGameScene::rankToHigh()
{
    // Ranks by the blood left. The rank is needed by initRankView, which marks first place with
    // it, so this runs before any card is filled.
    rankRows(mOutcome.boxers, &BoxingOutcome::Boxer::blood, mOutcome.writeRanks);
}

void EndBoxingGameScene::initRankView()
{
    Node* root = loadView(L::kFile);
    if (!root)
        return;
    rankToHigh();

    // The smaller of the two sizes keeps i inside both the boxers and kPlayer. kPlayerMsg is read
    // with the same i and must be at least as long.
    const size_t count = std::min(mOutcome.boxers.size(), std::size(L::kPlayer));
    for (size_t i = 0; i < count; ++i)
    {
        const BoxingOutcome::Boxer& boxer = mOutcome.boxers[i];
        if (auto* card = ui::findNode<ui::Layout>(root, L::kPlayer[i]))
        {
            // Tested for each boxer on its own, so boxers who share first place all get the
            // first-place background.
            if (boxer.rank == 1)
                card->setBackGroundImage("Res/endgame/1st.png");
            // roleType counts from 0 and the picture folders from 1: roleType 0 gives
            // Res/boxing/role1/varorozer_rpg_role1.png. The same number stands in the folder and
            // in the file name.
            const int number = boxer.roleType + 1;
            char picture[64];
            std::snprintf(picture, sizeof picture, "Res/boxing/role%d/varorozer_rpg_role%d.png", number, number);
            Sprite* figure = Sprite::create(picture);
            const Size size = card->getContentSize();
            figure->setPosition(Vec2(size.width / 2, size.height / 2));
            card->addChild(figure);
        }
        Node* msg = ui::findNode<Node>(root, L::kPlayerMsg[i]);
        // The card and the message are looked up independently, so a missing card does not keep
        // the name and lines from being shown.
        if (!msg)
            continue;
        if (auto* name = ui::findNode<ui::Text>(msg, L::kMsgText))
            name->setString(boxer.name);
        if (auto* list = ui::findNode<ui::ListView>(msg, L::kMsgListView))
        {
            for (const std::string& line :
                 {formatted("Blood: %d", boxer.blood), formatted("Hit Count: %d", boxer.hitCount)})
            {
                list->pushBackCustomItem(resultLine(line));
            }
        }
    }
}
