#pragma once

/** The colours, as 0xRRGGBB, that the panel's artwork and the menus have in common. Free of JUCE, like PanelLayout.h.
 */
namespace TVL::PanelColours
{

inline constexpr unsigned enamel = 0x2c4150;
inline constexpr unsigned graphite = 0x282c32;
inline constexpr unsigned gunmetal = 0x4a4f56;
inline constexpr unsigned ivory = 0xf0eadb;
inline constexpr unsigned pewter = 0xc6ced4;
inline constexpr unsigned amber = 0xffb04a;

} // namespace TVL::PanelColours
