// Scenes, layers, colour layers and the fade between two scenes.
#pragma once

#include "engine/Node.h"

namespace engine
{

class Scene : public Node
{
public:
    static Scene* create();
    // Scenes and layers cover the visible area.
    bool init() override;
};

class Layer : public Node
{
public:
    static Layer* create();
    bool init() override;
};

class LayerColor : public Layer
{
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool init(const Color4B& color);
    bool init(const Color4B& color, float width, float height);
};

// A scene change in progress: the Director shows the outgoing scene, then the incoming one.
class TransitionScene : public Scene
{
public:
    Scene* getInScene() const { return in_.get(); }
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    // The scene on screen at this moment of the change.
    virtual Scene* getVisibleScene(Scene* outgoing) const = 0;
    // 0 (nothing) .. 255 (the fade colour alone) at this moment.
    virtual uint8_t getCoverOpacity() const = 0;
    const Color3B& getCoverColor() const { return color_; }

    void advance(float dt) { elapsed_ += dt; }
    bool isFinished() const { return elapsed_ + 1e-6f >= duration_; }

protected:
    bool initWithScene(float duration, Scene* in, const Color3B& color);

    RefPtr<Scene> in_;
    float duration_ = 0;
    float elapsed_ = 0;
    Color3B color_ = Color3B::BLACK;
};

// Fades the outgoing scene out to a colour, then the incoming scene in from it.
class TransitionFade : public TransitionScene
{
public:
    using Node::init;
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    Scene* getVisibleScene(Scene* outgoing) const override;
    uint8_t getCoverOpacity() const override;
    bool init(float duration, Scene* scene, const Color3B& color) { return initWithScene(duration, scene, color); }
};

} // namespace engine
