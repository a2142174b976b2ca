// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QComboBox;

// A combo box as a screen reader meets it. The toolkit names a combo box by
// its value alone on this desktop, and the reader says nothing when the arrow
// keys change that value with the list closed; its label, the accessible
// name the program gives it, is lost after a choice.
namespace look {

// For the whole application (again is harmless): every combo box is named
// by its label and its value ("Sur : 20"), as they are at each moment, and a
// value changed while the box has the keyboard and its list is closed is
// said at once.
void speak_combo_boxes();

// "Sur : 20"; the value alone when the box has no label, and the text shown
// until a choice is made (its placeholder) as the value before one is.
QString combo_box_name(const QComboBox& box);

}  // namespace look
