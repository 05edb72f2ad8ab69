// Sprites: a picture, or a frame of a sheet, drawn at the node's place.
#pragma once

#include "engine/Node.h"
#include "engine/SpriteFrame.h"

namespace engine
{

class Sprite : public Node
{
public:
    static Sprite* create();
    // A missing picture gives a placeholder and one log line, never null.
    static Sprite* create(const std::string& picture);
    // Null (and a log line) when no frame of that name is loaded.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);

    bool init() override;
    bool init(const std::string& picture);
    bool init(SpriteFrame* frame);

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setTexture(const std::string& picture);
    Texture2D* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    std::string getDescriptionTexture() const override;

private:
    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace engine
