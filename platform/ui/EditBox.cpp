// The edit box widget.
#include "ui/EditBox.h"

#include "engine/TextMetrics.h"
#include "ui/ImageView.h"

namespace engine::ui
{
namespace
{
// The keyboard serves one box at a time.
EditBox* gEditing = nullptr;
} // namespace

// Edits a line of text for whichever box holds the keyboard, and tells the box's delegate about
// each stage. The file-wide gEditing pointer and each box's editing_ flag change together, so
// opening one box first closes another. Typing passes through insertText, which opens the
// keyboard, trims the input and may close it again. Delegate calls can run arbitrary code, so the
// methods hold a reference to the box around them.
EditBox* EditBox::create(const Size& size, const std::string& background, TextureResType type)
{
    return createRef<EditBox>(size, background, type);
}

bool EditBox::init()
{
    Widget::init();
    setTouchEnabled(true);
    return true;
}

bool EditBox::init(const Size& size, const std::string& background, TextureResType type)
{
    init();
    background_ = background;
    pictureSize(background, type); // reports a missing picture now
    setContentSize(size);
    return true;
}

EditBox::~EditBox()
{
    // gEditing owns nothing, so it must not outlive the box: the next openKeyboard would call
    // closeKeyboard through it.
    if (gEditing == this)
        gEditing = nullptr;
}

void EditBox::setText(const std::string& text)
{
    text_ = text;
}

void EditBox::openKeyboard()
{
    if (editing_)
        return;
    // The previous box's delegate hears the end and the return before this one's hears the
    // beginning.
    if (gEditing && gEditing != this)
        gEditing->closeKeyboard();
    RefPtr<EditBox> keep(this);
    editing_ = true;
    gEditing = this;
    if (delegate_)
        delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard()
{
    if (!editing_)
        return;
    RefPtr<EditBox> keep(this);
    // Cleared before the delegate is told, so a closeKeyboard call from inside the delegate
    // returns at once.
    editing_ = false;
    if (gEditing == this)
        gEditing = nullptr;
    if (delegate_)
        delegate_->editBoxEditingDidEnd(this);
    // Tested again because the call above may have removed the delegate.
    if (delegate_)
        delegate_->editBoxReturn(this);
}

void EditBox::textChanged()
{
    if (delegate_)
        delegate_->editBoxTextChanged(this, text_);
}

void EditBox::insertText(const std::string& text)
{
    RefPtr<EditBox> keep(this);
    openKeyboard();
    size_t end = inputMode_ == InputMode::ANY ? std::string::npos : text.find('\n');
    std::string typed = text.substr(0, end);
    if (maxLength_ > 0)
    {
        size_t length = utf8Length(text_);
        // Program-set text may exceed the limit, and the unsigned subtraction would then wrap.
        // With a limit of 10, a text of 8 leaves room for 2 and a text of 12 leaves 0.
        size_t room = static_cast<size_t>(maxLength_) > length ? maxLength_ - length : 0;
        typed = utf8Prefix(typed, room);
    }
    if (!typed.empty())
    {
        text_ += typed;
        textChanged();
    }
    // Outside ANY mode, typing "ab", a new line and "cd" appends "ab" and closes the keyboard;
    // "cd" is dropped.
    if (end != std::string::npos)
        closeKeyboard();
}

void EditBox::deleteBackward()
{
    if (text_.empty())
        return;
    RefPtr<EditBox> keep(this);
    text_ = utf8DropLastCluster(text_);
    textChanged();
}

std::string EditBox::getDescriptionText() const
{
    if (text_.empty())
        return placeholder_;
    if (inputFlag_ != InputFlag::PASSWORD)
        return text_;
    // One star for each character, not each byte.
    return std::string(utf8Length(text_), '*');
}

void EditBox::onExit()
{
    // A box that leaves the screen loses the keyboard without a word: nothing was typed.
    editing_ = false;
    if (gEditing == this)
        gEditing = nullptr;
    Widget::onExit();
}

void EditBox::releaseUpEvent()
{
    RefPtr<EditBox> keep(this);
    Widget::releaseUpEvent();
    openKeyboard();
}

Widget* EditBox::createCloneInstance() const
{
    return createRef<EditBox>();
}

void EditBox::copySpecialProperties(const Widget* model)
{
    auto* from = dynamic_cast<const EditBox*>(model);
    if (!from)
        return;
    text_ = from->text_;
    placeholder_ = from->placeholder_;
    background_ = from->background_;
    fontName_ = from->fontName_;
    fontSize_ = from->fontSize_;
    placeholderFontSize_ = from->placeholderFontSize_;
    fontColor_ = from->fontColor_;
    placeholderColor_ = from->placeholderColor_;
    inputMode_ = from->inputMode_;
    inputFlag_ = from->inputFlag_;
    returnType_ = from->returnType_;
    maxLength_ = from->maxLength_;
    // The delegate is a plain pointer shared with the model, so it must outlive both boxes or be
    // unset. The editing state is not copied.
    delegate_ = from->delegate_;
}

} // namespace engine::ui
