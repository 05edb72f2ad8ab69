// The checkout route of the 01 screens: its texts and its hint layer.
#include "games/zero_one/GameOneScreenParts.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "games/GameScreenParts.h"
#include "ui/Helper.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

#include <cstdio>
#include <vector>

using namespace engine;

namespace game_screen
{
namespace
{
// Turns a checkout route into a layer of dart texts on a panel. No state is kept here: the layer
// lives on the panel under a fixed child name, and each call finds the earlier layer by that name,
// then hides or replaces it. The text made for a dart also decides its colour.
const Vec2 kHintPlace(0, 880);
constexpr const char* kHintName = "hint";
} // namespace

std::string hintText(MyUtility::Bull_Eye rule, Hint hint)
{
    const char* letter = "";
    switch (hint.area)
    {
    case 0:
        return "-";
    case 1:
        letter = "S";
        break;
    case 2:
        letter = "D";
        break;
    case 3:
        letter = "T";
        break;
    case 4:
        // With a 50/50 bull both bull areas read the same; a rule that is neither of the two named
        // gives "-".
        return rule == MyUtility::BULL_50_50 ? "BULL" : rule == MyUtility::BULL_25_50 ? "D-B" : "-";
    case 5:
        return rule == MyUtility::BULL_50_50 ? "BULL" : rule == MyUtility::BULL_25_50 ? "S-B" : "-";
    default:
        if (hint.area < 0)
            return {};
        break;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%s-%d", letter, hint.value);
    return text;
}

void showHintLayer(Node* panel, MyUtility::Bull_Eye rule, GameOneHint* hint, const char* tag)
{
    if (!panel)
        return;
    Node* shown = panel->getChildByName(kHintName);
    const std::vector<Hint> route = hint ? hint->getValue() : std::vector<Hint>();
    const int n = static_cast<int>(route.size());
    // Hiding keeps the old layer on the panel, so a later call still finds it by name.
    if (!hint || !hint->IsShow() || n < 1 || n > 3)
    {
        log("<%s> not showHint~~~", tag);
        if (shown)
            shown->setVisible(false);
        return;
    }
    // The layout depends on the number of darts, so a route going from 3 darts to 2 needs another
    // file, not new texts.
    if (shown)
        panel->removeChild(shown, true);
    char layout[32];
    std::snprintf(layout, sizeof layout, "LayerHint%d.csb", n);
    Node* node = ui::LayoutLoader::load(layout);
    if (!node)
        return;
    ui::Helper::doLayout(node);
    node->setPosition(kHintPlace);
    node->setName(kHintName);
    panel->addChild(node);
    log("<%s> showHint~~~", tag);
    for (int k = 0; k < 3; ++k)
    {
        auto* text = node->getChildByTag<ui::Text>(k);
        log("<%s> size~~~ %d", tag, n);
        // This also keeps the index in range: with n = 2, k = 2 stops here.
        if (!text || k >= n)
            continue;
        text->setVisible(true);
        const std::string dart = hintText(rule, route[static_cast<size_t>(k)]);
        text->setString(dart);
        log("<%s> str~~~ %s", tag, dart.c_str());
        colourDartText(text, dart);
    }
}

} // namespace game_screen
