// The owner's page layout: name, photo, the radar chart's area and the scrolled figures.
#pragma once

#include "layouts/LayoutContract.h"

namespace layouts::MaserInfoLayer
{

// Describes a page made of a few fixed nodes and a scrolled group of text fields. The fixed nodes
// sit directly below the root, while each figure's path goes through the scroll view. The contract
// then lists both groups by these constants, so a path changed here changes in the contract too.
inline constexpr const char* kFile = "MaserInfoLayer.csb";
inline constexpr const char* kRoot = "Layer";

// Paths below the root: names joined by '/', "#N" for the child with tag N.
inline constexpr const char* kTextName = "Text_name";   // the owner's name; a touch opens the owner editor
// Written with a capital I, unlike the "image_icon" of the player cards; the two names are not
// interchangeable.
inline constexpr const char* kImageIcon = "Image_icon"; // the owner's photo
// The contract records only path, class and tag, so the size given here is not covered by it.
inline constexpr const char* kPolygon = "polygon";      // the radar chart's area, 615 units square
// This name is repeated as a literal prefix in the fourteen paths below, so renaming the node
// means changing those as well.
inline constexpr const char* kScrollView = "ScrollView";

// The figures, inside the scroll view.
inline constexpr const char* kTextCCountUp = "ScrollView/Text_CCountUp";
// Differs by a single C from the path above, so a mistyped name can still find a node, but the
// wrong figure.
inline constexpr const char* kTextCountUp = "ScrollView/Text_CountUp";
inline constexpr const char* kTextIAB = "ScrollView/Text_IAB";
inline constexpr const char* kTextITB = "ScrollView/Text_ITB";
inline constexpr const char* kTextHT = "ScrollView/Text_HT";
inline constexpr const char* kTextTon80 = "ScrollView/Text_Ton80";
inline constexpr const char* kTextHighTon = "ScrollView/Text_HighTon";
inline constexpr const char* kTextLowTon = "ScrollView/Text_LowTon";
inline constexpr const char* kTextWH = "ScrollView/Text_WH";
inline constexpr const char* kTextDbull = "ScrollView/Text_Dbull";
inline constexpr const char* kTextSbull = "ScrollView/Text_Sbull";
inline constexpr const char* kTextPPR = "ScrollView/Text_PPR";
inline constexpr const char* kTextMPR = "ScrollView/Text_MPR";
inline constexpr const char* kTextRanking = "ScrollView/Text_Ranking";

// The figures are listed as Text, the class they must have for their strings to be set. None of
// the 18 nodes has a required tag, hence -1 throughout: they are found by name alone. A new figure
// needs both a constant above and an entry here.
inline const LayoutContract kContract{kFile,
                                      {
                                          {kTextName, "Text", -1},
                                          {kImageIcon, "ImageView", -1},
                                          {kPolygon, "Node", -1},
                                          {kScrollView, "ScrollView", -1},
                                          {kTextCCountUp, "Text", -1},
                                          {kTextCountUp, "Text", -1},
                                          {kTextIAB, "Text", -1},
                                          {kTextITB, "Text", -1},
                                          {kTextHT, "Text", -1},
                                          {kTextTon80, "Text", -1},
                                          {kTextHighTon, "Text", -1},
                                          {kTextLowTon, "Text", -1},
                                          {kTextWH, "Text", -1},
                                          {kTextDbull, "Text", -1},
                                          {kTextSbull, "Text", -1},
                                          {kTextPPR, "Text", -1},
                                          {kTextMPR, "Text", -1},
                                          {kTextRanking, "Text", -1},
                                      },
                                      kRoot};

} // namespace layouts::MaserInfoLayer
