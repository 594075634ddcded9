// The measuring aid's reading of a preview paint after a tile's click: only
// a run of the clicked tile's own chain that ended after the click ends the
// wait, and a run of it that failed gives no time.
#include "programs/LatencyProbe.h"

#include <gtest/gtest.h>

namespace {

TEST(LatencyProbe, ClickPictureWaitsForTheAskedChainAndTellsAFailedRun)
{
    // Two chains only by address: the probe compares pointers.
    const auto *asked = reinterpret_cast<const CPostProcessing *>(0x1000);
    const auto *other = reinterpret_cast<const CPostProcessing *>(0x2000);
    const std::uint64_t atClick = 7;
    struct SCase {
        const char *what;
        SChainRunRecord last;
        Startup::EClickPicture expected;
    };
    const SCase cases[] = {
        {"no run since the click", {asked, 0, atClick}, Startup::EClickPicture::eNotYet},
        {"a failed run from before the click", {asked, -6, atClick}, Startup::EClickPicture::eNotYet},
        {"another chain's run after the click", {other, 0, atClick + 1}, Startup::EClickPicture::eNotYet},
        {"another chain's failed run", {other, -6, atClick + 1}, Startup::EClickPicture::eNotYet},
        {"the asked chain's run", {asked, 0, atClick + 1}, Startup::EClickPicture::eShown},
        {"the asked chain's failed run", {asked, -6, atClick + 1}, Startup::EClickPicture::eFailed},
        {"the asked chain's failed run, later runs counted", {asked, -1, atClick + 3}, Startup::EClickPicture::eFailed},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Startup::ClickPicture(c.last, atClick, asked), c.expected);
    }
}

} // namespace
