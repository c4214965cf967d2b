// The places of a metafile's object table: the lowest free one is found for
// tables that end inside a word of 64 places, at a word's end and past a
// group of 64 words, up to the largest table a Windows metafile may have.
#include "win/metafile/object_places.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

using win::detail::emf::ObjectPlaces;

TEST(MetafileObjectPlaces, TheLowestFreePlaceWhateverTheTablesSize)
{
    for (const std::uint32_t count : {0u, 1u, 63u, 64u, 65u, 4096u, 4097u, 65535u}) {
        SCOPED_TRACE(count);
        ObjectPlaces places(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            ASSERT_EQ(places.lowestFree(), std::optional<std::uint32_t>(i));
            places.take(i);
        }
        EXPECT_EQ(places.lowestFree(), std::nullopt);
        // Places outside the table change nothing.
        places.release(count);
        places.take(count);
        EXPECT_EQ(places.lowestFree(), std::nullopt);
        if (count == 0)
            continue;
        // Freed highest first, they come back lowest first: the last place,
        // the first of the second word and one in the middle.
        const std::set<std::uint32_t> freed{count - 1, count / 2, std::min(64u, count - 1)};
        for (auto place = freed.rbegin(); place != freed.rend(); ++place)
            places.release(*place);
        for (const std::uint32_t place : freed) {
            ASSERT_EQ(places.lowestFree(), std::optional<std::uint32_t>(place));
            places.take(place);
        }
        EXPECT_EQ(places.lowestFree(), std::nullopt);
    }
}

} // namespace
