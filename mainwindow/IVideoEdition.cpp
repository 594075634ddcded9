/*
 * Holds the one video edition factory in a function-local static, which starts out empty.
 */
#include "mainwindow/IVideoEdition.h"

namespace {
VideoEditionFactory &factory()
{
    static VideoEditionFactory f;
    return f;
}
} // namespace

void SetVideoEditionFactory(VideoEditionFactory f)
{
    factory() = std::move(f);
}

const VideoEditionFactory &GetVideoEditionFactory()
{
    return factory();
}
