// The interface of the one receiver of the video call's room-joined event.
#pragma once

namespace webrtc_plugin
{

class CCWebRTCDelegate
{
public:
    CCWebRTCDelegate() = default;
    CCWebRTCDelegate(const CCWebRTCDelegate&) = default;
    CCWebRTCDelegate& operator=(const CCWebRTCDelegate&) = default;

    virtual void onConnectedToRTCRoom() {}

protected:
    // A receiver that goes away while it is the registered one empties the registration.
    virtual ~CCWebRTCDelegate();
};

// The receiver registration, kept by the video call's function layer (WebRTCJni.cpp).
// Empties it when `delegate` is the registered one.
void clearRTCDelegateIf(CCWebRTCDelegate* delegate);
// The registered receiver, or null.
CCWebRTCDelegate* currentRTCDelegate();

} // namespace webrtc_plugin
