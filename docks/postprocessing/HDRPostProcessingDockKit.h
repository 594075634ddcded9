/*
 * Gives the sources that include it one set of headers, one shared trio of window pointers and
 * small helpers for sizes and controls. The pointers are inline variables, so all of these sources
 * see the same three objects, not a copy each. Sizes are worked out from the screen width at the
 * time of the call and are not kept. The control helpers build plain Qt widgets that belong to the
 * parent passed in.
 */
#pragma once
// Shared pieces of the post-processing dock's own files: the side windows it
// reaches, sizes by screen width, the magnifier's label and text buttons.
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"

#include "docks/postprocessing/CPPDockEdition.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "docks/postprocessing/CPPOperatorDefinitions.h"
#include "gui/GUIComboBox.h"
#include "gui/GUILineEdit.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "gui/HDRCollapsible.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "gui/HDRSlider.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/display/MP_view.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListWidgetItem>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ppdockkit {

// Null until something sets them, so code that may run earlier has to test them first.
inline IPPPainters *g_pPainters = nullptr;
inline IPPCompareWindow *g_pCompareWindow = nullptr;
inline IPPWebAnimation *g_pWebAnimation = nullptr;

inline int widthStep() { return GUI::ByScreenWidth(50, 100, 150); }
inline bool wideScreen() { return MP_UI_GetScreenWidth() >= 3840; }
// 3840 itself counts as wide: byWide(24, 32) gives 32 there and 24 at 3839.
inline int byWide(int normal, int wide) { return wideScreen() ? wide : normal; }

// The magnifier's picture: a label that reports every press.
class _QRadarLabel : public QLabel
{
public:
    explicit _QRadarLabel(QWidget *parent, std::function<void()> clicked)
        : QLabel(parent), m_fnClicked(std::move(clicked))
    {
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        QLabel::mousePressEvent(event);
        // Calling an empty std::function throws, so a label without a callback just takes the
        // press.
        if (m_fnClicked)
            m_fnClicked();
    }

private:
    std::function<void()> m_fnClicked;
};

// Only the height is fixed; the width is left to the layout. The caller connects the click.
inline QPushButton *textButton(QWidget *parent, const QString &text, const QString &toolTip, int height)
{
    auto *button = new QPushButton(text, parent);
    button->setToolTip(toolTip);
    button->setFixedHeight(height);
    return button;
}

} // namespace ppdockkit
