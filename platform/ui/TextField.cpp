// The text field widget.
#include "ui/TextField.h"

#include "engine/TextMetrics.h"
#include "engine/TextShaper.h"

#include <algorithm>

namespace engine::ui
{
namespace
{
// The keyboard serves one field at a time.
TextField* gAttached = nullptr;
} // namespace

TextField* TextField::create()
{
    return createRef<TextField>();
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize)
{
    return createRef<TextField>(placeholder, fontName, fontSize);
}

bool TextField::init()
{
    return init("", "", 10);
}

bool TextField::init(const std::string& placeholder, const std::string& fontName, float fontSize)
{
    // The fields are assigned directly rather than through setters, so one updateAutoSize at the
    // end covers them all.
    Widget::init();
    ignoreSize_ = true;
    placeholder_ = placeholder;
    fontName_ = fontName;
    fontSize_ = fontSize;
    setTouchEnabled(true);
    updateAutoSize();
    return true;
}

TextField::~TextField()
{
    // Without this, the next field to attach would call detachWithIME on a destroyed object.
    if (gAttached == this)
        gAttached = nullptr;
}

std::string TextField::limited(const std::string& text) const
{
    if (!maxLengthEnabled_)
        return text;
    // A negative limit has to become 0 before the cast, since -1 as a size_t would be a huge
    // limit.
    return utf8Prefix(text, static_cast<size_t>(std::max(0, maxLength_)));
}

void TextField::setString(const std::string& text)
{
    text_ = limited(text);
    updateAutoSize();
}

size_t TextField::getStringLength() const
{
    return utf8Length(text_);
}

void TextField::setPlaceHolder(const std::string& text)
{
    placeholder_ = text;
    updateAutoSize();
}

void TextField::setFontSize(float size)
{
    fontSize_ = size;
    updateAutoSize();
}

void TextField::setMaxLengthEnabled(bool enabled)
{
    maxLengthEnabled_ = enabled;
    // Turning the limit on cuts the present text at once; turning it off does not bring the cut
    // characters back.
    text_ = limited(text_);
    updateAutoSize();
}

void TextField::setMaxLength(int length)
{
    maxLength_ = length;
    text_ = limited(text_);
    updateAutoSize();
}

void TextField::fireEvent(EventType type)
{
    if (!eventCallback_)
        return;
    // The listener may drop the last reference to this field or replace eventCallback_ while it
    // runs, so both the field and the function are held by local copies until it returns.
    RefPtr<TextField> keep(this);
    auto callback = eventCallback_;
    callback(this, type);
}

void TextField::attachWithIME()
{
    if (attached_)
        return;
    // The other field goes first, so its DETACH_WITH_IME is reported before this field's
    // ATTACH_WITH_IME.
    if (gAttached && gAttached != this)
        gAttached->detachWithIME();
    attached_ = true;
    gAttached = this;
    fireEvent(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME()
{
    if (!attached_)
        return;
    // Cleared before the event, so the listener sees the field as detached and a nested
    // detachWithIME returns at once.
    attached_ = false;
    if (gAttached == this)
        gAttached = nullptr;
    fireEvent(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text)
{
    RefPtr<TextField> keep(this);
    attachWithIME();
    size_t newline = text.find('\n');
    // Text after the first new line is dropped: "ab\ncd" adds "ab" and then detaches. With no new
    // line, npos makes substr take everything.
    std::string typed = text.substr(0, newline);
    if (maxLengthEnabled_)
    {
        size_t length = utf8Length(text_);
        // The comparison comes before the subtraction because unsigned lengths would wrap. With a
        // limit of 10, a length of 8 leaves room for 2, and a length of 10 or more leaves 0.
        size_t room = maxLength_ > 0 && static_cast<size_t>(maxLength_) > length ? maxLength_ - length : 0;
        typed = utf8Prefix(typed, room);
    }
    if (!typed.empty())
    {
        text_ += typed;
        updateAutoSize();
        fireEvent(EventType::INSERT_TEXT);
    }
    // A lone new line gets here without an INSERT_TEXT event, and still ends the input.
    if (newline != std::string::npos)
        detachWithIME();
}

void TextField::deleteBackward()
{
    // Nothing to delete means no event; unlike insertText, deleting does not attach the field
    // either.
    if (text_.empty())
        return;
    text_ = utf8DropLastCluster(text_);
    updateAutoSize();
    fireEvent(EventType::DELETE_BACKWARD);
}

std::string TextField::getDescriptionText() const
{
    if (text_.empty())
        return placeholder_;
    if (!password_)
        return text_;
    std::string masked;
    // The style text is repeated once per character, so four characters with "*" give "****".
    // getAutoRenderSize measures this result, so the masked form decides the automatic size.
    for (size_t i = utf8Length(text_); i > 0; --i)
        masked += passwordStyle_;
    return masked;
}

void TextField::onExit()
{
    // A field that leaves the screen no longer has the keyboard; nobody is told, as nothing was typed.
    attached_ = false;
    if (gAttached == this)
        gAttached = nullptr;
    Widget::onExit();
}

void TextField::releaseUpEvent()
{
    // The listener called by attachWithIME may release the field, which is still needed for the
    // base class call.
    RefPtr<TextField> keep(this);
    attachWithIME();
    Widget::releaseUpEvent();
}

Size TextField::getAutoRenderSize() const
{
    return measureText(getDescriptionText(), fontName_, fontSize_);
}

void TextField::copySpecialProperties(const Widget* model)
{
    auto* from = dynamic_cast<const TextField*>(model);
    if (!from)
        return;
    text_ = from->text_;
    placeholder_ = from->placeholder_;
    fontName_ = from->fontName_;
    fontSize_ = from->fontSize_;
    textColor_ = from->textColor_;
    placeholderColor_ = from->placeholderColor_;
    outlineColor_ = from->outlineColor_;
    outlineWidth_ = from->outlineWidth_;
    hAlignment_ = from->hAlignment_;
    vAlignment_ = from->vAlignment_;
    maxLengthEnabled_ = from->maxLengthEnabled_;
    maxLength_ = from->maxLength_;
    password_ = from->password_;
    passwordStyle_ = from->passwordStyle_;
    eventCallback_ = from->eventCallback_;
    // The size is taken last because it depends on the password mode and style as well as on the
    // text. The keyboard state is not copied, so cloning an attached field leaves the keyboard
    // where it is.
    updateAutoSize();
}

} // namespace engine::ui
