// The results frame of the party games: ranking, result lines, entry, buttons and sharing.
#include "games/party/PartyResultsFrame.h"

#include "audio/SoundEngine.h"
#include "board/LEDDelegate.h"
#include "core/MyUtility.h"
#include "engine/Log.h"
#include "engine/ScreenCapture.h"
#include "social/ShareKit.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/Text.h"

#include <algorithm>
#include <functional>

using namespace engine;

namespace party_results
{
namespace
{
// Holds the steps that party results screens have in common, as free functions that keep no state
// of their own. The caller owns what lasts: enter fills the caller's board link, and share uses
// the caller's flag to allow one capture at a time. Ranking works on plain numbers and knows
// nothing of roles, so the caller has to match places to players by position.
constexpr const char* kFont = "Res/fonts/Arial Bold.ttf";
constexpr float kLineSize = 35;
const Color4B kYellow{255, 255, 0, 255};
constexpr int kLightCommandLength = 15;
} // namespace

// Sorts a copy, so a position there is a place while `values` keeps the caller's order. For 12,
// 30, 30 the copy is 30, 30, 12: position 0 gives both 30s place 1, position 1 is skipped,
// position 2 gives the 12 place 3, and the result is 3, 1, 1. An empty list gives an empty result.
std::vector<int> rankHighFirst(const std::vector<int>& values)
{
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    std::vector<int> ranks(values.size(), 0);
    for (size_t p = 0; p < sorted.size(); ++p)
    {
        log("score::%d", sorted[p]);
        // The first position of a value is its place; later equal values keep it.
        if (p > 0 && sorted[p] == sorted[p - 1])
            continue;
        // Goes through all the values without stopping at a match, so equal values get their
        // shared place in one pass.
        for (size_t i = 0; i < values.size(); ++i)
        {
            if (values[i] == sorted[p])
                ranks[i] = static_cast<int>(p) + 1;
        }
    }
    return ranks;
}

Node* resultLine(const std::string& text)
{
    ui::Text* line = ui::Text::create(text, kFont, kLineSize);
    line->setTextColor(kYellow);
    return line;
}

void enter(bluetooth_plugin::CCBluetoothDelegate* receiver, std::unique_ptr<bluetooth_plugin::CCBluetooth>& link)
{
    // The new link is built before the assignment destroys any older one in `link`.
    link = std::make_unique<bluetooth_plugin::CCBluetooth>(receiver);
    bluetooth_plugin::CCBluetooth::startLeScan();
    SoundEngine::getInstance()->playEffect("audio/wingamedemo.mp3");
    LEDDelegate* lights = LEDDelegate::getInstance();
    // Colour and switch are set first because the command fetched below is meant to carry them to
    // the board.
    lights->setAllLEDColor(1, 1, 1);
    lights->setAllLEDEnable(true);
    BleCtrlLayer::sendCommand(lights->getLedCommand(), kLightCommandLength);
}

bool bind(Node* root, const char* path, std::function<void(ui::Widget::TouchEventType)> handler)
{
    auto* button = root ? ui::findNode<ui::Button>(root, path) : nullptr;
    if (!button)
        return false;
    // The button's listener now owns the handler, so whatever the handler captured must stay valid
    // for as long as the button can be touched.
    button->addTouchEventListener([handler = std::move(handler)](Ref*, ui::Widget::TouchEventType type)
                                  { handler(type); });
    return true;
}

bool share(Node* screen, bool& capturing)
{
    if (capturing)
        return false;
    capturing = true;
    // The capture reports after the next frame; the screen may have been left by then.
    RefPtr<Node> keep(screen);
    // The flag is held by reference and written when the capture reports. It must live until then,
    // which holds for a member of `screen`, since `keep` retains that node.
    ScreenCapture::captureScreen(
        [keep, &capturing](bool succeeded, const std::string& path)
        {
            log("capture ::%s", path.c_str());
            if (!succeeded)
                log("the screen capture failed: %s", path.c_str());
            social::ShareRecord record;
            record.kind = social::ShareRecord::Kind::Photo;
            record.title = "Solvanix";
            record.imagePath = path;
            social::FacebookPlugin::getInstance()->shareOpenDialog(record);
            capturing = false;
        },
        "screen.png");
    return true;
}

bool isChangeButton(unsigned char* data, int length)
{
    const std::vector<int> message = MyUtility::decodeScore(data, length);
    // The size test comes first, so message[0] is never read from an empty result.
    return message.size() >= 2 && message[0] == 99;
}

} // namespace party_results
