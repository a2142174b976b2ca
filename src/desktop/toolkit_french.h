// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// The toolkit's own texts in French: "Oui" and "Non" in questions, "Ouvrir"
// and "Annuler" in file dialogs, the colour chooser's labels. They come from
// the toolkit's French catalogue where it is installed; false when it is not
// (the dialogs then stay in the toolkit's English).
bool install_toolkit_french(QCoreApplication& app);
