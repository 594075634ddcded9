#include "mainwindow/SThreadSafePixmap.h"

#include "model/CExposureEnvironment.h"
#include "app/CWorkerWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {
namespace pixmap_test {

QImage filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Keeps the GUI event loop turning until done() or the time limit.
template <typename Done>
bool serveUntil(Done done, int limitMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

class ThreadSafePixmap : public ::testing::Test
{
protected:
    void SetUp() override { SetPixmapServer(&server); }
    void TearDown() override { SetPixmapServer(nullptr); }
    CThreadSafePixmapServer server;
};

} // namespace pixmap_test
} // namespace

using namespace pixmap_test;

TEST_F(ThreadSafePixmap, GuiThreadRequestIsServedAtOnce)
{
    int slotCalls = 0;
    QObject::connect(&server, &CThreadSafePixmapServer::CreatePixmapThreadSafeSignal, [&] { ++slotCalls; });
    const QImage image = filled(8, 4, qRgb(10, 20, 30));
    SThreadSafePixmap request(&image); // no event is processed in between
    EXPECT_EQ(request.source, &image);
    ASSERT_FALSE(request.pixmap.isNull());
    EXPECT_EQ(request.pixmap.size(), QSize(8, 4));
    EXPECT_EQ(request.pixmap.toImage().pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(slotCalls, 0);

    // Create replaces the earlier result; a null image gives a null pixmap.
    const QImage other = filled(3, 5, qRgb(1, 2, 3));
    request.Create(&other);
    EXPECT_EQ(request.pixmap.size(), QSize(3, 5));
    const QImage null;
    request.Create(&null);
    EXPECT_TRUE(request.pixmap.isNull());
}

TEST_F(ThreadSafePixmap, WorkerRequestsAreServedByTheGuiThread)
{
    constexpr int kWorkers = 4;
    constexpr int kRequestsEach = 10;
    std::atomic<int> finished{0};
    std::atomic<int> correct{0};
    std::atomic<int> wrongThread{0};
    std::vector<QThread *> threads;
    for (int w = 0; w < kWorkers; ++w) {
        threads.push_back(QThread::create([&, w] {
            for (int i = 0; i < kRequestsEach; ++i) {
                const QImage image = filled(w + 2, i + 1, qRgb(w * 40, i * 20, 7));
                SThreadSafePixmap request(&image);
                if (request.pixmap.size() == QSize(w + 2, i + 1))
                    ++correct;
            }
            // A null image must not leave the worker waiting forever.
            const QImage null;
            SThreadSafePixmap empty(&null);
            if (!empty.pixmap.isNull())
                ++wrongThread;
            ++finished;
        }));
        threads.back()->start();
    }
    EXPECT_TRUE(serveUntil([&] { return finished.load() == kWorkers; }));
    for (QThread *t : threads) {
        t->wait(5000);
        delete t;
    }
    EXPECT_EQ(correct.load(), kWorkers * kRequestsEach);
    EXPECT_EQ(wrongThread.load(), 0);
}

TEST_F(ThreadSafePixmap, GuiRequestWhileAWorkerWaitsServesBoth)
{
    std::atomic<bool> done{false};
    QSize workerSize;
    const QImage workerImage = filled(6, 6, qRgb(0, 0, 255));
    QThread *worker = QThread::create([&] {
        SThreadSafePixmap request(&workerImage);
        workerSize = request.pixmap.size();
        done = true;
    });
    worker->start();
    // Let the worker post its request, then ask in the GUI thread before serving it.
    QThread::msleep(30);
    const QImage mine = filled(2, 2, qRgb(0, 255, 0));
    SThreadSafePixmap request(&mine);
    EXPECT_EQ(request.pixmap.size(), QSize(2, 2));
    EXPECT_TRUE(serveUntil([&] { return done.load(); }));
    worker->wait(5000);
    delete worker;
    EXPECT_EQ(workerSize, QSize(6, 6));
}

// The GUI thread waits for worker threads that each ask for pixmaps, without
// turning its event loop: the wait itself must answer them, every request
// exactly once and with its own picture.
TEST_F(ThreadSafePixmap, GuiThreadWaitingForWorkersServesTheirRequests)
{
    constexpr int kWorkers = 4;
    constexpr int kRequests = 25;
    std::vector<QImage> images;
    for (int i = 0; i < kWorkers; ++i)
        images.push_back(filled(3 + i, 2 + i, qRgb(10 * i, 0, 0)));
    std::vector<std::atomic<int>> served(kWorkers);
    std::vector<QThread *> workers;
    for (int i = 0; i < kWorkers; ++i) {
        workers.push_back(QThread::create([&, i] {
            for (int k = 0; k < kRequests; ++k) {
                SThreadSafePixmap request(&images[i]);
                if (request.pixmap.size() == images[i].size())
                    ++served[i];
            }
        }));
        workers.back()->start();
    }
    for (QThread *worker : workers) {
        WaitForWorkerThread(worker);
        EXPECT_TRUE(worker->isFinished());
        delete worker;
    }
    for (int i = 0; i < kWorkers; ++i)
        EXPECT_EQ(served[i].load(), kRequests) << "worker " << i;
}

// Exposure pictures made in a worker go through the same server.
TEST_F(ThreadSafePixmap, ExposurePicturesFromWorkersUseTheServer)
{
    const QImage image = filled(7, 5, qRgb(1, 2, 3));
    QPixmap result;
    QThread *worker = QThread::create([&] { result = ExposureImageToPixmap(image); });
    worker->start();
    WaitForWorkerThread(worker);
    delete worker;
    EXPECT_EQ(result.size(), QSize(7, 5));
}
