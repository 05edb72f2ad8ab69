// Actions: timed changes of a node (move, scale, fade, rotate, animate, progress) and their composition
// (sequence, spawn, repeat), with instant steps (call a function, show, hide, remove).
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine
{

class Node;
class Animation;
class SpriteFrame;

class Action : public Ref
{
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const = 0;
    // Advances by dt; returns the part of dt left over when the action finished within it, so that what
    // follows in a sequence starts exactly on time.
    virtual double step(double dt) = 0;
    // A fresh copy that has not started, for running the same action again.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action
{
public:
    float getDuration() const { return duration_; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float duration_ = 0;
};

// An action over a span of time; subclasses implement update(t) for t from 0 to 1.
class ActionInterval : public FiniteTimeAction
{
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    double step(double dt) override;
    virtual void update(float t) = 0;
    ActionInterval* clone() const override = 0;

protected:
    bool initWithDuration(float duration);
    double elapsed_ = 0;
};

// An action that happens at once, the first time it is stepped.
class ActionInstant : public FiniteTimeAction
{
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    double step(double dt) override;
    virtual void execute() = 0;
    ActionInstant* clone() const override = 0;

private:
    bool done_ = false;
};

class Sequence : public ActionInterval
{
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return current_ >= actions_.size(); }
    double step(double dt) override;
    void update(float t) override;
    Sequence* clone() const override;
    bool init(const std::vector<FiniteTimeAction*>& actions);

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

class Spawn : public ActionInterval
{
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    double step(double dt) override;
    void update(float t) override;
    Spawn* clone() const override;
    bool init(const std::vector<FiniteTimeAction*>& actions);

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
};

class Repeat : public ActionInterval
{
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return count_ >= times_; }
    double step(double dt) override;
    void update(float t) override;
    Repeat* clone() const override;
    bool init(FiniteTimeAction* action, unsigned int times);

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned int times_ = 0;
    unsigned int count_ = 0;
};

class RepeatForever : public Action
{
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    double step(double dt) override;
    RepeatForever* clone() const override;
    bool init(ActionInterval* action);

private:
    RefPtr<ActionInterval> inner_;
};

class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override { return create(duration_); }
    bool init(float duration) { return initWithDuration(duration); }
};

class MoveTo : public ActionInterval
{
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override { return create(duration_, end_); }
    bool init(float duration, const Vec2& position);

private:
    Vec2 start_, end_;
};

class MoveBy : public ActionInterval
{
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(duration_, delta_); }
    bool init(float duration, const Vec2& delta);

private:
    Vec2 start_, delta_;
};

class ScaleTo : public ActionInterval
{
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(duration_, endX_, endY_); }
    bool init(float duration, float sx, float sy);

private:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

class ScaleBy : public ActionInterval
{
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleBy* clone() const override { return create(duration_, byX_, byY_); }
    bool init(float duration, float sx, float sy);

private:
    float startX_ = 1, startY_ = 1, byX_ = 1, byY_ = 1;
};

class RotateTo : public ActionInterval
{
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(duration_, end_); }
    bool init(float duration, float degrees);

private:
    float start_ = 0, end_ = 0;
};

class RotateBy : public ActionInterval
{
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(duration_, by_); }
    bool init(float duration, float degrees);

private:
    float start_ = 0, by_ = 0;
};

class FadeTo : public ActionInterval
{
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(duration_, end_); }
    bool init(float duration, uint8_t opacity);

private:
    uint8_t start_ = 255, end_ = 255;
};

class FadeIn : public FadeTo
{
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override { return create(duration_); }
};

class FadeOut : public FadeTo
{
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(duration_); }
};

// Plays an animation on a sprite once (its own loop count aside); the sprite keeps the last frame
// unless the animation restores the original one.
class Animate : public ActionInterval
{
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override { return create(animation_.get()); }
    bool init(Animation* animation);
    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;
    int lastIndex_ = -1;
};

// A node that shows a percentage (a loading bar, a progress timer).
class PercentageTarget
{
public:
    virtual ~PercentageTarget() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percent) = 0;
};

class ProgressFromTo : public ActionInterval
{
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    void update(float t) override;
    ProgressFromTo* clone() const override { return create(duration_, from_, to_); }
    bool init(float duration, float from, float to);

protected:
    float from_ = 0, to_ = 100;
};

class ProgressTo : public ProgressFromTo
{
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    ProgressTo* clone() const override { return create(duration_, to_); }
};

class CallFunc : public ActionInstant
{
public:
    static CallFunc* create(std::function<void()> function);
    void execute() override;
    CallFunc* clone() const override { return create(function_); }
    bool init(std::function<void()> function);

private:
    std::function<void()> function_;
};

class CallFuncN : public ActionInstant
{
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    void execute() override;
    CallFuncN* clone() const override { return create(function_); }
    bool init(std::function<void(Node*)> function);

private:
    std::function<void(Node*)> function_;
};

class Show : public ActionInstant
{
public:
    static Show* create();
    void execute() override;
    Show* clone() const override { return create(); }
    bool init() { return true; }
};

class Hide : public ActionInstant
{
public:
    static Hide* create();
    void execute() override;
    Hide* clone() const override { return create(); }
    bool init() { return true; }
};

class RemoveSelf : public ActionInstant
{
public:
    static RemoveSelf* create(bool cleanup = true);
    void execute() override;
    RemoveSelf* clone() const override { return create(cleanup_); }
    bool init(bool cleanup)
    {
        cleanup_ = cleanup;
        return true;
    }

private:
    bool cleanup_ = true;
};

} // namespace engine
