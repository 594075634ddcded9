// Every operator family's record begins with the common part that the
// frames and the shared band tasks read, and its constructor sets its own
// family's tag: a band task reads its record through that tag and refuses
// another family's.
#include "engine/artistic/MP_artisticstate.h"
#include "engine/colour/MP_colourstate.h"
#include "engine/curves/MP_curvesstate.h"
#include "engine/denoise/MP_denoisestate.h"
#include "engine/effects/MP_effectsstate.h"
#include "engine/frames/MP_geometryframe.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"
#include "engine/tonemapping/MP_tonemappingstate.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <type_traits>

namespace family_records_test {

template <class Record> MP_Family tagOf()
{
    static_assert(std::is_base_of_v<MP_FamilyState, Record>, "a family record begins with MP_FamilyState");
    const auto record = std::make_unique<Record>();
    EXPECT_EQ(record->family, Record::kFamily);
    TaskFuncParams job{};
    job.shared = record.get();
    EXPECT_EQ(&mp_nbh::stateOf<Record>(job), record.get()); // the task finds the whole record
    return record->family;
}

TEST(FamilyRecords, EveryFamilyRecordBeginsWithTheCommonPartAndCarriesItsOwnTag)
{
    const std::set<MP_Family> tags = {tagOf<MP_ColourState>(),
                                      tagOf<MP_CurvesState>(),
                                      tagOf<MP_NeighbourhoodState>(),
                                      tagOf<MP_DenoiseState>(),
                                      tagOf<mp_artistic::ArtState>(),
                                      tagOf<MP_EffectState>(),
                                      tagOf<mp_tonemap::FrameState>(),
                                      tagOf<mp_geometry::GeoState>()};
    EXPECT_EQ(tags.size(), 8u);
}

TEST(FamilyRecordsDeathTest, ABandTaskHandedAnotherFamilysRecordStopsAndSaysWhich)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto colour = std::make_unique<MP_ColourState>();
    TaskFuncParams job{};
    job.shared = colour.get();
    EXPECT_DEATH(mp_nbh::stateOf<mp_artistic::ArtState>(job),
                 "A band task of the artistic family was started with the colour family's record");
    EXPECT_DEATH(mp_nbh::stateOf<mp_tonemap::FrameState>(job),
                 "A band task of the tone mapping family was started with the colour family's record");
}

} // namespace family_records_test
