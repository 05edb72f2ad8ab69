// The system's handle on the video call and camera: constructing one makes its receiver the video-call
// receiver.
#pragma once

#include "board/CCWebRTCDelegate.h"

#include <string>

namespace webrtc_plugin
{

// Holds nothing: every operation behaves the same whichever object it is called through.
class CCWebRTC
{
public:
    explicit CCWebRTC(CCWebRTCDelegate* delegate);
    ~CCWebRTC() = default;

    // Joins the match's video room (the id as the game server gave it) with the front or back camera.
    static void startConnect(const std::string& roomId, bool frontCamera);
    static void disConnect();
    // True while the opponent throws: the opponent's video becomes the main view.
    static void switchRemoteScreen(bool remoteMain);
    // Camera preview: 1 front camera, 0 back camera.
    static void intCamera(int camera);
    static void removeCamera();
    static void switchCamera(int camera);
};

} // namespace webrtc_plugin
