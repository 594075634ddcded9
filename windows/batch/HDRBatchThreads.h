#pragma once
// The batch window's three kinds of thread: one load thread per scanned file
// (decodes it, nothing else), the previews thread (only paces the previews
// pass with one signal per card; all rendering stays in the GUI thread) and
// the process thread (runs CBatchRunner on the snapshot taken at start).
#include "windows/batch/CBatchRunner.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

struct FIBITMAP;

class HDRBatchLoadThread : public QThread
{
    Q_OBJECT
public:
    explicit HDRBatchLoadThread(const QString &path);
    ~HDRBatchLoadThread() override;

    QString m_strFilePath;
    FIBITMAP *m_pBitmap = nullptr; // the window takes and frees it
    float m_fTargetLuminance = -1.0f;

    // For tests: runs at the start of every load thread with its file, so
    // that a test can decide the order in which loads finish.
    static void SetStartHook(std::function<void(const QString &path)> hook);

protected:
    void run() override;
};

class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT
public:
    explicit HDRBatchPreviewsThread(quint32 count) : m_uiCount(count) {}
    ~HDRBatchPreviewsThread() override { wait(); }

    quint32 m_uiCount;
    std::atomic<bool> m_bStop{false};

signals:
    void calculatePreview(quint32 index);

protected:
    void run() override;
};

// Reports of the worker reach the window by queued signals, the log by the
// progress service.
class HDRBatchProcessThread : public QThread, public IBatchRunSink
{
    Q_OBJECT
public:
    explicit HDRBatchProcessThread(SBatchRunSnapshot snapshot);
    ~HDRBatchProcessThread() override { wait(); }

    void requestCancel() { m_bCancel = true; }
    const SBatchRunResult &result() const { return m_Result; }

    void Message(const QString &text, int level) override;
    void CardPassed(int index, float progress, bool failed) override;
    bool CancelRequested() const override { return m_bCancel.load(); }

signals:
    void removeBatchExposure(quint32 index);

protected:
    void run() override;

private:
    SBatchRunSnapshot m_Snapshot;
    SBatchRunResult m_Result;
    std::atomic<bool> m_bCancel{false};
    CProgressRunSink m_Progress;
};
