// What an edit box tells its delegate while the user types in it.
#pragma once

#include <string>

namespace engine::ui
{

class EditBox;

class EditBoxDelegate
{
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) {}
    virtual void editBoxEditingDidEnd(EditBox* editBox) {}
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
    // The keyboard's return key; it comes after the end of editing.
    virtual void editBoxReturn(EditBox* editBox) {}
};

} // namespace engine::ui
