// The video call's function layer over the host (unmangled names), its receiver registration, and the
// native through which the host reports the joined room.
#pragma once

#include "board/CCWebRTCDelegate.h"
#include "host/JniHelper.h"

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
