#pragma once
// Sizes and texts shared by the RAW adjust dialog's side views.
#include <QString>

// The extra width of the side areas and bars: 150 from a 3840 screen,
// 100 from 2560, else 50.
inline int RawModuleSideExtra(int screenWidth) { return screenWidth >= 3840 ? 150 : screenWidth >= 2560 ? 100 : 50; }

// A tool tip built in code: the text as a heading with an empty paragraph.
inline QString RawModuleToolTip(const QString &text) { return "<H4><p>" + text + "</p></H4><p></p>"; }
