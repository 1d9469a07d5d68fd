#pragma once
// The frame's pictures, drawn by code in a blue XP-like style: the three sections of
// the title bar and the title-bar buttons in their three states. Pictures are drawn
// once for each scale and cached; all functions need a running QGuiApplication.
//
// `scale` is the device pixel ratio of the window they are painted on: a picture
// has the size given below in device-independent pixels and is drawn with `scale`
// device pixels to each, so that it stays as sharp as the text at a scale of 2
// (QT_SCALE_FACTOR, or a Wayland output's scale).

#include <QPixmap>

namespace skin {

enum class TitleSection { Left, Middle, Right };
enum class TitleGlyph { ControlBox, Close, Maximize, Restore, Minimize };
enum class ButtonState { Normal, Hover, Pressed };

// Left and right sections are kTitleSectionWidth wide, the middle one kTitleMiddleWidth;
// all are kTitleBarHeight high. The middle one is meant to be stretched.
QPixmap TitleSectionPicture(TitleSection section, double scale = 1.0);

// A kTitleButtonSize square picture of a title-bar button.
QPixmap TitleButtonPicture(TitleGlyph glyph, ButtonState state, double scale = 1.0);

}  // namespace skin
