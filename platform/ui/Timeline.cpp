// Layout timelines.
#include "ui/Timeline.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

// Moves a play head over keyed frames and applies the tracks to nodes below a target.
// startWithTarget turns the declared paths into node lists parallel to tracks_ and events_; play
// and the gotoFrameAndPlay overloads all end in start, which sets the range and shows its first
// frame. Each step then fires the events it passes, applies the tracks and, at the end of the
// range, runs the end callback. Those callbacks may start another range or stop the action, so
// generation_ grows with every start or jump and running loops quit when it has changed.
Timeline* Timeline::create()
{
    return createRef<Timeline>();
}

const Timeline::AnimationInfo* Timeline::findAnimation(const std::string& name) const
{
    for (const AnimationInfo& info : animations_)
    {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

void Timeline::setAnimationEndCallFunc(const std::string& animationName, std::function<void()> callback)
{
    // A second callback for the same name replaces the first. The name is not checked against the
    // declared animations.
    endCallbacks_[animationName] = std::move(callback);
}

// --- the action ----------------------------------------------------------------------------------------------

Node* Timeline::resolve(const std::string& path)
{
    Node* node = lookupNode(target_, path);
    if (!node)
        log("Timeline: no node %s below %s (children: %s)", path.c_str(), target_->getName().c_str(),
            describeChildren(target_).c_str());
    return node;
}

void Timeline::startWithTarget(Node* target)
{
    // The base class call comes first because resolve searches below target_.
    Action::startWithTarget(target);
    trackNodes_.clear();
    eventNodes_.clear();
    for (const Track& track : tracks_)
        trackNodes_.emplace_back(resolve(track.node));
    for (const EventKey& event : events_)
        eventNodes_.emplace_back(lookupNode(target, event.node));
    shownKey_.assign(tracks_.size(), -1);
    // If playing began before there was a target, apply returned without doing anything, so the
    // current frame is shown now.
    if (playing_)
        apply(frame_);
}

void Timeline::stop()
{
    trackNodes_.clear();
    eventNodes_.clear();
    Action::stop();
}

Timeline* Timeline::clone() const
{
    // The declared data and the callbacks are copied, but not the target, the found nodes or the
    // play position: the copy is stopped at frame 0 until it is played.
    Timeline* copy = create();
    copy->duration_ = duration_;
    copy->animations_ = animations_;
    copy->tracks_ = tracks_;
    copy->events_ = events_;
    copy->frameEventCallback_ = frameEventCallback_;
    copy->endCallbacks_ = endCallbacks_;
    return copy;
}

// --- playing ---------------------------------------------------------------------------------------------------

void Timeline::start(int from, int to, bool loop, const std::string& animation)
{
    ++generation_;
    start_ = std::max(0, from);
    // An end before the start shrinks to a single frame: from 30 to 10 plays only frame 30.
    end_ = std::max(start_, to);
    loop_ = loop;
    animation_ = animation;
    frame_ = start_;
    // With a start of 20 this is 19.5, so an event on frame 20 passes the test in fireEvents and
    // one on 19 does not.
    eventsAfter_ = start_ - 0.5; // the events of the first frame come with the first step
    playing_ = true;
    // Forgetting the applied keys makes apply load the pictures again, even where the key is the
    // same as before.
    std::fill(shownKey_.begin(), shownKey_.end(), -1);
    apply(frame_);
}

void Timeline::play(const std::string& animationName, bool loop)
{
    const AnimationInfo* info = findAnimation(animationName);
    if (!info)
    {
        log("Timeline: no animation %s", animationName.c_str());
        return;
    }
    start(info->startIndex, info->endIndex, loop, info->name);
}

void Timeline::gotoFrameAndPlay(int startIndex)
{
    gotoFrameAndPlay(startIndex, true);
}

void Timeline::gotoFrameAndPlay(int startIndex, bool loop)
{
    gotoFrameAndPlay(startIndex, duration_, loop);
}

void Timeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop)
{
    start(startIndex, endIndex, loop, "");
}

void Timeline::gotoFrameAndPause(int index)
{
    ++generation_;
    playing_ = false;
    // Without a name, no end callback runs if this position is later resumed. The range itself is
    // kept, and the jump fires no events.
    animation_.clear();
    frame_ = std::max(0, index);
    std::fill(shownKey_.begin(), shownKey_.end(), -1);
    apply(frame_);
}

void Timeline::resume()
{
    // A timeline that was never started has start, end and frame all at 0, so there is nothing to
    // resume.
    if (end_ > start_ || frame_ < end_)
        playing_ = true;
}

int Timeline::getCurrentFrame() const
{
    // The small addition keeps a head that rounding left at 11.9999999 from being reported as
    // frame 11.
    return static_cast<int>(std::floor(frame_ + 1e-6));
}

double Timeline::step(double dt)
{
    if (!playing_ || !target_)
        return 0;
    // A callback below may release the last outside reference to the timeline.
    RefPtr<Timeline> keep(this);
    const unsigned long generation = generation_;
    double next = frame_ + dt * kFramesPerSecond;
    // The second pass plays what is left over after a loop wraps. In a looping range 0 to 20, a
    // step from 18 to 23 first reaches 20, then goes on to 3. Two passes also bound the work of a
    // very long step.
    for (int wraps = 0; wraps < 2; ++wraps)
    {
        // A millionth of a frame absorbs the rounding of 1/60 s steps.
        const bool atEnd = next + 1e-6 >= end_;
        double reach = atEnd ? end_ : next;
        // Events run before the head moves, so a listener asking for the current frame still gets
        // the one from before this step.
        fireEvents(eventsAfter_, reach);
        // A callback that started another range has already set the new position; going on would
        // overwrite it.
        if (generation != generation_ || !target_)
            return 0;
        eventsAfter_ = reach + 1e-6; // what the epsilon let through is done
        frame_ = reach;
        apply(frame_);
        if (!atEnd)
            return 0;
        // The end of the range.
        std::string finished = animation_;
        // A range of one frame stops even when looping, since it could never advance.
        if (loop_ && end_ > start_)
        {
            next = start_ + std::max(0.0, next - end_);
            frame_ = start_;
            eventsAfter_ = start_ - 0.5;
            std::fill(shownKey_.begin(), shownKey_.end(), -1);
        }
        else
            playing_ = false;
        if (!finished.empty())
        {
            auto it = endCallbacks_.find(finished);
            if (it != endCallbacks_.end() && it->second)
            {
                // Copied because the callback may replace its own entry in endCallbacks_ while
                // running.
                auto callback = it->second;
                callback();
            }
        }
        if (!playing_ || generation != generation_ || !target_)
            return 0;
    }
    return 0;
}

void Timeline::fireEvents(double after, double upTo)
{
    if (!frameEventCallback_)
        return;
    const unsigned long generation = generation_;
    for (size_t i = 0; i < events_.size(); ++i)
    {
        const EventKey& event = events_[i];
        // The window leaves out its lower bound and includes its upper one: after 10.000001 and up
        // to 12, events on 11 and 12 fire but one on 10 does not. Events fire in the order they
        // were added, not sorted by frame.
        if (event.frame <= after || event.frame > upTo + 1e-6)
            continue;
        // The frame object lives only for this pass, so a listener must not keep its address.
        Frame frame(i < eventNodes_.size() ? eventNodes_[i].get() : nullptr, event.name, event.frame);
        auto callback = frameEventCallback_;
        callback(&frame);
        if (generation != generation_ || !target_)
            return;
    }
}

void Timeline::apply(double frame)
{
    if (!target_)
        return;
    // Both sizes are checked because a track added after startWithTarget has no node entry yet; it
    // takes part from the next start on a target.
    for (size_t t = 0; t < tracks_.size() && t < trackNodes_.size(); ++t)
    {
        Node* node = trackNodes_[t].get();
        const std::vector<Key>& keys = tracks_[t].keys;
        if (!node || keys.empty() || frame + 1e-6 < keys.front().frame)
            continue;
        size_t i = 0;
        // Ends on the last key at or before the frame, which relies on the keys being in frame
        // order.
        while (i + 1 < keys.size() && keys[i + 1].frame <= frame + 1e-6)
            ++i;
        const Value& a = keys[i].value;
        Value v = a;
        if (i + 1 < keys.size() && keys[i + 1].frame > keys[i].frame)
        {
            // With x of 0 at frame 10 and 100 at frame 20, frame 15 gives f = 0.5 and x = 50. Past
            // the last key, v simply keeps that key's value.
            float f = static_cast<float>((frame - keys[i].frame) / (keys[i + 1].frame - keys[i].frame));
            const Value& b = keys[i + 1].value;
            v.x = a.x + (b.x - a.x) * f;
            v.y = a.y + (b.y - a.y) * f;
        }
        switch (tracks_[t].property)
        {
        case Property::Position:
            node->setPosition(Vec2(v.x, v.y));
            break;
        case Property::Scale:
            node->setScaleX(v.x);
            node->setScaleY(v.y);
            break;
        case Property::Rotation:
            node->setRotation(v.x);
            break;
        case Property::Opacity:
            // Clamped before narrowing, as 256 would otherwise wrap round to 0 and hide the node.
            node->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v.x), 0L, 255L)));
            break;
        case Property::Visible:
            node->setVisible(a.flag);
            break;
        case Property::Picture:
            // Pictures are loaded only when the key changes, not on every frame.
            if (shownKey_[t] == static_cast<int>(i))
                break;
            shownKey_[t] = static_cast<int>(i);
            if (auto* sprite = dynamic_cast<Sprite*>(node))
                sprite->setTexture(a.text);
            else if (auto* image = dynamic_cast<ImageView*>(node))
                image->loadTexture(a.text);
            else if (auto* button = dynamic_cast<Button*>(node))
                button->loadTextureNormal(a.text);
            break;
        }
    }
}

} // namespace engine::ui
