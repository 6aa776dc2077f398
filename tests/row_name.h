// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace vorla::testing {

// Names each row of a table test after its `name` field, so a failure reads as the case it is.
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

// Prints a row as its name where a failure shows the row, instead of its bytes. GoogleTest finds
// a printer by argument-dependent lookup only, in the row's own namespace: a test file brings
// this one there with `using testing::PrintTo;` beside its rows. A row's own printer, taking the
// row itself rather than any type, is chosen over it.
template <class Row>
requires requires(const Row& row, std::ostream& out) {
    out << row.name;
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

} // namespace vorla::testing
