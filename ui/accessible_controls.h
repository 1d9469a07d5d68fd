// What the windows' controls tell a screen reader, beyond Qt's defaults.
//
// Qt's own interfaces leave three gaps that this program fills:
//   - a top-level window made of a plain QWidget is reported as a filler;
//     here it is a frame (role Window) named by its title;
//   - on Linux a combo box is named by the item it shows ("4", "Red"); here
//     it is named by its label (the QLabel whose buddy it is, without the
//     colon) and the item is its value;
//   - a label that acts as a link is plain text; MakeAccessibleLink makes it
//     a link whose press action opens it.
// The board's table comes from ui/board_accessible.h through the same
// factory. None of this changes what the windows look like.
#pragma once

#include <functional>

class QLabel;

// Installs the factory; calling it again changes nothing.
void InstallAccessibleControls();

// `label` becomes a link for assistive technology; its press action runs
// `open`.
void MakeAccessibleLink(QLabel* label, std::function<void()> open);
