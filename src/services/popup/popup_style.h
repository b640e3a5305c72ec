#pragma once

/// The room that all popups leave round their parts, in canvas pixels.
namespace Zelva::PopupStyle {

inline constexpr float TOP_PADDING = 67;
inline constexpr float BOTTOM_PADDING = 53;
inline constexpr float SIDE_PADDING = 130;
/// Between a popup's icon, text and buttons.
inline constexpr float GAP = 42;

}  // namespace Zelva::PopupStyle
