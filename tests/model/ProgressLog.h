#pragma once
// Collects the progress lines sent while it lives; the progress window is
// shown at once and its wait for "continue" after error lines is answered.
#include "gui/GUIStyle.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "app/SMessage.h"
#include "tests/common/TestStyle.h"

#include <QSignalSpy>
#include <QStringList>

#include <initializer_list>
#include <memory>

struct ProgressLog {
    explicit ProgressLog(std::initializer_list<int> steps)
    {
        RegisterProgressMetaTypes();
        GUI::SetStyleResolver(&TestSupport::PlainStyle);
        SetProgressOptionReader([] { return int(ProgressOptionAlways); });
        thread = std::make_unique<HDRProgressThread>(1, 0);
        spy = std::make_unique<QSignalSpy>(thread.get(), &HDRProgressThread::sendMessage);
        for (int s : steps)
            ProgressAddStep(s);
    }
    ~ProgressLog()
    {
        // Error lines make the window wait for "continue"; answer it.
        thread->finishProgress();
        thread->continueClicked();
        spy.reset();
        thread.reset();
        SetProgressOptionReader({});
        GUI::SetStyleResolver(nullptr);
    }
    // Lines as "step/level: text".
    QStringList lines() const
    {
        QStringList out;
        for (const QList<QVariant> &args : *spy) {
            const SMessage m = args.at(0).value<SMessage>();
            if (!m.text.isEmpty())
                out << QStringLiteral("%1/%2: %3").arg(m.type).arg(m.level).arg(m.text);
        }
        return out;
    }
    std::unique_ptr<HDRProgressThread> thread;
    std::unique_ptr<QSignalSpy> spy;
};
