// The check box widget.
#include "ui/CheckBox.h"

#include "ui/ImageView.h"

namespace engine::ui
{

// Holds five picture names and an on/off state that a finished tap flips. The plain box picture
// alone decides the automatic size, and the look is put together on request from the state flags.
// A tap reports to the selection listener first and then goes on to the base widget's own
// handling.
CheckBox* CheckBox::create()
{
    return createRef<CheckBox>();
}

CheckBox* CheckBox::create(const std::string& box, const std::string& boxSelected, const std::string& check,
                           const std::string& boxDisabled, const std::string& checkDisabled, TextureResType type)
{
    return createRef<CheckBox>(box, boxSelected, check, boxDisabled, checkDisabled, type);
}

bool CheckBox::init()
{
    Widget::init();
    ignoreSize_ = true;
    setTouchEnabled(true);
    return true;
}

bool CheckBox::init(const std::string& box, const std::string& boxSelected, const std::string& check,
                    const std::string& boxDisabled, const std::string& checkDisabled, TextureResType type)
{
    init();
    loadTextures(box, boxSelected, check, boxDisabled, checkDisabled, type);
    return true;
}

void CheckBox::loadTextures(const std::string& box, const std::string& boxSelected, const std::string& check,
                            const std::string& boxDisabled, const std::string& checkDisabled, TextureResType type)
{
    box_ = box;
    boxSelected_ = boxSelected;
    check_ = check;
    boxDisabled_ = boxDisabled;
    checkDisabled_ = checkDisabled;
    boxSize_ = pictureSize(box, type);
    pictureSize(boxSelected, type);
    pictureSize(check, type);
    pictureSize(boxDisabled, type);
    pictureSize(checkDisabled, type);
    updateAutoSize();
}

void CheckBox::releaseUpEvent()
{
    // A listener may drop the last outside reference to this box, and the base call below still
    // needs it.
    RefPtr<CheckBox> keep(this);
    selected_ = !selected_;
    if (selectCallback_)
    {
        // Calling a copy lets the listener replace itself through addEventListener without
        // destroying the function that is running.
        auto callback = selectCallback_;
        callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
    }
    Widget::releaseUpEvent();
}

std::string CheckBox::getDescriptionTexture() const
{
    std::string shown = box_;
    // Disabled is tested before selected. A held box already shows the selected picture, before
    // the release toggles it.
    if (!bright_ && !boxDisabled_.empty())
        shown = boxDisabled_;
    else if ((selected_ || highlighted_) && !boxSelected_.empty())
        shown = boxSelected_;
    if (selected_)
    {
        const std::string& tick = !bright_ && !checkDisabled_.empty() ? checkDisabled_ : check_;
        // With box "a" and tick "b" the result is "a+b"; without a box picture it is just "b",
        // with no plus sign.
        if (!tick.empty())
            shown += shown.empty() ? tick : "+" + tick;
    }
    return shown;
}

void CheckBox::copySpecialProperties(const Widget* model)
{
    auto* from = dynamic_cast<const CheckBox*>(model);
    if (!from)
        return;
    box_ = from->box_;
    boxSelected_ = from->boxSelected_;
    check_ = from->check_;
    boxDisabled_ = from->boxDisabled_;
    checkDisabled_ = from->checkDisabled_;
    boxSize_ = from->boxSize_;
    selected_ = from->selected_;
    // The copy shares the listener, which receives the copy itself as the sender when that one is
    // tapped.
    selectCallback_ = from->selectCallback_;
    updateAutoSize();
}

} // namespace engine::ui
