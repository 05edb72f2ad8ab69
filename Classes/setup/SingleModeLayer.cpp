// The per-player option layer: the rule buttons of each player row and the start of the 01 game.
#include "setup/SingleModeLayer.h"

#include "audio/SoundEngine.h"
#include "core/Context.h"
#include "core/Language.h"
#include "core/MyUtility.h"
#include "core/PlayerIcon.h"
#include "core/SqlUtil.h"
#include "engine/Director.h"
#include "games/MatchGameLogic.h"
#include "games/zero_one/GameOneLogic.h"
#include "games/zero_one/GameOneScene.h"
#include "layouts/SingleModeLayerLayout.h"
#include "setup/MatchStart.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <charconv>

using namespace engine;
namespace L = layouts::SingleModeLayer;

namespace
{
constexpr float kFade = 0.4f;
// The loops in init() and btn_Callback() both stop at this many rows, so a longer player list
// never indexes past the layout's row names.
constexpr int kRows = 4;
// init() gives the loaded root this name and layoutRoot() finds it again by it; no pointer to the
// root is kept.
constexpr const char* kLayoutName = "SingleModeLayerLayout";

std::string textOf(const std::string& key)
{
    return Language::getStringByKey(key.c_str());
}

// The start score of a mode name such as "501"; 0 for a name that is not a number.
int startScoreOf(const std::string& mode)
{
    // from_chars leaves the score untouched when no digits lead the name, so the 0 set here is
    // what such a name yields. "501" gives 501.
    int score = 0;
    std::from_chars(mode.data(), mode.data() + mode.size(), score);
    return score;
}

// The three option lists hold language keys, not shown texts. The position of a key in its list is
// the value an option stands for, so reordering a list changes what a player's choice means.
const std::vector<std::string>& inKeys()
{
    return MyUtility::getInstance()->inOptionList;
}
const std::vector<std::string>& outKeys()
{
    return MyUtility::getInstance()->outOptionList;
}
const std::vector<std::string>& bullKeys()
{
    return MyUtility::getInstance()->bullEyeList;
}
} // namespace

SingleModeLayer* SingleModeLayer::createLayer(std::string mode)
{
    // modeName is filled only after create() has returned, so nothing that runs inside create()
    // can rely on it. btn_Callback() reads it when the game starts.
    SingleModeLayer* layer = create();
    if (layer)
        layer->modeName = std::move(mode);
    return layer;
}

SingleModeLayer* SingleModeLayer::create()
{
    return createRef<SingleModeLayer>();
}

Node* SingleModeLayer::layoutRoot() const
{
    return getChildByName(kLayoutName);
}

bool SingleModeLayer::init()
{
    if (!Layer::init())
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    setName("SingleModeLayer");
    setContentSize(Size(1920, 1080));
    // The anchor is the middle of the left edge and the position is the right edge of the visible
    // area, so the layer starts just outside the screen. With a visible width of 1920 it covers x
    // from 1920 to 3840 until it is slid in.
    setAnchorPoint(Vec2(0, 0.5f));
    setIgnoreAnchorPointForPosition(false);
    setPosition(Vec2(visible.width, visible.height / 2));

    Node* root = ui::LayoutLoader::load(L::kFile);
    root->setName(kLayoutName);
    root->setAnchorPoint(Vec2(0.5f, 0.5f));
    root->setPosition(Vec2(visible.width / 2, visible.height / 2));
    addChild(root);

    // Only rows with a player behind them are bound and filled; the others keep the state the
    // layout gave them.
    const int count = static_cast<int>(std::min<size_t>(Context::mPlayerList.size(), kRows));
    for (int i = 0; i < count; ++i)
    {
        const Player& player = Context::mPlayerList[static_cast<size_t>(i)];
        // Ties one rule button to its member handler and shows the first option. A button the
        // layout lacks is passed over, so the rest of the row still works.
        auto bind = [this, root](const char* name, const std::string& firstKey, auto handler)
        {
            auto* button = ui::findNode<ui::Button>(root, name);
            if (!button)
                return;
            button->addTouchEventListener([this, handler](Ref* sender, ui::Widget::TouchEventType type)
                                          { (this->*handler)(sender, type); });
            button->setEnabled(true);
            // The title is the only record of the current choice: step() changes it, and
            // btn_Callback() turns it back into a position when OK is tapped.
            button->setTitleText(textOf(firstKey));
        };
        // front() requires each of the three option lists to hold at least one key.
        bind(L::kButtonIn[i], inKeys().front(), &SingleModeLayer::btn_In_Callback);
        bind(L::kButtonOut[i], outKeys().front(), &SingleModeLayer::btn_Out_Callback);
        bind(L::kButtonBull[i], bullKeys().front(), &SingleModeLayer::btn_Bull_Callback);

        // The rule buttons are bound before this lookup, so a missing row node costs only the
        // picture and the name.
        Node* row = ui::findNode<Node>(root, L::kPlayer[i]);
        if (!row)
            continue;
        auto* icon = ui::findNode<ui::ImageView>(row, L::kRowIcon);
        // The owner is tested first because the owner's picture comes from its own setting, while
        // a stored guest's is looked up by name. An anonymous guest has neither and gets empty
        // paths with the slot's picture.
        if (player.isMaster)
            PlayerIcon::show(icon, SqlUtil::getMyIconPath(), PlayerIcon::kNone, PlayerIcon::kMaster);
        else if (PlayerIcon::isAnonymous(player))
            PlayerIcon::show(icon, "", "", PlayerIcon::slotPicture(i));
        else
            PlayerIcon::show(icon, SqlUtil::getIconPathByName(player.name), PlayerIcon::kNone,
                             PlayerIcon::slotPicture(i));
        if (auto* text = ui::findNode<ui::Text>(row, L::kRowText))
            text->setString(player.name);
    }
    if (auto* ok = ui::findNode<ui::Button>(root, L::kButtonOk))
        ok->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) { btn_Callback(sender, type); });
    return true;
}

size_t SingleModeLayer::positionOf(const std::vector<std::string>& keys, ui::Button* button)
{
    if (!button)
        return 0;
    // The search compares translated texts, so the keys of one list need different texts: of two
    // equal ones, the earlier position would be returned.
    const std::string& title = button->getTitleText();
    for (size_t i = 0; i < keys.size(); ++i)
    {
        if (textOf(keys[i]) == title)
            return i;
    }
    return 0;
}

void SingleModeLayer::step(const std::vector<std::string>& keys, Ref* sender)
{
    SoundEngine::getInstance()->playEffect("audio/btn.mp3");
    auto* button = dynamic_cast<ui::Button*>(sender);
    if (!button || keys.empty())
        return;
    // The remainder wraps the last option round to the first: with three keys, position 2 gives (2
    // + 1) % 3 = 0. A title that matches no key counts as position 0, so the next tap shows
    // position 1.
    const size_t next = (positionOf(keys, button) + 1) % keys.size();
    button->setTitleText(textOf(keys[next]));
}

void SingleModeLayer::btn_In_Callback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::ENDED)
        step(inKeys(), sender);
}

void SingleModeLayer::btn_Out_Callback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::ENDED)
        step(outKeys(), sender);
}

void SingleModeLayer::btn_Bull_Callback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type == ui::Widget::TouchEventType::ENDED)
        step(bullKeys(), sender);
}

// Writes the options shown into Context::mPlayerList first and starts the game afterwards, because
// the match rounds are handed that list.
void SingleModeLayer::btn_Callback(Ref*, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    Node* root = layoutRoot();
    const int n = static_cast<int>(Context::mPlayerList.size());
    for (int i = 0; i < n && i < kRows && root; ++i)
    {
        Player& player = Context::mPlayerList[static_cast<size_t>(i)];
        const size_t in = positionOf(inKeys(), ui::findNode<ui::Button>(root, L::kButtonIn[i]));
        // The in rule is reduced to 0 or 1, so positions 1 and 2 both store 1. The out and bull
        // rules keep their full position.
        player.inOption = in != 0 ? 1 : 0;
        player.outOption = static_cast<int>(positionOf(outKeys(), ui::findNode<ui::Button>(root, L::kButtonOut[i])));
        player.bullEye = static_cast<int>(positionOf(bullKeys(), ui::findNode<ui::Button>(root, L::kButtonBull[i])));
    }

    Director* director = Director::getInstance();
    if (modeName == "MATCH MODE")
    {
        MatchGameLogic* match = MatchGameLogic::getInstance();
        // All three rounds get the players now, after the options have been written into them.
        for (int i = 0; i < 3; ++i)
            match->getGameRound(i)->setPlayerList(Context::mPlayerList);
        // The first round's mode picks the scene. When there is none for it, this layer stays up
        // and no start sound is played.
        Scene* first = match_start::gameScene(match->getGameRound(0)->getGameMode());
        if (!first)
            return;
        director->replaceScene(first);
    }
    else
    {
        // The old game's data is dropped before the logic is set up with the player count and
        // start score, and the scene is created only after that. Mode "501" starts from 501.
        GameOneLogic::removeAllData();
        GameOneLogic::getInstance()->init(n, startScoreOf(modeName));
        director->replaceScene(TransitionFade::create(kFade, GameOneScene::createScene()));
    }
    SoundEngine::getInstance()->playEffect("audio/game_start.mp3");
}
