// The video player widget.
#include "ui/VideoPlayer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine::ui
{
namespace
{
const char* kTickKey = "ui.VideoPlayer.tick";
}

VideoPlayer* VideoPlayer::create()
{
    return createRef<VideoPlayer>();
}

bool VideoPlayer::init()
{
    Widget::init();
    // The card is made of ordinary nodes so that every renderer and dump shows it without knowing videos.
    card_ = Layout::create();
    card_->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    card_->setBackGroundColor(Color3B{20, 20, 24});
    card_->setBackGroundColorOpacity(255);
    card_->setVisible(false);
    addChild(card_.get());
    cardText_ = Text::create("", "", 48);
    cardText_->setVisible(false);
    addChild(cardText_.get(), 1);
    return true;
}

void VideoPlayer::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    if (card_)
        card_->setContentSize(size);
    if (cardText_)
        cardText_->setPosition(Vec2(size.width / 2, size.height / 2));
}

void VideoPlayer::setFileName(const std::string& fileName)
{
    fileName_ = fileName;
    if (cardText_)
        cardText_->setString(fileName);
}

void VideoPlayer::setState(State state)
{
    state_ = state;
    bool shown = state != State::Idle;
    if (card_)
        card_->setVisible(shown);
    if (cardText_)
        cardText_->setVisible(shown);
    if (state == State::Playing)
        // The scheduler hands an every-frame callback its interval (0), not the frame's time.
        schedule([this](float) { tick(static_cast<float>(Director::getInstance()->getDeltaTime())); }, 0, kTickKey);
    else
        unschedule(kTickKey);
    if (state == State::Idle)
        played_ = 0;
}

void VideoPlayer::tick(float dt)
{
    played_ += dt;
    // Frames of 1/60 s add up to a hair under 3 s: a millionth of a second is close enough.
    if (played_ + 1e-6 >= kPlayingTime)
        fireEvent(EventType::COMPLETED);
}

void VideoPlayer::play()
{
    if (fileName_.empty())
    {
        log("VideoPlayer: play without a file name");
        return;
    }
    if (state_ == State::Playing)
        return;
    if (state_ == State::Idle && !FileUtils::getInstance()->isFileExist(fileName_))
        log("VideoPlayer: video not found: %s; the card is shown all the same", fileName_.c_str());
    fireEvent(EventType::PLAYING);
}

void VideoPlayer::pause()
{
    if (state_ == State::Playing)
        fireEvent(EventType::PAUSED);
}

void VideoPlayer::resume()
{
    if (state_ == State::Paused)
        fireEvent(EventType::PLAYING);
}

void VideoPlayer::stop()
{
    if (state_ != State::Idle)
        fireEvent(EventType::STOPPED);
}

void VideoPlayer::fireEvent(EventType type)
{
    RefPtr<VideoPlayer> keep(this);
    switch (type)
    {
    case EventType::PLAYING:
        if (state_ == State::Idle)
            played_ = 0;
        setState(State::Playing);
        break;
    case EventType::PAUSED:
        setState(State::Paused);
        break;
    case EventType::STOPPED:
    case EventType::COMPLETED:
    case EventType::ERROR:
        setState(State::Idle);
        break;
    }
    if (eventCallback_)
    {
        auto callback = eventCallback_;
        callback(this, type);
    }
}

void VideoPlayer::copySpecialProperties(const Widget* model)
{
    auto* from = dynamic_cast<const VideoPlayer*>(model);
    if (!from)
        return;
    setFileName(from->fileName_);
    keepAspectRatio_ = from->keepAspectRatio_;
    fullScreen_ = from->fullScreen_;
    eventCallback_ = from->eventCallback_;
    setContentSize(model->getContentSize());
}

} // namespace engine::ui
