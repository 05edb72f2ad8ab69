// The edit box widget: a text input on a background picture, with a delegate, input mode and flag, return
// key, placeholder and a length limit in characters.
#pragma once

#include "ui/EditBoxDelegate.h"
#include "ui/Widget.h"

namespace engine::ui
{

class EditBox : public Widget
{
public:
    enum class InputMode
    {
        ANY,
        EMAIL_ADDRESS,
        NUMERIC,
        PHONE_NUMBER,
        URL,
        DECIMAL,
        SINGLE_LINE
    };
    enum class InputFlag
    {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType
    {
        DEFAULT,
        DONE,
        SEND,
        SEARCH,
        GO,
        NEXT
    };

    static EditBox* create(const Size& size, const std::string& background,
                           TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const Size& size, const std::string& background, TextureResType type);
    ~EditBox() override;

    // Text set by the program is kept whole; the length limit holds for typing.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceholderFontColor(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getPlaceholderFontColor() const { return placeholderColor_; }
    void setPlaceholderFontSize(float size) { placeholderFontSize_ = size; }
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setFontName(const std::string& fontName) { fontName_ = fontName; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size) { fontSize_ = size; }
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { fontColor_ = Color4B(color, fontColor_.a); }
    void setFontColor(const Color4B& color) { fontColor_ = color; }
    const Color4B& getFontColor() const { return fontColor_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    // Characters (not bytes); 0 or less: no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    int getMaxLength() const { return maxLength_; }
    const std::string& getBackgroundFile() const { return background_; }

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // The keyboard: a tap opens it (editing begins); the return key closes it (editing ends, then return).
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return editing_; }
    // What typing does: opens the keyboard, appends what fits in the length limit (whole characters only)
    // and reports the changed text; outside the multi-line mode a new line is the return key.
    void insertText(const std::string& text);
    void deleteBackward();

    // What the box shows: the text (masked for passwords), or the placeholder while empty.
    std::string getDescriptionText() const override;
    std::string getDescriptionTexture() const override { return background_; }

    void onExit() override;

protected:
    void releaseUpEvent() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void textChanged();

    std::string text_;
    std::string placeholder_;
    std::string background_;
    std::string fontName_;
    float fontSize_ = 20;
    float placeholderFontSize_ = 20;
    Color4B fontColor_ = Color4B::WHITE;
    Color4B placeholderColor_ = Color4B(166, 166, 166, 255);
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    int maxLength_ = -1;
    bool editing_ = false;
    EditBoxDelegate* delegate_ = nullptr;
};

} // namespace engine::ui
