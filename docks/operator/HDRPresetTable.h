#pragma once
// The presets of the HDR operator dock: named combinations of an operator
// (by its row in the dock's operator list) and five relative slider values.
// Combo entry i stands for row i + 1; row 0 stands for "no preset".

constexpr int kHDRPresetRows = 79;

extern const float g_HDRPresetTable[kHDRPresetRows][6];
// Untranslated combo texts (context "HDROperatorDockWidget"); null for row 0.
extern const char *const g_HDRPresetNames[kHDRPresetRows];

// Operator index of a row (truncated); -1 for row 0 and for rows outside the table.
int HDRPresetOperator(int row);
// How many combo entries a dock with this many operators offers (rows are
// sorted by operator index, so they are rows 1..count).
int HDRPresetEntryCount(int operatorCount);
