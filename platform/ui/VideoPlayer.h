// The video player widget. No video is decoded: while "playing" it shows a short animated title card for a
// fixed time on the virtual clock, then reports that the video completed. The title is the "title: " line of
// the file (the generated placeholders carry one), else made from the file's name ("video/Ton_80.mp4" gives
// "TON 80").
#pragma once

#include "ui/Layout.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace engine::ui
{

class VideoPlayer : public Widget
{
public:
    enum class EventType
    {
        PLAYING,
        PAUSED,
        STOPPED,
        COMPLETED,
        ERROR
    };
    using ccVideoPlayerCallback = std::function<void(Ref* sender, EventType type)>;

    // How long every video plays.
    static constexpr double kPlayingTime = 3.0;

    static VideoPlayer* create();
    bool init() override;

    void setFileName(const std::string& fileName);
    const std::string& getFileName() const { return fileName_; }
    void setKeepAspectRatioEnabled(bool enabled) { keepAspectRatio_ = enabled; }
    bool isKeepAspectRatioEnabled() const { return keepAspectRatio_; }
    void setFullScreenEnabled(bool enabled) { fullScreen_ = enabled; }
    bool isFullScreenEnabled() const { return fullScreen_; }

    // Starts from the beginning (PLAYING), or goes on after a pause.
    void play();
    // PAUSED, while playing.
    void pause();
    void resume();
    // STOPPED, while playing or paused.
    void stop();
    bool isPlaying() const { return state_ == State::Playing; }
    double getPlayedTime() const { return played_; }

    void addEventListener(ccVideoPlayerCallback callback) { eventCallback_ = std::move(callback); }
    // Reports an event as the player would (tests): the state follows it, then the listener hears it.
    void fireEvent(EventType type);

    std::string getDescriptionText() const override { return state_ == State::Idle ? std::string() : fileName_; }
    // The title the card shows while playing.
    const std::string& getTitle() const { return title_; }
    // The title of a video file: its "title: " line within the first few kilobytes, printable and short,
    // else the file's name without folder and extension, '_' as a blank, in capitals.
    static std::string titleOf(const std::string& fileName);

    void setContentSize(const Size& size) override;

protected:
    Widget* createCloneInstance() const override { return VideoPlayer::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget*) override {}

private:
    enum class State
    {
        Idle,
        Playing,
        Paused
    };
    void setState(State state);
    void tick(float dt);
    // Lays out the card for the time played: the band opens, the title grows in, and both close at the end.
    void animateCard();

    std::string fileName_;
    bool keepAspectRatio_ = false;
    bool fullScreen_ = false;
    State state_ = State::Idle;
    double played_ = 0;
    ccVideoPlayerCallback eventCallback_;
    std::string title_;
    RefPtr<Layout> card_;
    RefPtr<Layout> band_;
    RefPtr<Text> cardText_;
};

} // namespace engine::ui
