// The award video layer: backdrop, player, playback on entry and removal after the video stops.
#include "games/VideoLayer.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "ui/Layout.h"

using namespace engine;

namespace
{
// No pointer to the player is stored: init gives it this name, and onEnter, stopAndCancel and
// Cancel look it up again, so each copes with a player that is no longer there.
constexpr const char* kPlayerName = "videoPlayer";
constexpr float kCancelDelay = 0.5f;
} // namespace

VideoLayer* VideoLayer::create()
{
    return createRef<VideoLayer>();
}

VideoLayer* VideoLayer::creatLayer(std::string path)
{
    VideoLayer* layer = create();
    if (!layer)
        return nullptr;
    log("<VideoLayer> videoPlayer creatLayer:%s", path.c_str());
    // create() has already run init by now, so the path can only reach the player later, in
    // onEnter.
    layer->mVideoPath = std::move(path);
    return layer;
}

bool VideoLayer::init()
{
    if (!Layer::init())
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();

    ui::Layout* backdrop = ui::Layout::create();
    if (!backdrop)
        return false;
    backdrop->setContentSize(visible);
    backdrop->setPosition(Vec2(0, 0));
    backdrop->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    backdrop->setBackGroundColor(Color3B::BLACK);
    backdrop->setBackGroundColorOpacity(255);
    addChild(backdrop);

    // The path is set after construction, so this line shows it empty.
    log("<%s> videoPlayer path:%s", mTag, mVideoPath.c_str());
    ui::VideoPlayer* player = ui::VideoPlayer::create();
    if (!player)
        return false;
    player->setContentSize(visible);
    player->setAnchorPoint(Vec2(0.5f, 0.5f));
    player->setPosition(Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    player->setName(kPlayerName);
    player->setKeepAspectRatioEnabled(true);
    addChild(player);
    player->addEventListener([this](Ref* sender, ui::VideoPlayer::EventType type) { videoCallback(sender, type); });
    return true;
}

void VideoLayer::onEnter()
{
    Layer::onEnter();
    log("<%s> Video: START PLAY", mTag);
    if (auto* player = getChildByName<ui::VideoPlayer>(kPlayerName))
    {
        // The file is set here and not in init because creatLayer stores the path after init;
        // setting it earlier would hand the player an empty name.
        player->setFileName(mVideoPath);
        player->play();
    }
}

void VideoLayer::onEnterTransitionDidFinish() {}

void VideoLayer::onTouchesEnded(const std::vector<Touch*>&, Event*)
{
    log("onTouchesEnded");
}

// Removes nothing itself: the stop event goes through videoCallback, which schedules Cancel.
void VideoLayer::stopAndCancel()
{
    log("<%s> stopAndCancel", mTag);
    if (auto* player = getChildByName<ui::VideoPlayer>(kPlayerName))
        player->stop();
}

void VideoLayer::Cancel(float)
{
    // Leaving the parent may drop the last reference to the layer, so this one keeps it alive
    // until the method returns.
    RefPtr<VideoLayer> keep(this);
    if (Node* player = getChildByName(kPlayerName))
    {
        player->removeAllChildrenWithCleanup(true);
        removeChild(player, true);
    }
    removeFromParentAndCleanup(true);
}

void VideoLayer::videoCallback(Ref*, ui::VideoPlayer::EventType type)
{
    switch (type)
    {
    case ui::VideoPlayer::EventType::PLAYING:
        log("<%s> Video: PLAYING", mTag);
        return;
    case ui::VideoPlayer::EventType::PAUSED:
        log("<%s> Video: PAUSED", mTag);
        // Pausing ends the layer just as stopping and completing do: all three break out of the
        // switch to the scheduled removal.
        break;
    case ui::VideoPlayer::EventType::STOPPED:
        log("<%s> Video: STOPPED", mTag);
        break;
    case ui::VideoPlayer::EventType::COMPLETED:
        log("<%s> Video: COMPLETED", mTag);
        break;
    default:
        return;
    }
    // The removal waits for the scheduler, so the player is not taken down from inside its own
    // event callback.
    scheduleOnce(&VideoLayer::Cancel, kCancelDelay);
}
