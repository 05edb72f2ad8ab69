// The award video: one video full screen over a black backdrop; the layer removes itself half a second
// after the video stops.
#pragma once

#include "engine/Event.h"
#include "engine/Scene.h"
#include "ui/VideoPlayer.h"

#include <string>
#include <vector>

class VideoLayer : public engine::Layer
{
public:
    // Null when the layer cannot be built.
    static VideoLayer* create();
    // The layer for the video file `path`; the caller names it and adds it, and it plays once it enters.
    static VideoLayer* creatLayer(std::string path);

    bool init() override;
    void onEnter() override;
    // Deliberately empty: the award video needs nothing when a transition ends.
    void onEnterTransitionDidFinish() override;
    // Only logs; the layer takes no touches, so a tap does not end the video.
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);

    // Stops the video; its stop event then removes the layer.
    void stopAndCancel();
    // Removes the player and then the layer.
    void Cancel(float dt);
    void videoCallback(engine::Ref* sender, engine::ui::VideoPlayer::EventType type);

private:
    const char* const mTag = "VideoLayer";
    std::string mVideoPath;
};
