// The video call's function layer: host calls on the activity object for the call and the camera
// preview, and the native that reports the joined room to the one registered receiver.
#include "board/WebRTCJni.h"

#include "host/JniHelper.h"

#include <string>

using host::JniHelper;
using host::JniMethodInfo;

namespace
{

// The one video-call receiver; not owned.
webrtc_plugin::CCWebRTCDelegate* _rtc_delegate = nullptr;

// Looks up the activity object, then the instance method, and calls it; every local reference made on
// the way is released, also when a lookup fails.
void callActivity(const char* method, const char* signature, const std::vector<host::JValue>& args)
{
    JniMethodInfo activityInfo;
    if (!JniHelper::getStaticMethodInfo(activityInfo, host::kActivityClass, "getActivityObj", "()Ljava/lang/Object;"))
    {
        return;
    }
    host::jobject activity = JniHelper::callStaticObjectMethod(activityInfo);
    JniMethodInfo info;
    if (JniHelper::getMethodInfo(info, host::kActivityClass, method, signature))
    {
        JniHelper::callVoidMethod(info, activity, args);
        JniHelper::deleteLocalRef(info.classID);
    }
    JniHelper::deleteLocalRef(activity);
    JniHelper::deleteLocalRef(activityInfo.classID);
}

} // namespace

namespace webrtc_plugin
{

void clearRTCDelegateIf(CCWebRTCDelegate* delegate)
{
    if (delegate != nullptr && _rtc_delegate == delegate)
    {
        setRTCDelegateJni(nullptr);
    }
}

CCWebRTCDelegate* currentRTCDelegate()
{
    return _rtc_delegate;
}

} // namespace webrtc_plugin

extern "C"
{

    void setRTCDelegateJni(webrtc_plugin::CCWebRTCDelegate* delegate)
    {
        _rtc_delegate = delegate;
    }

    void startConnectWebRTCJni(const char* roomId, bool frontCamera)
    {
        host::jstring room = JniHelper::newString(roomId != nullptr ? roomId : "");
        callActivity("startConnectWebRTC", "(Ljava/lang/String;Z)V", {room, frontCamera});
        JniHelper::deleteLocalRef(room);
    }

    void remoteDisConnectWebRTCJni()
    {
        callActivity("remoteDisConnectWebRTC", "()V", {});
    }

    void switchRemoteScreenJni(bool remoteMain)
    {
        callActivity("switchRemoteScreen", "(Z)V", {remoteMain});
    }

    void intCameraJni(int camera)
    {
        callActivity("initCamera", "(I)V", {static_cast<host::jint>(camera)});
    }

    void removeCameraJni()
    {
        callActivity("removeCamera", "()V", {});
    }

    void switchCameraJni(int camera)
    {
        callActivity("switchCamera", "(I)V", {static_cast<host::jint>(camera)});
    }

    void Java_org_darts_host_HostActivity_nativeCalledOnConnectedToRoom(host::JNIEnv*, host::jobject)
    {
        webrtc_plugin::CCWebRTCDelegate* receiver = _rtc_delegate;
        if (receiver != nullptr)
        {
            receiver->onConnectedToRTCRoom();
        }
    }
}
