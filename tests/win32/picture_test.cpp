// SPDX-License-Identifier: GPL-2.0-or-later
#include "row_name.h"
#include "runtime/resources.h"
#include "win32/pictures.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

// <windows.h> names its own FindResource; the program's lookup is the one meant here.
#undef FindResource

namespace vorla {
namespace {

// What LoadPicture gave: the picture's size and its top-left pixel, or the error's message.
std::string Loaded(std::string_view name) {
    try {
        const win32::TBitmap picture = win32::LoadPicture(name);
        const HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ old = SelectObject(dc, picture.Handle());
        const COLORREF corner = GetPixel(dc, 0, 0);
        SelectObject(dc, old);
        DeleteDC(dc);
        return std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()) + " " +
               std::to_string(corner);
    } catch (const std::exception& error) {
        return error.what();
    }
}

// ---- A picture decoded ahead ----

enum class Change { None, Replaced, Hidden };

struct PrefetchRow {
    std::string name;
    std::string prefetched; // the resource decoded ahead
    Change change;          // what happens to TITRE between the prefetch and the load
};

void PrintTo(const PrefetchRow& row, std::ostream* out) {
    *out << row.name;
}

class Win32PicturePrefetch : public ::testing::TestWithParam<PrefetchRow> {};

// LoadPicture gives with a prefetch exactly what it gives without: the same picture, the picture
// put in place meanwhile, the same error.
TEST_P(Win32PicturePrefetch, LoadsWhatLoadingAloneLoads) {
    const PrefetchRow& row = GetParam();
    // The bytes of another picture of the program, and bytes that are no picture.
    const ResourceBytes other = FindResource("FOND", ResourceType::RCData);
    std::optional<ScopedMissingResource> missing;
    if (row.prefetched == "MISSING") {
        missing.emplace("MISSING", ResourceType::RCData);
    }
    const ScopedResource broken("BROKEN", ResourceType::RCData, std::string_view("no picture"));

    std::string withPrefetch;
    std::string alone;
    {
        const win32::TPicturePrefetch prefetch(row.prefetched);
        std::optional<ScopedResource> replaced;
        std::optional<ScopedMissingResource> hidden;
        if (row.change == Change::Replaced) {
            replaced.emplace("TITRE", ResourceType::RCData, other);
        } else if (row.change == Change::Hidden) {
            hidden.emplace("TITRE", ResourceType::RCData);
        }
        withPrefetch = Loaded("TITRE");
        alone = Loaded("TITRE");
    }
    EXPECT_EQ(withPrefetch, alone);
    // Whatever was decoded ahead and never taken is waited for, and a later load is plain.
    EXPECT_EQ(Loaded("TITRE"), Loaded("TITRE"));
    EXPECT_EQ(Loaded("BROKEN"), "Image BROKEN illisible");
}

INSTANTIATE_TEST_SUITE_P(
    Loads, Win32PicturePrefetch,
    ::testing::Values(PrefetchRow{"TheSamePicture", "TITRE", Change::None},
                      PrefetchRow{"ReplacedMeanwhile", "TITRE", Change::Replaced},
                      PrefetchRow{"HiddenMeanwhile", "TITRE", Change::Hidden},
                      PrefetchRow{"AnotherPicture", "FOND", Change::None},
                      PrefetchRow{"AMissingOne", "MISSING", Change::None},
                      PrefetchRow{"BytesThatAreNoPicture", "BROKEN", Change::None}),
    ::vorla::testing::RowName());

TEST(Win32PicturePrefetch, TheTitlePictureDecodedAheadIsTheOneDecodedAlone) {
    const std::string alone = Loaded("TITRE");
    std::string ahead;
    {
        const win32::TPicturePrefetch prefetch("TITRE");
        ahead = Loaded("TITRE");
    }
    EXPECT_EQ(ahead, alone);
    EXPECT_EQ(alone.substr(0, alone.find(' ')), "241x250");
}

} // namespace
} // namespace vorla
