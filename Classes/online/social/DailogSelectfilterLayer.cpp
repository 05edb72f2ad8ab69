// The filter dialog: the tag table of the ranked statistics.
#include "online/social/DailogSelectfilterLayer.h"

#include "layouts/DailogSelectFilterLayerLayout.h"

#include <array>
#include <utility>

using namespace engine;
namespace L = layouts::DailogSelectFilterLayer;

namespace
{
// Tag 436 has no statistic; the 01 game's button carries tag 0.
constexpr std::array<std::pair<int, const char*>, 14> kKeys{{{0, "PPD"},
                                                             {426, "MPD"},
                                                             {427, "CountUp"},
                                                             {428, "CCountUp"},
                                                             {429, "HaftIt"},
                                                             {430, "TITB"},
                                                             {431, "Ton80"},
                                                             {432, "TIAB"},
                                                             {433, "WH"},
                                                             {434, "HT"},
                                                             {435, "HighTon"},
                                                             {437, "LowTon"},
                                                             {438, "DB"},
                                                             {439, "SB"}}};
} // namespace

DailogSelectfilterLayer* DailogSelectfilterLayer::create()
{
    return createRef<DailogSelectfilterLayer>();
}

DailogSelectfilterLayer* DailogSelectfilterLayer::creatDailog()
{
    return create();
}

// Scans the table from the front and returns at the first equal tag: 427 gives "CountUp", while
// 436 matches no pair and falls through to the empty string. Tag 0 is a real entry, so it cannot
// stand for "no button".
std::string DailogSelectfilterLayer::keyForTag(int tag)
{
    for (const auto& [t, key] : kKeys)
        if (t == tag)
            return key;
    return {};
}

void DailogSelectfilterLayer::regViewItem()
{
    // Each button gets the same listener, so the layout tag alone tells onButton which statistic
    // was chosen. A new statistic needs both its path here and its tag in kKeys.
    listen({L::kButton01, L::kButtonSc, L::kButtonCountup, L::kButtonCriCountup, L::kButtonHf, L::kButtonTitb,
            L::kButtonT80, L::kButtonTiab, L::kButtonWh, L::kButtonHat, L::kButtonHighTon, L::kButtonLowTon,
            L::kButtonDb, L::kButtonSb});
}

void DailogSelectfilterLayer::onButton(int tag)
{
    std::string key = keyForTag(tag);
    if (callback)
    {
        // The call runs on a copy, because the receiver may replace or clear the member while it
        // runs, which would destroy the function being executed.
        auto run = callback;
        run(key);
    }
    // Comes after the callback, so the receiver still finds the dialog on the scene. If the
    // receiver closed it already, this second close returns at once.
    close();
}
