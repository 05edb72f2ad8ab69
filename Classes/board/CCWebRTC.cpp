// The video-call handle over the function layer.
#include "board/CCWebRTC.h"

#include "board/WebRTCJni.h"

namespace webrtc_plugin
{

CCWebRTC::CCWebRTC(CCWebRTCDelegate* delegate)
{
    // The defaulted destructor does not undo this, so the receiver stays registered after the
    // handle is gone.
    setRTCDelegateJni(delegate);
}

void CCWebRTC::startConnect(const std::string& roomId, bool frontCamera)
{
    // The pointer belongs to roomId, so it has to be used or copied before the caller's string
    // goes away.
    startConnectWebRTCJni(roomId.c_str(), frontCamera);
}

void CCWebRTC::disConnect()
{
    remoteDisConnectWebRTCJni();
}

void CCWebRTC::switchRemoteScreen(bool remoteMain)
{
    switchRemoteScreenJni(remoteMain);
}

void CCWebRTC::intCamera(int camera)
{
    intCameraJni(camera);
}

void CCWebRTC::removeCamera()
{
    removeCameraJni();
}

void CCWebRTC::switchCamera(int camera)
{
    switchCameraJni(camera);
}

} // namespace webrtc_plugin
