// The online dialogs' shared frame: layout, pop-in, tagged buttons, answer header and closing.
#include "online/social/OnlineDailogFrame.h"

#include "core/DialogLook.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "online/client/BaseResult.h"
#include "online/client/LogRedaction.h"
#include "online/client/OnlineCenter.h"
#include "online/lobby/OnlineMessageBox.h"
#include "ui/Button.h"
#include "ui/FindNode.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <regex>

using namespace engine;

namespace
{
constexpr int kMaxDepth = 8;

bool isPasswordName(const rapidjson::Value& name)
{
    std::string lower(name.GetString(), name.GetStringLength());
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "password" || lower == "pwd" || lower == "passwd";
}

std::string maskPasswords(const std::string& text, int depth);

void maskValue(rapidjson::Value& value, rapidjson::Document::AllocatorType& allocator, int depth)
{
    if (value.IsObject())
    {
        for (auto& m : value.GetObject())
        {
            if (isPasswordName(m.name))
                m.value.SetString("", allocator);
            else
                maskValue(m.value, allocator, depth);
        }
    }
    else if (value.IsArray())
    {
        for (auto& v : value.GetArray())
            maskValue(v, allocator, depth);
    }
    else if (value.IsString())
    {
        // JSON carried as text (a search's "result") is masked inside.
        std::string inner(value.GetString(), value.GetStringLength());
        std::string cleaned = maskPasswords(inner, depth + 1);
        if (cleaned != inner)
            value.SetString(cleaned.data(), static_cast<rapidjson::SizeType>(cleaned.size()), allocator);
    }
}

std::string maskPasswords(const std::string& text, int depth)
{
    if (text.find_first_of("{[") == std::string::npos)
        return text;
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError() || depth > kMaxDepth)
    {
        // Not readable: nothing after the first password name is shown.
        static const std::regex name("(password|pwd|passwd)", std::regex::icase);
        std::smatch found;
        if (std::regex_search(text, found, name))
            return text.substr(0, static_cast<size_t>(found.position(0) + found.length(0))) + "...";
        return text;
    }
    maskValue(doc, doc.GetAllocator(), depth);
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    return std::string(out.GetString(), out.GetSize());
}
} // namespace

bool OnlineDailogFrame::init()
{
    if (!Layer::init())
        return false;
    // Found by its class name on the scene (the driver's paths, a screen looking for its dialog).
    setName(mTag);
    dialog_look::addLayout(this, mFile, kPanel);
    return true;
}

void OnlineDailogFrame::onEnter()
{
    Layer::onEnter();
    regViewItem();
    dialog_look::popIn(getRoot(), kPanel);
}

Node* OnlineDailogFrame::getRoot() const
{
    return getChildByName(kRoot);
}

Node* OnlineDailogFrame::getPanel() const
{
    Node* root = getRoot();
    return root ? root->getChildByName(kPanel) : nullptr;
}

void OnlineDailogFrame::listen(std::initializer_list<const char*> buttons)
{
    Node* root = getRoot();
    if (!root)
        return;
    for (const char* path : buttons)
        if (auto* button = ui::findNode<ui::Button>(root, path))
            button->addTouchEventListener([this](Ref* sender, ui::Widget::TouchEventType type)
                                          { BtnCallback(sender, type); });
}

void OnlineDailogFrame::BtnCallback(Ref* sender, ui::Widget::TouchEventType type)
{
    if (type != ui::Widget::TouchEventType::ENDED)
        return;
    log("<%s> BtnCallback", mTag);
    auto* widget = dynamic_cast<Node*>(sender);
    if (!widget || mClosed)
        return;
    // A button may close the dialog, and its result function may remove more: keep it alive meanwhile.
    RefPtr<OnlineDailogFrame> keep(this);
    onButton(widget->getTag());
}

OnlineUserProfile* OnlineDailogFrame::ownProfile()
{
    return OnlineCenter::hasInstance() ? OnlineCenter::getInstance()->getUserProfile() : nullptr;
}

void OnlineDailogFrame::showMessage(const std::string& text, const char* look)
{
    if (Scene* running = Director::getInstance()->getRunningScene())
        OnlineMessageBox::show(running, text, look);
}

bool OnlineDailogFrame::answerDone(const std::string& json, int actionId)
{
    BaseResult header(json);
    return header.getErrorCode() == 0 && header.hasActionID() && header.getActionID() == actionId;
}

std::string OnlineDailogFrame::masked(const std::string& json)
{
    // The client's own redaction blanks session ids (also inside JSON carried as text); passwords are
    // blanked here too, whatever their spelling.
    return maskPasswords(LogRedaction::received(json), 0);
}

void OnlineDailogFrame::logAnswer(const std::string& json) const
{
    log("<%s> scutCallback:%s", mTag, masked(json).c_str());
}

void OnlineDailogFrame::close()
{
    if (mClosed)
        return;
    mClosed = true;
    // Closed means done, also while something still holds the dialog: no answer reaches it any more.
    OnlineCenter::withdraw(static_cast<ScutCallBack*>(this));
    RefPtr<OnlineDailogFrame> keep(this);
    removeFromParentAndCleanup(true);
}
