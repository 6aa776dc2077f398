// SPDX-License-Identifier: GPL-2.0-or-later
// The lookup of a Windows build reads the executable's own resource section: the bytes it gives
// for the word list are those the system's resource functions map from the program's module, and
// the pictures and the icon come back as the files they were compiled from.
#include "runtime/exceptions.h"
#include "runtime/resources.h"

#include <windows.h>
// <windows.h> makes FindResource a macro for FindResourceA or FindResourceW; here it is the
// program's lookup.
#undef FindResource

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace vorla {
namespace {

ResourceBytes Find(std::string_view name, ResourceType type) {
    return FindResource(name, type);
}

ResourceBytes FromModule(const wchar_t* name, const wchar_t* kind, WORD language) {
    const HMODULE program = ::GetModuleHandleW(nullptr);
    const HRSRC found = ::FindResourceExW(program, kind, name, language);
    if (found == nullptr) {
        return {};
    }
    const void* bytes = ::LockResource(::LoadResource(program, found));
    return {static_cast<const unsigned char*>(bytes), ::SizeofResource(program, found)};
}

constexpr WORD FrenchFrance = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);

TEST(WindowsResources, WordListIsTheModulesFrenchRcDataResourceInPlace) {
    const ResourceBytes module = FromModule(L"LISTE", MAKEINTRESOURCEW(10), FrenchFrance);
    ASSERT_EQ(module.size(), 413481u) << "no LISTE of kind RT_RCDATA in French (France)";
    const ResourceBytes found = Find("LISTE", ResourceType::RCData);
    // Not a copy: the very bytes that the system mapped with the executable.
    EXPECT_EQ(found.data(), module.data());
    EXPECT_EQ(found.size(), module.size());
}

TEST(WindowsResources, BitmapComesBackWithItsFileHeader) {
    const ResourceBytes dib = FromModule(L"BBOK", MAKEINTRESOURCEW(2), FrenchFrance);
    ASSERT_FALSE(dib.empty());
    const ResourceBytes file = Find("BBOK", ResourceType::Bitmap);
    ASSERT_EQ(file.size(), dib.size() + 14);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_TRUE(std::equal(dib.begin(), dib.end(), file.begin() + 14));
    // Asked again, the same bytes: callers keep them for the rest of the run.
    EXPECT_EQ(Find("BBOK", ResourceType::Bitmap).data(), file.data());
}

TEST(WindowsResources, IconIsPutTogetherFromItsGroupAndImages) {
    const ResourceBytes image = FromModule(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(3), FrenchFrance);
    ASSERT_FALSE(image.empty());
    const ResourceBytes file = Find("MAINICON", ResourceType::Icon);
    ASSERT_EQ(file.size(), 6 + 16 + image.size()) << "one image after the directory";
    EXPECT_TRUE(std::equal(image.begin(), image.end(), file.begin() + 22));
    EXPECT_EQ(Find("MAINICON", ResourceType::Icon).data(), file.data());
}

TEST(WindowsResources, NamesMatchExactlyThoughTheSystemFoldsCase) {
    // The system finds "liste" as LISTE; the program's lookup, like the other builds', does not.
    EXPECT_FALSE(FromModule(L"liste", MAKEINTRESOURCEW(10), FrenchFrance).empty());
    EXPECT_THROW(Find("liste", ResourceType::RCData), EResNotFound);
    EXPECT_THROW(Find("", ResourceType::RCData), EResNotFound);
    EXPECT_THROW(Find("LISTE", ResourceType::Icon), EResNotFound);
}

} // namespace
} // namespace vorla
