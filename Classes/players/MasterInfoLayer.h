// The my page's owner tab: the owner's name and photo, counts, scores, averages, rating and radar chart.
#pragma once

#include "core/Glory.h"
#include "engine/Scene.h"
#include "engine/Types.h"
#include "ui/Widget.h"

#include <string>
#include <vector>

class MasterInfoLayer : public engine::Layer
{
public:
    static constexpr const char* kName = "MasterInfoLayer";

    static MasterInfoLayer* createLayer();
    static MasterInfoLayer* create();

    bool init() override;
    void onEnter() override;

    void installEventListener();
    // The owner's name and photo, as stored now.
    void initPlayerInfo();
    // Opens the owner editor when a touch on the name ends.
    void TextViewCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // The chart's six vertices (outer bull, inner bull, hat trick, ton 80, low ton, high ton) in the chart
    // area's coordinates, each count over the largest of them and the white horses; none when all those
    // counts are 0, since no shape can be told then.
    static std::vector<engine::Vec2> radarVertices(const Glory& glory, int sBull, int dBull);
    // The mean of the values above 0 as "%.2f", or "0" (and 0) when there is none.
    static std::string averageText(const std::vector<float>& history, float& average);

private:
    // Reads the owner's figures and shows them (and the chart); false when the file could not be read and
    // nothing read before stands in, and the figures show as unknown.
    bool showFigures();
    void drawRadar(const Glory& glory, int sBull, int dBull);
    engine::Node* part(const char* path) const;

    const char* logTag = "MasterInfoLayer";
    std::string masterName;
};
