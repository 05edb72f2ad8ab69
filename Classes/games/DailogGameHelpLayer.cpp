// The help dialog: layout, pop-in, the help picture and OK.
#include "games/DailogGameHelpLayer.h"

#include "core/DialogLook.h"
#include "engine/Log.h"
#include "layouts/DailogGameHelpLayerLayout.h"
#include "ui/Button.h"
#include "ui/FindNode.h"
#include "ui/ImageView.h"

using namespace engine;
namespace L = layouts::DailogGameHelpLayer;

namespace
{
// BtnCallback closes the dialog only for a sender with this tag, so the OK button in the layout
// must carry it.
constexpr int kOkTag = 0;
} // namespace

DailogGameHelpLayer* DailogGameHelpLayer::create()
{
    return createRef<DailogGameHelpLayer>();
}

DailogGameHelpLayer* DailogGameHelpLayer::creatDailog(const char* picture)
{
    DailogGameHelpLayer* dialog = create();
    if (dialog)
        dialog->setContext(picture);
    return dialog;
}

bool DailogGameHelpLayer::init()
{
    if (!Layer::init())
        return false;
    Node* root = dialog_look::addLayout(this, L::kFile, L::kDailog);
    if (!root)
        return false;
    // The result is not checked here: without a list view the dialog still opens, and setContext
    // stops before adding a picture.
    mListView = ui::findNode<ui::ListView>(root, L::kListView);
    return true;
}

Node* DailogGameHelpLayer::getRoot() const
{
    return getChildByName(L::kRoot);
}

void DailogGameHelpLayer::setContext(const char* picture)
{
    // Null becomes an empty name, because building a std::string from a null pointer is undefined
    // behaviour.
    mPicture = picture ? picture : "";
    if (!mListView)
        return;
    // A missing picture shows the engine's placeholder, so the dialog still opens and closes.
    ui::ImageView* image = ui::ImageView::create(mPicture);
    if (!image)
        return;
    image->setAnchorPoint(Vec2(0.5f, 0.5f));
    mListView->pushBackCustomItem(image);
}

void DailogGameHelpLayer::onEnter()
{
    Layer::onEnter();
    registerBtnListener();
    dialog_look::popIn(getRoot(), L::kDailog);
}

void DailogGameHelpLayer::registerBtnListener()
{
    Node* root = getRoot();
    if (!root)
        return;
    // The listener captures a plain pointer rather than a reference, so the dialog is not kept
    // alive by its own button.
    if (auto* ok = ui::findNode<ui::Button>(root, L::kButtonOk))
        ok->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type) { BtnCallback(sender, type); });
}

void DailogGameHelpLayer::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    // Only the end of a touch on the button closes the dialog; its other touch events are ignored.
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> BtnCallback", mTag);
    auto* widget = dynamic_cast<Node*>(sender);
    if (!widget || widget->getTag() != kOkTag)
        return;
    // Removal can drop the last reference to the dialog while its button's listener is still
    // running; this one holds it until the function returns.
    RefPtr<DailogGameHelpLayer> keep(this);
    removeFromParentAndCleanup(true);
}
