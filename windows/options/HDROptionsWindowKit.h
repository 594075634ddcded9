#pragma once
// Shared pieces of the options window's files: the dialog seams, the
// language table, sizes by screen width, the control builders and the
// readers of options.ini values.

#include "app/CApplicationSettings.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUILineEdit.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "windows/options/HDROptionsWindow.h"
#include "gui/HDRSlider.h"
#include "platform/PlatformFiles.h"
#include "engine/display/MP_charts.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QTranslator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace options_window {

inline HDROptionsWindow::FolderDialog g_folderDialog;
inline HDROptionsWindow::VolumeSizeQuery g_volumeSizeQuery;
inline HDROptionsWindow::ProgramDialog g_programDialog;

inline const char *const kLanguageNames[][2] = {
    {"de_DE", QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch")},
    {"en_GB", QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB")},
    {"en_US", QT_TRANSLATE_NOOP("HDROptionsWindow", "English US")},
    {"fr_FR", QT_TRANSLATE_NOOP("HDROptionsWindow", "French")},
    {"it_IT", QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian")},
    {"es_ES", QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol")},
    {"jp_JP", QT_TRANSLATE_NOOP("HDROptionsWindow", "Japanese")},
    {"ru_RU", QT_TRANSLATE_NOOP("HDROptionsWindow", "Russian")},
};

inline bool large() { return MP_UI_GetScreenWidth() >= 3840; }
// The video edition offers fewer pages, folders and automatics; the controls
// it does not offer still hold their values.
inline bool videoEdition() { return MP_UI_GetVideoEdition() != 0; }
inline int bySize(int small, int big) { return large() ? big : small; }
// HDRSlider widths: 250 + a third of the screen's extra width.
inline int sliderWidth()
{
    const int w = MP_UI_GetScreenWidth();
    return 250 + (w >= 3840 ? 150 : w >= 2560 ? 100 : 50) / 3;
}

inline QString tip(const char *key) { return GUI::ToolTipHtml(HDROptionsWindow::tr(key)); }

inline QGroupBox *newGroup(QWidget *page, const QString &title)
{
    auto *group = new QGroupBox(title, page);
    if (large())
        group->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
    page->layout()->addWidget(group);
    return group;
}

// The group's vertical layout with the large-screen spacing at its top.
inline QVBoxLayout *groupColumn(QGroupBox *group, bool rowMargins)
{
    auto *layout = new QVBoxLayout(group);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (rowMargins)
        layout->setContentsMargins(12, 4, 12, 4);
    if (large())
        layout->addSpacing(12);
    return layout;
}

inline QHBoxLayout *newRow(QBoxLayout *parent)
{
    auto *row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    parent->addLayout(row);
    return row;
}

inline QLabel *newLabel(QWidget *parent, const QString &text, int width)
{
    auto *label = new QLabel(text, parent);
    if (width > 0)
        label->setFixedWidth(width);
    return label;
}

inline QWidget *newPage(const char *objectName)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(objectName));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return page;
}

inline GUI::CComboBox *newCombo(QWidget *parent, const QStringList &items, int width)
{
    auto *combo = new GUI::CComboBox(parent);
    combo->addItems(items);
    combo->setFixedWidth(width);
    if (large())
        combo->setFixedHeight(32);
    return combo;
}

inline GUI::CLineEdit *newLineEdit(QWidget *parent)
{
    auto *edit = new GUI::CLineEdit(GUI::CLineEdit::eWithClearButton, QString(), parent);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

inline GUI::CDoubleSpinBox *newSpinBox(QWidget *parent, int decimals, double low, double high, double step, int width)
{
    auto *spin = new GUI::CDoubleSpinBox(parent);
    spin->setContextMenuPolicy(Qt::NoContextMenu);
    spin->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    spin->setAccelerated(true);
    spin->setDecimals(decimals);
    spin->setRange(low, high);
    spin->setSingleStep(step);
    spin->setFixedWidth(width);
    spin->setFixedHeight(bySize(24, 32));
    return spin;
}

inline HDRSlider *newSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText,
                     const QString &unit, int minimum, int maximum, int step, const char *groove, int resetValue,
                     const char *tooltipKey)
{
    auto *slider = new HDRSlider(parent, title, minText, maxText, unit, minimum, maximum, step, 1, true,
                                 QLatin1String(groove), false, 1);
    slider->setDefaultValue(resetValue);
    slider->setFixedWidth(sliderWidth());
    slider->setToolTip(tip(tooltipKey));
    return slider;
}

inline QPushButton *newButton(QWidget *parent, const QString &text, int width, int height, const char *tooltipKey)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(width, height);
    if (tooltipKey)
        button->setToolTip(tip(tooltipKey));
    return button;
}

inline const char *const kFolderKeys[HDROptionsWindow::kFolderCount] = {"paths/projects", "paths/series", "paths/single",
                                                                  "paths/results", "paths/presets"};

// Total size in GiB of the volume that holds the per-user data folder; -1 when unknown.
inline double userVolumeSizeGB()
{
    if (g_volumeSizeQuery)
        return g_volumeSizeQuery();
    double total = -1.0;
    double free = -1.0;
    MP_getDiskSpaceGB(QFile::encodeName(CApplicationSettings::UserDataFolder()).constData(), &total, &free);
    return total;
}

inline QString externalPathKey(int slot)
{
    static const char *const named[] = {"external/editor", "external/editor_cs6", "external/editor_lr4",
                                        "external/editor_ele11"};
    return slot < 4 ? QLatin1String(named[slot]) : QStringLiteral("external/editor%1").arg(slot + 1);
}

inline QString externalNameKey(int slot)
{
    static const char *const named[] = {"external/editorname", "external/editorname_cs6",
                                        "external/editorname_lr4", "external/editorname_ele11"};
    return slot < 4 ? QLatin1String(named[slot]) : QStringLiteral("external/editorname%1").arg(slot + 1);
}

// The German names of the first four slots; the others have no name.
inline const char *defaultExternalNameSource(int slot)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter"),
        QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter CS6"),
        QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter LR4"),
        QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildbearbeiter ELE11"),
    };
    return slot >= 0 && slot < 4 ? names[slot] : nullptr;
}

inline QString defaultExternalName(int slot)
{
    const char *source = defaultExternalNameSource(slot);
    return source ? HDROptionsWindow::tr(source) : QStringLiteral("---");
}

// Whether a stored name is the slot's default in one of the languages the
// program ships: the default is stored in the language of the start that
// wrote it, and stays the default after the user changes the language. A
// name the user typed is none of them.
inline bool isDefaultExternalName(int slot, const QString &name)
{
    const char *source = defaultExternalNameSource(slot);
    if (!source)
        return name == defaultExternalName(slot);
    if (name == QLatin1String(source) || name == defaultExternalName(slot))
        return true;
    for (const QString &locale : CApplicationSettings::SupportedLocales()) {
        QTranslator catalogue;
        if (catalogue.load(QStringLiteral("translation_") + locale, CApplicationSettings::TranslationsFolder())
            && catalogue.translate("HDROptionsWindow", source) == name)
            return true;
    }
    return false;
}

inline void reportBadValue(const QString &key)
{
    GUI::WriteDiagnosticLine(QStringLiteral("HDROptionsWindow::loadOptions() -> invalid value of ") + key
                             + QStringLiteral(" -> kept the current setting"));
}

// The settings readers: a missing key changes nothing; a value of the wrong
// type or out of range is reported and changes nothing either.
inline void readBool(QSettings &s, const char *key, QCheckBox *box)
{
    if (s.contains(QLatin1String(key)))
        box->setChecked(s.value(QLatin1String(key)).toBool());
}

inline bool readIndex(QSettings &s, const QString &key, int count, int *out)
{
    if (!s.contains(key))
        return false;
    bool ok = false;
    const int value = s.value(key).toInt(&ok);
    if (!ok || value < 0 || value >= count) {
        reportBadValue(key);
        return false;
    }
    *out = value;
    return true;
}

inline void readCombo(QSettings &s, const char *key, QComboBox *combo)
{
    int index = 0;
    if (readIndex(s, QLatin1String(key), combo->count(), &index))
        combo->setCurrentIndex(index);
}

inline bool readDouble(QSettings &s, const char *key, double *out)
{
    if (!s.contains(QLatin1String(key)))
        return false;
    bool ok = false;
    const double value = s.value(QLatin1String(key)).toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        reportBadValue(QLatin1String(key));
        return false;
    }
    *out = value;
    return true;
}

// Index of the widget among the first n of an array, -1 when none.
template <typename T>
inline int indexOf(const QObject *sender, T *const *widgets, int n)
{
    for (int i = 0; i < n; ++i)
        if (sender && widgets[i] == sender)
            return i;
    return -1;
}

// A style template with the current style's colours; without a style engine
// (no main window yet) the widget keeps the application's style.
inline void setResolvedStyle(QWidget *widget, const QString &templ)
{
    const QString resolved = GUI::ResolveStyle(templ);
    if (!resolved.contains(QLatin1String("STYLE_")))
        widget->setStyleSheet(resolved);
}

inline const QString kPreviewLabelStyle = QStringLiteral(
    "border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; background: rgb(%1,%1,%1);");

inline QLabel *newPreviewLabel(QWidget *parent, int width, int height, const char *tooltipKey)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setScaledContents(false);
    setResolvedStyle(label, kPreviewLabelStyle.arg(46, 0, 10, QLatin1Char(' ')));
    if (tooltipKey)
        label->setToolTip(tip(tooltipKey));
    return label;
}

} // namespace options_window
