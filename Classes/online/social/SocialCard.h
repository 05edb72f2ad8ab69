// What the social screens show of a user in the same way everywhere: the picture in its frame, the rank
// frame of a place, the profile card of the online dialogs and a row of the friends list.
#pragma once

#include "engine/Node.h"
#include "online/common/MemberCard.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

class NetSprite;
class OnlineUserProfile;

namespace social_card
{

// The paths of a row (and of the own-row panel, which holds the same subtree) below its panel.
inline constexpr const char* kTop = "Panel_top/Text_top";
inline constexpr const char* kPanelTop = "Panel_top";
inline constexpr const char* kPicture = "image_def";
inline constexpr const char* kName = "Panel_info/Text_name";
inline constexpr const char* kFlag = "Panel_info/Image_local";
inline constexpr const char* kClass = "Panel_info/Image_class";
inline constexpr const char* kLevel = "Panel_info/Text_level";

inline constexpr const char* kDefaultPicture = MemberCard::kDefaultPicture;
inline constexpr const char* kPictureName = MemberCard::kPictureName;

// What every tab of the online my page does when it is made: anchored at (0, 0) where it is placed,
// named, with its layout loaded and added; the layout's root (null when missing).
engine::Node* initTab(engine::Node* tab, const char* name, const char* file);

// Adds a dialog to the running scene.
void addToRunningScene(engine::Node* node);

// The background of a place's rank frame: the first five have their own, every later place shares one.
std::string rankFrame(int place);
void showTopImage(engine::Node* panelTop, int place);

// The user's picture inside `frame`: a picture node named "image_icon" at the frame's size, pointed at
// the picture server's copy of `headIcon`. `reuse` keeps an existing node and only points it anew;
// otherwise the frame's children go first.
NetSprite* putUserPicture(engine::Node* frame, const std::string& headIcon, bool reuse);

// "%.2f" of a statistic, "%02d" of a place or count.
std::string twoDecimals(float value);
std::string twoDigits(int value);

// The profile card of the online dialogs below their panel: nickname, flag, class badge (PPD with MPR),
// "Battle total %02d" and the picture; `withStats` adds PPR, MPR, PPD and MPD.
void fillProfileCard(engine::Node* dailog, const OnlineUserProfile& profile, bool withStats);

// A row of the friends list, and the own-row panel: nickname, place, flag, class badge (PPD with MPR),
// rank frame and picture.
void fillFriendRow(engine::Node* row, const OnlineUserProfile& profile, int place);

// A token a screen or tab holds while it lives; a result function it gives away checks its watcher, so
// that it does nothing once its owner has gone.
class Life
{
public:
    std::weak_ptr<int> watch() const { return token_; }

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

// `f` wrapped so that it runs only while the owner of `watcher` lives.
template <class F>
auto whileAlive(std::weak_ptr<int> watcher, F f)
{
    return [watcher = std::move(watcher), f = std::move(f)](auto&&... args)
    {
        if (!watcher.expired())
            f(std::forward<decltype(args)>(args)...);
    };
}

// The result function of a dialog that reports success: on failure `failText` in a common-look message
// box on the running scene; in both cases `then`; nothing once the owner of `watcher` has gone.
std::function<void(bool)> afterOutcome(std::weak_ptr<int> watcher, std::string failText, std::function<void()> then);

} // namespace social_card
