// The shared look and entrance of dialog boxes.
#include "core/DialogLook.h"

#include "audio/SoundEngine.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/LayoutLoader.h"
#include "ui/Text.h"

using namespace engine;

namespace dialog_look
{

// Gives dialogs their common steps: load a layout, wire its buttons, read a touch and show the
// panel. addLayout hides the panel by scaling it to 0 and popIn grows it again, so a box needs
// both, in that order. The helpers look nodes up by path and pass over those that are missing,
// which lets layouts differ in what they contain.
Node* addLayout(Node* box, const std::string& file, const std::string& panelPath)
{
    Node* root = ui::LayoutLoader::loadSized(file);
    if (!root)
        return nullptr;
    box->addChild(root);
    if (Node* panel = ui::findNode<Node>(root, panelPath))
        panel->setScale(0);
    return root;
}

void popIn(Node* root, const std::string& panelPath)
{
    // Played before the root is checked, so the click is heard even when there is no panel to
    // grow.
    SoundEngine::getInstance()->playEffect("audio/btn.mp3", false, 1.0f, 0.0f, 1.0f);
    if (!root)
        return;
    if (Node* panel = ui::findNode<Node>(root, panelPath))
        panel->runAction(ScaleTo::create(0.2f, 1.0f));
}

void listen(Node* root, std::span<const char* const> paths, const ui::Widget::ccWidgetTouchCallback& handler)
{
    if (!root)
        return;
    for (const char* path : paths)
        if (auto* button = ui::findNode<ui::Button>(root, path))
            button->addTouchEventListener(handler);
}

void markChosen(Node* root, std::span<const char* const> paths, int chosen)
{
    if (!root)
        return;
    // Sets every button found, so an earlier choice is enabled again: with three paths and chosen
    // 1, the second is disabled and the first and third are enabled.
    for (size_t i = 0; i < paths.size(); ++i)
        if (auto* button = ui::findNode<ui::Button>(root, paths[i]))
            button->setEnabled(static_cast<int>(i) != chosen);
}

void listenChoices(Node* root, std::span<const char* const> choices, const char* ok,
                   const ui::Widget::ccWidgetTouchCallback& handler, int inForce)
{
    if (!root)
        return;
    listen(root, choices, handler);
    // The single path is passed as a span of length one, so OK is bound the same way as the
    // choices.
    listen(root, std::span<const char* const>(&ok, 1), handler);
    // The sign is tested before the cast, since -1 as a size_t would become a huge index.
    if (inForce >= 0 && static_cast<size_t>(inForce) < choices.size())
        if (auto* chosen = ui::findNode<ui::Button>(root, choices[static_cast<size_t>(inForce)]))
            chosen->setEnabled(false);
}

std::optional<int> choiceTouched(Node* box, Ref* sender, ui::Widget::TouchEventType type, const char* okName,
                                 const char* tag)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return std::nullopt;
    log("<%s> BtnCallback", tag);
    auto* widget = dynamic_cast<Node*>(sender);
    if (!widget)
        return std::nullopt;
    // The name is compared before the tag is read, so the tag of the OK button never reaches the
    // caller as a choice.
    if (widget->getName() == okName)
    {
        // Removal can drop the last reference to the box while its own touch is still being
        // handled; this one holds it until the return.
        RefPtr<Node> keep(box);
        box->removeFromParentAndCleanup(true);
        return std::nullopt;
    }
    // Tag 0 is a valid choice, so callers must test whether the optional holds a value, not
    // whether the value is zero.
    return widget->getTag();
}

ui::EditBox* replaceByEditBox(Node* panel, const EditBoxLook& look)
{
    if (!panel)
        return nullptr;
    // The old field goes first, so that the name leads to the edit box alone afterwards.
    panel->removeChildByName(look.name, true);
    ui::EditBox* box = ui::EditBox::create(look.size, look.background);
    if (!box)
        return nullptr;
    box->setName(look.name);
    box->setAnchorPoint(look.anchor);
    box->setPosition(look.position);
    box->setFontSize(50);
    box->setFontColor(Color3B::BLACK);
    box->setPlaceHolder(look.placeholder);
    box->setInputMode(look.mode);
    box->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    box->setMaxLength(look.maxLength);
    panel->addChild(box);
    return box;
}

void setText(Node* root, const std::string& path, const std::string& text)
{
    if (!root)
        return;
    if (auto* label = ui::findNode<ui::Text>(root, path))
        label->setString(text);
}

} // namespace dialog_look
