#pragma once

class QComboBox;

// The nine places of a watermark on the photo, in record order (0 Top-Left to 8 Bottom-Right).
// Clears combo and adds them translated in context, the owning widget's class name
// ("CFilterText" or "CFilterLogo").
void FillPlacementCombo(QComboBox* combo, const char* context);
