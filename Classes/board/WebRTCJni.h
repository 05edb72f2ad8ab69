// The video call's function layer over the host (unmangled names), its receiver registration, and the
// native through which the host reports the joined room.
#pragma once

#include "host/JniHelper.h"

namespace webrtc_plugin
{
class CCWebRTCDelegate;

// Empties the video-call receiver registration when `delegate` is the registered one.
void clearRTCDelegateIf(CCWebRTCDelegate* delegate);
CCWebRTCDelegate* currentRTCDelegate();
} // namespace webrtc_plugin

extern "C"
{
    void setRTCDelegateJni(webrtc_plugin::CCWebRTCDelegate* delegate);
    void startConnectWebRTCJni(const char* roomId, bool frontCamera);
    void remoteDisConnectWebRTCJni();
    void switchRemoteScreenJni(bool remoteMain);
    void intCameraJni(int camera);
    void removeCameraJni();
    void switchCameraJni(int camera);

    // The native of the host activity's base class.
    void Java_org_darts_host_HostActivity_nativeCalledOnConnectedToRoom(host::JNIEnv* env, host::jobject thiz);
}
