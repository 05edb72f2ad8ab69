// The check box widget: a box and a tick; a tap toggles it before its listeners hear of the tap.
#pragma once

#include "ui/Widget.h"

namespace engine::ui
{

class CheckBox : public Widget
{
public:
    enum class EventType
    {
        SELECTED,
        UNSELECTED
    };
    using ccCheckBoxCallback = std::function<void(Ref* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& box, const std::string& boxSelected, const std::string& check,
                            const std::string& boxDisabled = "", const std::string& checkDisabled = "",
                            TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& box, const std::string& boxSelected, const std::string& check,
              const std::string& boxDisabled, const std::string& checkDisabled, TextureResType type);

    void loadTextures(const std::string& box, const std::string& boxSelected, const std::string& check,
                      const std::string& boxDisabled, const std::string& checkDisabled,
                      TextureResType type = TextureResType::LOCAL);
    const std::string& getBoxFile() const { return box_; }
    const std::string& getBoxSelectedFile() const { return boxSelected_; }
    const std::string& getCheckFile() const { return check_; }
    const std::string& getBoxDisabledFile() const { return boxDisabled_; }
    const std::string& getCheckDisabledFile() const { return checkDisabled_; }

    // Setting the state from code tells no listener.
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(ccCheckBoxCallback callback) { selectCallback_ = std::move(callback); }

    // The box picture shown now (disabled, selected or plain), the tick on top of it while selected.
    std::string getDescriptionTexture() const override;
    // The state, as dumps and the driver read it: "on" or "off".
    std::string getDescriptionText() const override { return isSelected() ? "on" : "off"; }

protected:
    // A tap toggles first, so the selection event and the touch-ended callback both see the new state.
    void releaseUpEvent() override;
    Size getAutoRenderSize() const override { return boxSize_; }
    Widget* createCloneInstance() const override { return CheckBox::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    std::string box_, boxSelected_, check_, boxDisabled_, checkDisabled_;
    Size boxSize_;
    bool selected_ = false;
    ccCheckBoxCallback selectCallback_;
};

} // namespace engine::ui
