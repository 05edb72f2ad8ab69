// The video player widget.
#include "ui/VideoPlayer.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

namespace engine::ui
{
namespace
{
// Shows an animated title card for a fixed time and reports the usual playback events around it.
// play, pause, resume and stop check the current state and hand an event to fireEvent, which
// switches the state through setState and then calls the listener. While the state is Playing, a
// scheduled tick adds the frame time to played_ and ends the run once kPlayingTime is reached.
// animateCard derives the band and title from played_ and the widget's size alone, so a pause
// freezes the picture and a resize can redraw it at any moment.
const char* kTickKey = "ui.VideoPlayer.tick";
// A video file can be large and comes from outside: only its first bytes are read for a title line.
constexpr size_t kTitleReadLimit = 4096;
constexpr size_t kTitleMaxLength = 40;
constexpr float kTitleFontSize = 150;
const Color3B kBandColour{214, 160, 40};
// The card's steps, in seconds: the band opens and the title grows in, then both close before the end.
constexpr double kOpenTime = 0.35;
constexpr double kCloseTime = 0.35;

double easeOut(double t)
{
    // Callers pass times outside the step, so the clamp holds the result at 0 before it and 1
    // after it. In between it rises fast and then slows: 0.5 gives 0.75.
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t);
}

std::string titleFromName(const std::string& fileName)
{
    size_t slash = fileName.rfind('/');
    std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    size_t dot = base.rfind('.');
    // A leading dot is not taken as the start of an extension, so a name like ".intro" keeps its
    // text.
    if (dot != std::string::npos && dot > 0)
        base.resize(dot);
    // "clips/big_win.mp4" becomes "BIG WIN". The cast to unsigned char is needed because toupper
    // is undefined for negative values other than EOF.
    for (char& c : base)
        c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return base.substr(0, kTitleMaxLength);
}
} // namespace

std::string VideoPlayer::titleOf(const std::string& fileName)
{
    const std::string full = FileUtils::getInstance()->fullPathForFilename(fileName);
    if (!full.empty())
    {
        std::ifstream in(full, std::ios::binary);
        std::string head(kTitleReadLimit, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // A file shorter than the limit makes read fail, but gcount still tells how many bytes
        // arrived. Cutting to that count removes the zero padding, and a file that did not open
        // leaves an empty string.
        head.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
        const std::string key = "title: ";
        // The key counts only at the start of a line: at the very beginning of the bytes read, or
        // right after a line feed.
        size_t at = head.compare(0, key.size(), key) == 0 ? 0 : head.find("\n" + key);
        if (at != std::string::npos)
        {
            at += at == 0 ? key.size() : key.size() + 1;
            std::string title;
            for (size_t i = at; i < head.size() && head[i] != '\n' && head[i] != '\r'; ++i)
            {
                const unsigned char c = static_cast<unsigned char>(head[i]);
                if (c < 0x20 || c == 0x7f)
                {
                    title.clear(); // not a text line: no title from it
                    break;
                }
                title += head[i];
            }
            // An empty or overlong title is not shortened but passed over in favour of the file
            // name.
            if (!title.empty() && title.size() <= kTitleMaxLength)
                return title;
        }
    }
    return titleFromName(fileName);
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
    band_ = Layout::create();
    band_->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    band_->setBackGroundColor(kBandColour);
    band_->setBackGroundColorOpacity(255);
    band_->setAnchorPoint(Vec2(0.5f, 0.5f));
    band_->setVisible(false);
    // The order values put the band above the card, and the title, with 2, above the band.
    addChild(band_.get(), 1);
    cardText_ = Text::create("", "", kTitleFontSize);
    cardText_->setTextColor(Color4B(255, 255, 255, 255));
    cardText_->enableOutline(Color4B(40, 24, 0, 255), 4);
    cardText_->setVisible(false);
    addChild(cardText_.get(), 2);
    return true;
}

void VideoPlayer::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    // The null checks here and in animateCard and setState let these methods run before init has
    // made the children.
    if (card_)
        card_->setContentSize(size);
    if (cardText_)
        cardText_->setPosition(Vec2(size.width / 2, size.height / 2));
    if (band_)
        band_->setPosition(Vec2(size.width / 2, size.height / 2));
    animateCard();
}

void VideoPlayer::setFileName(const std::string& fileName)
{
    fileName_ = fileName;
}

void VideoPlayer::animateCard()
{
    if (!band_ || !cardText_)
        return;
    const Size size = getContentSize();
    const double opening = easeOut(played_ / kOpenTime);
    const double closing = easeOut((kPlayingTime - played_) / kCloseTime);
    // The smaller value wins, so opening rules the start and closing the end. At 0.175 s opening
    // is easeOut(0.5), and the band has three quarters of its width; with 0.175 s left, closing
    // gives the same.
    const double open = std::min(opening, closing);
    band_->setContentSize(Size(static_cast<float>(size.width * open), size.height * 0.3f));
    // The title grows in past its size and settles, beats gently while the video runs, and shrinks away.
    double scale = played_ < kOpenTime ? 0.3 + 0.8 * opening : 1.1 - 0.1 * easeOut((played_ - kOpenTime) / 0.2);
    // One beat a second, by 3 percent either way. The scale it works on meets without a jump at
    // kOpenTime, where both formulas give 1.1, and settles to 1 over the next 0.2 s.
    scale *= 1 + 0.03 * std::sin(played_ * 2 * 3.14159265358979);
    scale *= closing;
    // Closing brings the scale down to 0 at the end; the floor keeps the node from getting a zero
    // scale.
    cardText_->setScale(static_cast<float>(std::max(0.05, scale)));
}

void VideoPlayer::setState(State state)
{
    state_ = state;
    bool shown = state != State::Idle;
    if (card_)
        card_->setVisible(shown);
    if (band_)
        band_->setVisible(shown);
    if (cardText_)
        cardText_->setVisible(shown);
    if (state == State::Playing)
        // The scheduler hands an every-frame callback its interval (0), not the frame's time.
        schedule([this](float) { tick(static_cast<float>(Director::getInstance()->getDeltaTime())); }, 0, kTickKey);
    else
        unschedule(kTickKey);
    // Only Idle resets the time. Paused keeps it, so playing goes on from the same point. The
    // reset comes before animateCard, which draws from it.
    if (state == State::Idle)
        played_ = 0;
    animateCard();
}

void VideoPlayer::tick(float dt)
{
    // On completion, fireEvent sets the state to Idle, which unschedules this tick and clears
    // played_, so each run completes once.
    played_ += dt;
    animateCard();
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
    // From Paused, the title and the elapsed time are kept, and play acts like resume. Only a
    // start from Idle reads the title again, so a file name set during a run shows its title at
    // the next start.
    if (state_ == State::Idle)
    {
        if (!FileUtils::getInstance()->isFileExist(fileName_))
            log("VideoPlayer: video not found: %s; the card is shown all the same", fileName_.c_str());
        title_ = titleOf(fileName_);
        if (cardText_)
            cardText_->setString(title_);
    }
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
    // The listener may release the player or replace the callback, so both are held until the call
    // returns. The state has already changed by then, which lets a listener call play from
    // COMPLETED to start over.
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
    // The state, elapsed time and title are left out: a copy does not take over a running video,
    // and it reads its title when played.
    setFileName(from->fileName_);
    keepAspectRatio_ = from->keepAspectRatio_;
    fullScreen_ = from->fullScreen_;
    eventCallback_ = from->eventCallback_;
    // Goes through the player's own setter so that the copy's card, band and title are resized and
    // centred too.
    setContentSize(model->getContentSize());
}

} // namespace engine::ui
