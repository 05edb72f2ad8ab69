// A layout's timeline: keyed changes of its nodes over frames (60 a second), named animations (frame
// ranges), and frame events. It runs as an action on the layout's root.
#pragma once

#include "engine/Action.h"
#include "engine/Node.h"
#include "ui/Frame.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::ui
{

class Timeline : public Action
{
public:
    static constexpr double kFramesPerSecond = 60;

    enum class Property
    {
        Position,
        Scale,
        Rotation,
        Opacity,
        Visible,
        Picture
    };
    // A key's value: x (and y) for numbers and pairs, `flag` for visibility, `text` for a picture.
    struct Value
    {
        float x = 0, y = 0;
        bool flag = false;
        std::string text;
    };
    struct Key
    {
        int frame = 0;
        Value value;
    };
    // Keys in frame order; numbers and pairs change linearly between keys, visibility and pictures switch
    // at each key; before the first key the node is left alone.
    struct Track
    {
        std::string node; // path from the root
        Property property = Property::Position;
        std::vector<Key> keys;
    };
    struct EventKey
    {
        int frame = 0;
        std::string node;
        std::string name;
    };
    struct AnimationInfo
    {
        std::string name;
        int startIndex = 0;
        int endIndex = 0;
    };

    static Timeline* create();
    bool init() { return true; }

    // --- what the layout declares ------------------------------------------------------------------------
    void setDuration(int frames) { duration_ = frames; }
    int getDuration() const { return duration_; }
    void addAnimationInfo(const AnimationInfo& info) { animations_.push_back(info); }
    bool isAnimationInfoExists(const std::string& name) const { return findAnimation(name) != nullptr; }
    const AnimationInfo* getAnimationInfo(const std::string& name) const { return findAnimation(name); }
    void addTrack(Track track) { tracks_.push_back(std::move(track)); }
    void addEvent(EventKey event) { events_.push_back(std::move(event)); }
    const std::vector<Track>& getTracks() const { return tracks_; }
    const std::vector<EventKey>& getEvents() const { return events_; }

    // --- playing -------------------------------------------------------------------------------------------
    // Plays the named animation from its first frame, once or over and over.
    void play(const std::string& animationName, bool loop);
    // From `startIndex` to the end of the timeline, over and over.
    void gotoFrameAndPlay(int startIndex);
    void gotoFrameAndPlay(int startIndex, bool loop);
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    // Shows that frame and stays there.
    void gotoFrameAndPause(int index);
    void pause() { playing_ = false; }
    void resume();
    bool isPlaying() const { return playing_; }
    int getCurrentFrame() const;
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }

    // Called for every frame event the play head reaches (the start frame included).
    void setFrameEventCallFunc(std::function<void(Frame*)> callback) { frameEventCallback_ = std::move(callback); }
    void clearFrameEventCallFunc() { frameEventCallback_ = nullptr; }
    // Called each time the named animation, played with play(), reaches its last frame.
    void setAnimationEndCallFunc(const std::string& animationName, std::function<void()> callback);

    // --- the action --------------------------------------------------------------------------------------
    void startWithTarget(Node* target) override;
    void stop() override;
    // A timeline stays on its node after it ends, to be played again.
    bool isDone() const override { return false; }
    double step(double dt) override;
    Timeline* clone() const override;

private:
    const AnimationInfo* findAnimation(const std::string& name) const;
    void start(int from, int to, bool loop, const std::string& animation);
    void apply(double frame);
    void fireEvents(double after, double upTo);
    Node* resolve(const std::string& path);

    int duration_ = 0;
    std::vector<AnimationInfo> animations_;
    std::vector<Track> tracks_;
    std::vector<EventKey> events_;
    std::function<void(Frame*)> frameEventCallback_;
    std::map<std::string, std::function<void()>> endCallbacks_;

    // The nodes of the tracks and events, found when the timeline starts on its root.
    std::vector<RefPtr<Node>> trackNodes_;
    std::vector<RefPtr<Node>> eventNodes_;
    std::vector<int> shownKey_; // the switch key last applied, per track
    bool playing_ = false;
    bool loop_ = false;
    int start_ = 0, end_ = 0;
    double frame_ = 0;
    double eventsAfter_ = -1;
    std::string animation_;
    unsigned long generation_ = 0;
};

} // namespace engine::ui
