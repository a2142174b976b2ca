// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "charts/chart_module.h"

class Platform;
class QWidget;

namespace chart_loader {

// The charting module, loaded on the first call and kept for the life of the
// program; nothing, with an error box over `parent` saying why, when it is
// missing or from another build.
const chart_module::Entry* entry(Platform& platform, QWidget* parent);

}  // namespace chart_loader
