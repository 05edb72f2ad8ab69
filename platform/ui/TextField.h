// The text field widget: a one-line input with placeholder, length limit (in characters) and password mode.
#pragma once

#include "engine/Label.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace engine::ui
{

class TextField : public Widget
{
public:
    enum class EventType
    {
        ATTACH_WITH_IME,
        DETACH_WITH_IME,
        INSERT_TEXT,
        DELETE_BACKWARD
    };
    using ccTextFieldCallback = std::function<void(Ref* sender, EventType type)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& placeholder, const std::string& fontName, float fontSize);
    ~TextField() override;

    // Text set by the program is cut to the length limit too, never inside a character.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const;
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getPlaceHolderColor() const { return placeholderColor_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setFontName(const std::string& fontName)
    {
        fontName_ = fontName;
        updateAutoSize();
    }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void enableOutline(const Color4B& color, int width)
    {
        outlineColor_ = color;
        outlineWidth_ = width;
    }
    int getOutlineSize() const { return outlineWidth_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    void setTextHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }

    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled) { password_ = enabled; }
    bool isPasswordEnabled() const { return password_; }
    void setPasswordStyleText(const std::string& style) { passwordStyle_ = style.empty() ? "*" : style; }
    const std::string& getPasswordStyleText() const { return passwordStyle_; }

    void addEventListener(ccTextFieldCallback callback) { eventCallback_ = std::move(callback); }

    // The keyboard: a tap on the field attaches it; a new line or detachWithIME ends the input.
    void attachWithIME();
    void detachWithIME();
    bool getAttachWithIME() const { return attached_; }
    // What typing does: attaches the field, appends what fits in the length limit (whole characters only),
    // and reports INSERT_TEXT when something was added; a new line ends the input.
    void insertText(const std::string& text);
    // Removes the last character and reports DELETE_BACKWARD.
    void deleteBackward();

    // What the field shows: the text (masked in password mode), or the placeholder while empty.
    std::string getDescriptionText() const override;

    void onExit() override;

protected:
    void releaseUpEvent() override;
    Size getAutoRenderSize() const override;
    Widget* createCloneInstance() const override { return TextField::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void fireEvent(EventType type);
    std::string limited(const std::string& text) const;

    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    float fontSize_ = 10;
    Color4B textColor_ = Color4B::WHITE;
    Color4B placeholderColor_ = Color4B(166, 166, 166, 255);
    Color4B outlineColor_ = Color4B::BLACK;
    int outlineWidth_ = 0;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 10;
    bool password_ = false;
    std::string passwordStyle_ = "*";
    bool attached_ = false;
    ccTextFieldCallback eventCallback_;
};

} // namespace engine::ui
