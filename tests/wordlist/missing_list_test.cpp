// SPDX-License-Identifier: GPL-2.0-or-later
// This program is linked without the resource bundle: it has no word list at all.
#include "rules/word_list.h"
#include "runtime/exceptions.h"

#include <gtest/gtest.h>

namespace vorla {
namespace {

TEST(WordListWithoutResource, LoadFailsAndLeavesTheListEmpty) {
    TWordList list;
    try {
        list.LoadFromResource();
        FAIL() << "no error";
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Ressource LISTE non trouv\xE9"
                               "e");
    }
    EXPECT_EQ(list.WordCount(), 0);
    EXPECT_THROW((void)list.WordAt(0), EStringListError);
    try {
        (void)list.PickWord();
        FAIL() << "no error";
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "Indice de liste hors limites (0)");
    }
}

} // namespace
} // namespace vorla
