#pragma once

#include <string>

class ControlPanel;

// The information panel at the left end of the bar: the module name, the times, the level and
// the answer counts, or the level alone as one large number.

// The panel "PanelInfo", 8 pixels in from the top left, narrower on wider bars.
void CreateInfoPanel(ControlPanel& bar);
// Line 1..6: a caption label and its value label in one row; line 7: the large level number.
// The font shrinks until a row fits a sixth of the panel's height.
void AddInfoLine(ControlPanel& bar, int line, const std::string& caption);
// What every layout ends with: the panel with its seven lines when the bar shows information,
// then the bar's information mode.
void buildInfoPanel(ControlPanel& bar);
