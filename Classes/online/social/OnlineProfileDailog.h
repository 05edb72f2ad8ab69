// An online dialog that shows one user's profile card and reports one outcome (true or false) to its
// opener before it closes: the friend dialogs and the local guest dialogs.
#pragma once

#include "online/social/OnlineDailogFrame.h"

#include <functional>
#include <memory>
#include <string>

class OnlineUserProfile;

class OnlineProfileDailog : public OnlineDailogFrame
{
public:
    // The outcome, called at most once just before the dialog closes; may stay empty.
    std::function<void(bool)> callback;

    // Shares the ownership of the shown profile where its opener can go before the dialog does (a tab
    // switched away while its dialog stays on the scene).
    void keepAlive(std::shared_ptr<const void> owner) { mOwner = std::move(owner); }

    // A friend request's answer: done for ErrorCode 0 and the friend request's action id.
    void scutCallback(int actionId, std::string json) override;

protected:
    OnlineProfileDailog(const char* logTag, const char* file, bool withStats)
        : OnlineDailogFrame(logTag, file), mWithStats(withStats)
    {
    }

    // A new dialog of class T for `profile`, which stays the opener's (kept alive while the dialog is open).
    template <class T>
    static T* createFor(OnlineUserProfile* profile)
    {
        T* dialog = engine::createRef<T>();
        if (dialog)
            dialog->profile = profile;
        return dialog;
    }

    // Fills the card, then binds the dialog's buttons.
    void regViewItem() override;
    virtual void bindButtons() = 0;
    // Reports `ok` through the callback and closes.
    void report(bool ok);

    OnlineUserProfile* profile = nullptr;

private:
    const bool mWithStats;
    std::shared_ptr<const void> mOwner;
};
