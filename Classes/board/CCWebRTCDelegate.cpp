// The video-call receiver's base: leaving the registration when it goes away.
#include "board/CCWebRTCDelegate.h"

namespace webrtc_plugin
{

CCWebRTCDelegate::~CCWebRTCDelegate()
{
    clearRTCDelegateIf(this);
}

} // namespace webrtc_plugin
