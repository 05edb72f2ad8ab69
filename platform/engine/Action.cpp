// Actions and their composition.
#include "engine/Action.h"

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
constexpr double kEpsilon = 1e-6;

std::vector<FiniteTimeAction*> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions)
{
    std::vector<FiniteTimeAction*> out;
    for (const auto& a : actions)
        out.push_back(a->clone());
    return out;
}
} // namespace

// --- ActionInterval / ActionInstant ---------------------------------------------------------------

bool ActionInterval::initWithDuration(float duration)
{
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const
{
    return elapsed_ + kEpsilon >= duration_;
}

double ActionInterval::step(double dt)
{
    elapsed_ += dt;
    float t = duration_ > 0 ? static_cast<float>(std::min(1.0, elapsed_ / duration_)) : 1.0f;
    if (isDone())
        t = 1.0f;
    update(t);
    return isDone() ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    done_ = false;
}

double ActionInstant::step(double dt)
{
    if (!done_)
    {
        done_ = true;
        execute();
    }
    return dt;
}

// --- Sequence ---------------------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createRef<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    float total = 0;
    for (FiniteTimeAction* a : actions)
    {
        if (!a)
            continue;
        actions_.emplace_back(a);
        total += a->getDuration();
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop()
{
    if (current_ < actions_.size() && currentStarted_)
        actions_[current_]->stop();
    ActionInterval::stop();
}

double Sequence::step(double dt)
{
    RefPtr<Sequence> keep(this); // a step may stop the target's actions, this one included
    double remaining = dt;
    while (current_ < actions_.size() && target_)
    {
        FiniteTimeAction* a = actions_[current_].get();
        if (!currentStarted_)
        {
            // An action with duration waits for time to pass; instant ones run on the boundary.
            if (remaining <= 0 && a->getDuration() > 0)
                break;
            a->startWithTarget(target_);
            currentStarted_ = true;
        }
        double left = a->step(remaining);
        if (!a->isDone())
            return 0;
        a->stop();
        ++current_;
        currentStarted_ = false;
        remaining = left;
    }
    return current_ >= actions_.size() ? remaining : 0;
}

void Sequence::update(float t)
{
    // Driving a sequence by t (inside another action) steps it forward to that point.
    double target = t * duration_;
    if (target > elapsed_)
    {
        double dt = target - elapsed_;
        elapsed_ = target;
        step(dt);
    }
}

Sequence* Sequence::clone() const
{
    return create(clones(actions_));
}

// --- Spawn --------------------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createRef<Spawn>(actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    float longest = 0;
    for (FiniteTimeAction* a : actions)
    {
        if (!a)
            continue;
        actions_.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (auto& a : actions_)
        a->startWithTarget(target);
}

void Spawn::stop()
{
    for (auto& a : actions_)
        a->stop();
    ActionInterval::stop();
}

bool Spawn::isDone() const
{
    return std::all_of(actions_.begin(), actions_.end(), [](const auto& a) { return a->isDone(); });
}

double Spawn::step(double dt)
{
    RefPtr<Spawn> keep(this);
    elapsed_ += dt;
    for (auto& a : actions_)
    {
        if (!target_)
            return 0;
        if (!a->isDone())
            a->step(dt);
    }
    return isDone() ? std::max(0.0, elapsed_ - duration_) : 0.0;
}

void Spawn::update(float t)
{
    double target = t * duration_;
    if (target > elapsed_)
        step(target - elapsed_);
}

Spawn* Spawn::clone() const
{
    return create(clones(actions_));
}

// --- Repeat / RepeatForever -----------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    return createRef<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times)
{
    if (!action)
        return false;
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    count_ = 0;
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::stop()
{
    inner_->stop();
    ActionInterval::stop();
}

double Repeat::step(double dt)
{
    RefPtr<Repeat> keep(this);
    double remaining = dt;
    while (count_ < times_ && target_)
    {
        double left = inner_->step(remaining);
        if (!inner_->isDone())
            return 0;
        inner_->stop();
        ++count_;
        if (count_ >= times_)
            return left;
        inner_->startWithTarget(target_);
        remaining = left;
        if (remaining <= 0 && inner_->getDuration() > 0)
            return 0;
    }
    return remaining;
}

void Repeat::update(float t)
{
    double target = t * duration_;
    if (target > elapsed_)
    {
        double dt = target - elapsed_;
        elapsed_ = target;
        step(dt);
    }
}

Repeat* Repeat::clone() const
{
    return create(inner_->clone(), times_);
}

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createRef<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    if (!action)
        return false;
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop()
{
    inner_->stop();
    Action::stop();
}

double RepeatForever::step(double dt)
{
    RefPtr<RepeatForever> keep(this);
    double remaining = dt;
    // Bounded: an inner action of no duration runs once per frame.
    for (int guard = 0; guard < 1000 && target_; ++guard)
    {
        double left = inner_->step(remaining);
        if (!inner_->isDone() || !target_)
            break;
        inner_->stop();
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= 0 || left <= 0)
            break;
        remaining = left;
    }
    return 0;
}

RepeatForever* RepeatForever::clone() const
{
    return create(inner_->clone());
}

// --- timed changes --------------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration)
{
    return createRef<DelayTime>(duration);
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    return createRef<MoveTo>(duration, position);
}
bool MoveTo::init(float duration, const Vec2& position)
{
    end_ = position;
    return initWithDuration(duration);
}
void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void MoveTo::update(float t)
{
    if (target_)
        target_->setPosition(start_ + (end_ - start_) * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    return createRef<MoveBy>(duration, delta);
}
bool MoveBy::init(float duration, const Vec2& delta)
{
    delta_ = delta;
    return initWithDuration(duration);
}
void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}
void MoveBy::update(float t)
{
    if (target_)
        target_->setPosition(start_ + delta_ * t);
}

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}
ScaleTo* ScaleTo::create(float duration, float sx, float sy)
{
    return createRef<ScaleTo>(duration, sx, sy);
}
bool ScaleTo::init(float duration, float sx, float sy)
{
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(duration);
}
void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleTo::update(float t)
{
    if (target_)
    {
        target_->setScaleX(startX_ + (endX_ - startX_) * t);
        target_->setScaleY(startY_ + (endY_ - startY_) * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}
ScaleBy* ScaleBy::create(float duration, float sx, float sy)
{
    return createRef<ScaleBy>(duration, sx, sy);
}
bool ScaleBy::init(float duration, float sx, float sy)
{
    byX_ = sx;
    byY_ = sy;
    return initWithDuration(duration);
}
void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}
void ScaleBy::update(float t)
{
    if (target_)
    {
        target_->setScaleX(startX_ + (startX_ * byX_ - startX_) * t);
        target_->setScaleY(startY_ + (startY_ * byY_ - startY_) * t);
    }
}

RotateTo* RotateTo::create(float duration, float degrees)
{
    return createRef<RotateTo>(duration, degrees);
}
bool RotateTo::init(float duration, float degrees)
{
    end_ = degrees;
    return initWithDuration(duration);
}
void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateTo::update(float t)
{
    if (target_)
        target_->setRotation(start_ + (end_ - start_) * t);
}

RotateBy* RotateBy::create(float duration, float degrees)
{
    return createRef<RotateBy>(duration, degrees);
}
bool RotateBy::init(float duration, float degrees)
{
    by_ = degrees;
    return initWithDuration(duration);
}
void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}
void RotateBy::update(float t)
{
    if (target_)
        target_->setRotation(start_ + by_ * t);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    return createRef<FadeTo>(duration, opacity);
}
bool FadeTo::init(float duration, uint8_t opacity)
{
    end_ = opacity;
    return initWithDuration(duration);
}
void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}
void FadeTo::update(float t)
{
    if (target_)
        target_->setOpacity(static_cast<uint8_t>(std::lround(start_ + (end_ - start_) * t)));
}

FadeIn* FadeIn::create(float duration)
{
    return createRef<FadeIn>(duration, static_cast<uint8_t>(255));
}
FadeOut* FadeOut::create(float duration)
{
    return createRef<FadeOut>(duration, static_cast<uint8_t>(0));
}

Animate* Animate::create(Animation* animation)
{
    return createRef<Animate>(animation);
}
bool Animate::init(Animation* animation)
{
    if (!animation)
        return false;
    animation_ = animation;
    float loops = static_cast<float>(std::max(1u, animation->getLoops()));
    return initWithDuration(animation->getDuration() * loops);
}
void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    lastIndex_ = -1;
    if (auto* sprite = dynamic_cast<Sprite*>(target))
        original_ = sprite->getSpriteFrame();
}
void Animate::stop()
{
    if (animation_->getRestoreOriginalFrame() && original_)
    {
        if (auto* sprite = dynamic_cast<Sprite*>(target_))
            sprite->setSpriteFrame(original_.get());
    }
    original_.reset();
    ActionInterval::stop();
}
void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty())
        return;
    size_t loops = std::max(1u, animation_->getLoops());
    size_t total = frames.size() * loops;
    size_t index = std::min(total - 1, static_cast<size_t>(t * static_cast<float>(total)));
    int frameIndex = static_cast<int>(index % frames.size());
    if (frameIndex != lastIndex_)
    {
        sprite->setSpriteFrame(frames[static_cast<size_t>(frameIndex)].get());
        lastIndex_ = frameIndex;
    }
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to)
{
    return createRef<ProgressFromTo>(duration, from, to);
}
bool ProgressFromTo::init(float duration, float from, float to)
{
    from_ = from;
    to_ = to;
    return initWithDuration(duration);
}
void ProgressFromTo::update(float t)
{
    if (auto* p = dynamic_cast<PercentageTarget*>(target_))
        p->setPercentage(from_ + (to_ - from_) * t);
}

ProgressTo* ProgressTo::create(float duration, float percent)
{
    return createRef<ProgressTo>(duration, 0.0f, percent);
}
void ProgressTo::startWithTarget(Node* target)
{
    ProgressFromTo::startWithTarget(target);
    if (auto* p = dynamic_cast<PercentageTarget*>(target))
        from_ = p->getPercentage();
}

// --- instant actions ---------------------------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> function)
{
    return createRef<CallFunc>(std::move(function));
}
bool CallFunc::init(std::function<void()> function)
{
    function_ = std::move(function);
    return true;
}
void CallFunc::execute()
{
    if (function_)
    {
        auto f = function_;
        f();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return createRef<CallFuncN>(std::move(function));
}
bool CallFuncN::init(std::function<void(Node*)> function)
{
    function_ = std::move(function);
    return true;
}
void CallFuncN::execute()
{
    if (function_)
    {
        auto f = function_;
        f(target_);
    }
}

Show* Show::create()
{
    return createRef<Show>();
}
void Show::execute()
{
    if (target_)
        target_->setVisible(true);
}

Hide* Hide::create()
{
    return createRef<Hide>();
}
void Hide::execute()
{
    if (target_)
        target_->setVisible(false);
}

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    return createRef<RemoveSelf>(cleanup);
}
void RemoveSelf::execute()
{
    if (target_)
        target_->removeFromParentAndCleanup(cleanup_);
}

} // namespace engine
