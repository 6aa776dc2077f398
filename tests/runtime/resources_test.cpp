// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/exceptions.h"
#include "runtime/resources.h"

#include <gtest/gtest.h>

namespace vorla {
namespace {

// Looks up resources by name and type and checks which bytes come back as embedded data is
// shadowed, hidden and restored. The scoped objects change what FindResource answers until they
// are destroyed, so the braces in the tests decide which version is seen. AsText copies by length,
// since the bytes needn't end in a NUL.
std::string AsText(ResourceBytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(Resources, EmbeddedListIsFoundByNameAndType) {
    const ResourceBytes bytes = FindResource("LISTE", ResourceType::RCData);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(AsText(bytes).substr(0, 3), "A\r\n");
}

TEST(Resources, WrongTypeOrNameIsNotFound) {
    EXPECT_THROW(FindResource("LISTE", ResourceType::Bitmap), EResNotFound);
    // Case counts: the lower-case name is a different one.
    EXPECT_THROW(FindResource("liste", ResourceType::RCData), EResNotFound);
}

TEST(Resources, MissingResourceMessageNamesIt) {
    try {
        FindResource("ABSENTE", ResourceType::RCData);
        // Reached only if the lookup returns, which would otherwise let the test pass without
        // checking the message.
        FAIL() << "no exception";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Ressource ABSENTE non trouv\xE9"
                               "e");
    }
}

TEST(Resources, ScopedResourceShadowsThenRestores) {
    {
        const ScopedResource list("LISTE", ResourceType::RCData, std::string_view("ZOO\r\n"));
        EXPECT_EQ(AsText(FindResource("LISTE", ResourceType::RCData)), "ZOO\r\n");
        {
            // Hides the replacement as well as the embedded list; leaving the inner block brings
            // back the replacement, not the original.
            const ScopedMissingResource hidden("LISTE", ResourceType::RCData);
            EXPECT_THROW(FindResource("LISTE", ResourceType::RCData), EResNotFound);
        }
        EXPECT_EQ(AsText(FindResource("LISTE", ResourceType::RCData)), "ZOO\r\n");
    }
    EXPECT_EQ(AsText(FindResource("LISTE", ResourceType::RCData)).substr(0, 3), "A\r\n");
}

TEST(Resources, OnlyTheProgramsOwnBytesLastForTheProgram) {
    EXPECT_TRUE(IsProgramResource(FindResource("LISTE", ResourceType::RCData)));
    const ScopedResource list("LISTE", ResourceType::RCData, std::string_view("ZOO\r\n"));
    EXPECT_FALSE(IsProgramResource(FindResource("LISTE", ResourceType::RCData)));
    // Shadowing LISTE leaves other names alone.
    EXPECT_TRUE(IsProgramResource(FindResource("TITRE", ResourceType::RCData)));
}

} // namespace
} // namespace vorla
