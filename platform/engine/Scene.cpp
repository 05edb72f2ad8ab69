// Scenes, layers and transitions.
#include "engine/Scene.h"

#include "engine/Director.h"

#include <algorithm>

namespace engine
{

// Builds scenes and layers sized to the visible area, and works out what a fade shows at a given
// moment. The create functions go through createRef, which gives null when init returns false, and
// the colour layer's shorter inits fill in defaults for the longest one. A fade compares the
// elapsed time with half its duration to pick both the scene and the cover's opacity.
Scene* Scene::create()
{
    return createRef<Scene>();
}

bool Scene::init()
{
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

Layer* Layer::create()
{
    return createRef<Layer>();
}

bool Layer::init()
{
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

LayerColor* LayerColor::create()
{
    return createRef<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color)
{
    return createRef<LayerColor>(color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    return createRef<LayerColor>(color, width, height);
}

bool LayerColor::init()
{
    return init(Color4B(0, 0, 0, 0));
}

bool LayerColor::init(const Color4B& color)
{
    Size s = Director::getInstance()->getVisibleSize();
    return init(color, s.width, s.height);
}

bool LayerColor::init(const Color4B& color, float width, float height)
{
    Layer::init();
    // Must follow Layer::init, which sets the visible size and would overwrite this one.
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

bool TransitionScene::initWithScene(float duration, Scene* in, const Color3B& color)
{
    if (!in)
        return false;
    Scene::init();
    in_ = in;
    // A negative duration counts as 0, which makes the transition finished from the start.
    duration_ = std::max(0.0f, duration);
    color_ = color;
    return true;
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    return createRef<TransitionFade>(duration, scene, color);
}

Scene* TransitionFade::getVisibleScene(Scene* outgoing) const
{
    // With a duration of 1, the outgoing scene shows at 0.25 and the incoming one from 0.5 on;
    // without an outgoing scene the incoming one shows throughout.
    return (elapsed_ < duration_ / 2 && outgoing) ? outgoing : in_.get();
}

uint8_t TransitionFade::getCoverOpacity() const
{
    if (duration_ <= 0)
        return 0;
    float half = duration_ / 2;
    // Rises to 1 at the midpoint, then falls. With a duration of 2, times 0.5 and 1.5 both give
    // 0.5 (opacity 127) and time 1 gives 255; past the end the value turns negative and is clamped
    // to 0.
    float t = elapsed_ < half ? elapsed_ / half : 1.0f - (elapsed_ - half) / half;
    return static_cast<uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255.0f);
}

} // namespace engine
