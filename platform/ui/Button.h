// The button widget: normal, pressed and disabled pictures and a title; it acts when a touch ends on it.
#pragma once

#include "engine/Label.h"
#include "ui/Widget.h"

namespace engine::ui
{

class Button : public Widget
{
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureResType type);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& picture, TextureResType type = TextureResType::LOCAL);
    const std::string& getNormalFile() const { return normal_; }
    const std::string& getPressedFile() const { return pressed_; }
    const std::string& getDisabledFile() const { return disabled_; }
    TextureResType getTextureResType() const { return type_; }
    // The picture shown now: disabled when not bright, pressed while held, normal otherwise (a look without
    // its own picture shows the normal one).
    const std::string& getCurrentFile() const;
    void setScale9Enabled(bool enabled) { scale9_ = enabled; }
    bool isScale9Enabled() const { return scale9_; }

    void setTitleText(const std::string& text) { titleText_ = text; }
    const std::string& getTitleText() const { return titleText_; }
    void setTitleFontName(const std::string& fontName) { titleFontName_ = fontName; }
    const std::string& getTitleFontName() const { return titleFontName_; }
    void setTitleFontSize(float size) { titleFontSize_ = size; }
    float getTitleFontSize() const { return titleFontSize_; }
    // The size the title is drawn at: its own, or smaller where the title would run out of the button
    // (a long mode name on a wheel button), measured in the title's font.
    float getShownTitleFontSize() const;
    void setTitleColor(const Color3B& color) { titleColor_ = color; }
    const Color3B& getTitleColor() const { return titleColor_; }
    void setTitleOutline(const Color4B& color, int width)
    {
        titleOutlineColor_ = color;
        titleOutlineWidth_ = width;
    }
    int getTitleOutlineWidth() const { return titleOutlineWidth_; }
    const Color4B& getTitleOutlineColor() const { return titleOutlineColor_; }
    void setTitleAlignment(TextHAlignment alignment) { titleAlignment_ = alignment; }
    TextHAlignment getTitleAlignment() const { return titleAlignment_; }

    std::string getDescriptionText() const override { return titleText_; }
    std::string getDescriptionTexture() const override { return getCurrentFile(); }

protected:
    Size getAutoRenderSize() const override { return normalSize_; }
    Widget* createCloneInstance() const override { return Button::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    std::string normal_, pressed_, disabled_;
    TextureResType type_ = TextureResType::LOCAL;
    Size normalSize_;
    bool scale9_ = false;
    std::string titleText_;
    std::string titleFontName_;
    float titleFontSize_ = 14;
    Color3B titleColor_ = Color3B::WHITE;
    Color4B titleOutlineColor_ = Color4B::BLACK;
    int titleOutlineWidth_ = 0;
    TextHAlignment titleAlignment_ = TextHAlignment::CENTER;
    // The last title fit, with what it was worked out for.
    mutable std::string shownTitle_, shownTitleFont_;
    mutable float shownTitleSize_ = -1, shownTitleFit_ = 0;
    mutable Size shownTitleBox_;
};

} // namespace engine::ui
