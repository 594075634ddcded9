#pragma once
// Shared set-up of the presets dock tests: a program folder of the test's own
// (the current folder, with its "settings" folder), an empty per-user folder,
// a 1920 x 1080 screen, boxes answered by the test, a host that records what
// the dock asks of the main window, a parent that plays the main window's
// part in applying chains, and small preset files written in code.
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "app/IProject.h"
#include "postprocessing/PostProcessedPreview.h"
#include "postprocessing/PostProcessingLinks.h"
#include "tests/common/TestHome.h"
#include "tests/common/TestStyle.h"
#include "gui/GUIStyle.h"
#include "engine/settings/MP_limits.h"
#include "docks/info/HDRExposureLabel.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "docks/presets/IPresetsDockHost.h"
#include "docks/presets/IVariantBrowser.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace presets_test {

// Plays the main window's part: the two-argument signal applies the chain
// (the tile becomes the applied one), the three-argument one with bPreview
// computes the tile's picture.
class FakeMainWindow : public QWidget
{
    Q_OBJECT
public:
    std::vector<CPostProcessing *> applied;
    std::vector<HDRPresetGroupBox *> previews;
    HDRPresetsDockWidget *dock = nullptr;

public slots:
    void updatePostProcessing(CPostProcessing *chain, HDRPresetGroupBox *tile)
    {
        updatePostProcessing(chain, tile, false);
    }
    void updatePostProcessing(CPostProcessing *chain, HDRPresetGroupBox *tile, bool preview)
    {
        if (preview) {
            previews.push_back(tile);
            if (tile)
                tile->CalculatePreview();
            return;
        }
        applied.push_back(chain);
        if (dock)
            dock->resetCalculatedStates();
        if (tile)
            tile->m_bCalculated = true;
    }
};

class FakeBrowser : public IVariantBrowser
{
public:
    int count = -1;
    int current = -1;
    int answer = -1;
    int runs = 0;
    QStringList names;
    std::vector<int> slotsWithPicture;
    void SetVariant(int slot, std::uint8_t *rgb24, int, int) override
    {
        if (rgb24)
            slotsWithPicture.push_back(slot);
    }
    void SetVariantCount(int n) override { count = n; }
    void SetVariantNames(const QStringList &list) override { names = list; }
    void SetCurrentVariant(int index) override { current = index; }
    void Run() override { ++runs; }
    int ResultIndex() const override { return answer; }
};

class FakeHost : public IPresetsDockHost
{
public:
    QStringList counters;
    QStringList openAnswer;
    QString saveAnswer;
    QString lastSaveProposal;
    std::vector<unsigned short> image = std::vector<unsigned short>(8 * 6 * 3, 30000);
    QStringList written;
    int toggles = 0;
    FakeBrowser browser;
    bool withBrowser = true;

    void AddStatisticValue(const QString &counter) override { counters.append(counter); }
    QStringList ChooseOpenFiles(QWidget *, const QString &, const QString &, const QString &) override
    {
        return openAnswer;
    }
    QString ChooseSaveFile(QWidget *, const QString &, const QString &startPath, const QString &) override
    {
        lastSaveProposal = startPath;
        return saveAnswer;
    }
    unsigned short *DisplayedResultImage(int *w, int *h) override
    {
        *w = 8;
        *h = 6;
        return image.data();
    }
    unsigned short *MasterImage(int *w, int *h) override { return DisplayedResultImage(w, h); }
    void WriteResultImage(const QString &path, const unsigned short *, int, int) override
    {
        written.append(path);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("jpg");
    }
    void TogglePreviewMode() override { ++toggles; }
    IVariantBrowser *VariantBrowser() override { return withBrowser ? &browser : nullptr; }
    QString HomepageUrl() const override { return QStringLiteral("https://example.org/?a=1&b=<2>"); }
};

// One shown box: its kind, title and (plain or rich) text.
struct Box {
    QString title;
    QString text;
    QString input; // the input dialog's proposed text
};

struct PresetSpec {
    QString displayName = QStringLiteral("Preset");
    QString category = QStringLiteral("natural");
    quint32 timeStamp = 1;
    QString searchTag;
    bool withVersion = true;
    int versionFamily = 15;
    int versionBuild = 3607;
    int operators = 0; // number of exposure-value operators
};

class PresetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        m_previousCurrent = QDir::currentPath();
        QDir().mkpath(m_program.path() + QStringLiteral("/settings"));
        QDir::setCurrent(m_program.path());
        MP_resetSettings(4, 1920, 1080);
        QDir(userFolder()).removeRecursively();
        QFile::remove(TestSupport::testHome() + QStringLiteral("/Verdane 1"));
        QDir().mkpath(userFolder());
        HDRPresetsDockWidget::SetHost(&m_host);
        HDRPresetsDockWidget::SetFatalExit([this](int code) { m_iExitCode = code; });
        HDRPresetsDockWidget::SetClock([this] { return m_uiNow; });
        GUI::SetModalRunner([this](QDialog &dialog) { return answer(dialog); });
        GUI::SetStyleResolver(TestSupport::PlainStyle);
    }

    void TearDown() override
    {
        m_pDock.reset();
        m_pParent.reset();
        m_pSeries.reset();
        freePreviewBuffers();
        HDRPresetsDockWidget::SetHost(nullptr);
        HDRPresetsDockWidget::SetFatalExit({});
        HDRPresetsDockWidget::SetClock({});
        HDRPresetsDockWidget::SetFolderDialog({});
        GUI::SetModalRunner({});
        GUI::SetStyleResolver(nullptr);
        QDir::setCurrent(m_previousCurrent);
    }

    static QString userFolder() { return TestSupport::testHome() + QStringLiteral("/Verdane 1/"); }
    QString systemFolder() const { return m_program.path() + QStringLiteral("/settings/"); }

    static void writePreset(const QString &path, const PresetSpec &spec)
    {
        QFile::remove(path);
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("TimeStamp"), spec.timeStamp);
        file.setValue(QStringLiteral("DisplayName"), spec.displayName);
        file.setValue(QStringLiteral("Category"), spec.category);
        if (!spec.searchTag.isEmpty())
            file.setValue(QStringLiteral("SearchTag"), spec.searchTag);
        if (spec.withVersion) {
            file.setValue(QStringLiteral("VersionFamily"), spec.versionFamily);
            file.setValue(QStringLiteral("VersionMajor"), 1);
            file.setValue(QStringLiteral("VersionMinor"), 12);
            file.setValue(QStringLiteral("VersionBuild"), spec.versionBuild);
        }
        for (int i = 0; i < spec.operators; ++i) {
            file.beginGroup(QStringLiteral("Operator_%1").arg(i, 6, 10, QLatin1Char('0')));
            file.setValue(QStringLiteral("Kernel"), QStringLiteral("MP_calcPixelExposureValue"));
            file.setValue(QStringLiteral("eType"), 3);
            file.setValue(QStringLiteral("bActive"), true);
            file.endGroup();
        }
        file.sync();
    }

    void writeSystem(const QString &name, const PresetSpec &spec)
    {
        writePreset(systemFolder() + QStringLiteral("verdanepp_v2_") + name + QStringLiteral(".ini"), spec);
    }
    static void writeUser(int number, const PresetSpec &spec)
    {
        writePreset(userFolder() + QStringLiteral("verdanepp_vu_%1.ini").arg(number, 6, 10, QLatin1Char('0')), spec);
    }

    HDRPresetsDockWidget &build()
    {
        m_pDock.reset();
        m_pParent = std::make_unique<FakeMainWindow>();
        m_pDock = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Presets"), m_pParent.get());
        m_pParent->dock = m_pDock.get();
        return *m_pDock;
    }

    // A series with a small grey preview image, the current series.
    void makeSeries()
    {
        m_pSeries = std::make_unique<CExposureSeries>();
        m_pSeries->m_iWidth = 64;
        m_pSeries->m_iHeight = 48;
        m_pSeries->m_iPreviewWidth = 32;
        m_pSeries->m_iPreviewHeight = 24;
        ASSERT_TRUE(m_pSeries->Allocate());
        std::fill(m_pSeries->m_pPreviewImage, m_pSeries->m_pPreviewImage + 32 * 24 * 3, 20000);
    }

    QStringList titles() const
    {
        QStringList out;
        for (int i = 0; i < m_pDock->GetPresetCount(); ++i)
            out.append(m_pDock->GetPresetGroupBox(i)->title());
        return out;
    }
    QList<int> visibleIndexes() const
    {
        QList<int> out;
        for (int i = 0; i < m_pDock->GetPresetCount(); ++i)
            if (m_pDock->GetPresetGroupBox(i)->m_bVisible)
                out.append(i);
        return out;
    }

    // Answers a box: input dialogs with the next queued text (or cancel),
    // message boxes with the next queued yes/no (default: no).
    int answer(QDialog &dialog)
    {
        Box box;
        box.title = dialog.windowTitle();
        if (auto *input = qobject_cast<QInputDialog *>(&dialog)) {
            box.input = input->textValue();
            m_Boxes.push_back(box);
            if (m_InputAnswers.empty() || m_InputAnswers.front().isNull()) {
                if (!m_InputAnswers.empty())
                    m_InputAnswers.pop_front();
                dialog.reject();
                return QDialog::Rejected;
            }
            input->setTextValue(m_InputAnswers.front());
            m_InputAnswers.pop_front();
            dialog.accept();
            return QDialog::Accepted;
        }
        if (auto *message = qobject_cast<QMessageBox *>(&dialog)) {
            box.text = message->text();
            m_Boxes.push_back(box);
            const bool yes = !m_YesAnswers.empty() && m_YesAnswers.front();
            if (!m_YesAnswers.empty())
                m_YesAnswers.pop_front();
            for (QAbstractButton *button : message->buttons())
                if ((message->buttonRole(button) == QMessageBox::YesRole) == yes) {
                    button->click();
                    return QDialog::Accepted;
                }
            dialog.reject();
            return QDialog::Rejected;
        }
        m_Boxes.push_back(box);
        return dialog.exec();
    }

    QTemporaryDir m_program;
    QString m_previousCurrent;
    FakeHost m_host;
    std::unique_ptr<FakeMainWindow> m_pParent;
    std::unique_ptr<HDRPresetsDockWidget> m_pDock;
    std::unique_ptr<CExposureSeries> m_pSeries;
    std::vector<Box> m_Boxes;
    std::deque<QString> m_InputAnswers;
    std::deque<bool> m_YesAnswers;
    int m_iExitCode = 0;
    quint32 m_uiNow = 1700000000;
};

} // namespace presets_test
