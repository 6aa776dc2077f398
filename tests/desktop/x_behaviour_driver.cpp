// SPDX-License-Identifier: GPL-2.0-or-later
// The behaviour scenarios' driver of a desktop program: the X driver on the program this test
// program is built for (VORLA_DESKTOP_PROGRAM, Linux or Windows), and the test program's main.
#include "behaviour/scenario.h"
#include "x_driver.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace vorla::behaviour {
namespace {

constexpr testing::TProgramKind Kind = testing::TProgramKind::VORLA_DESKTOP_PROGRAM;

// Cases that are no rows of a table, and what they need: out of the run, and listed, when the X
// driver lacks it.
struct TPlainCase {
    const char* Name;
    TNeeds Needs;
};

const std::vector<TPlainCase>& PlainCases() {
    static const std::vector<TPlainCase> cases{
        {"WholeGame.TwentyQuestionsThreeWaysToTheFinalScore",
         TNeeds{{TCapability::GameState, TCapability::BoxContents, TCapability::Controls}}},
        {"ProposalEditing.BackspaceAndDeleteEditTheField",
         TNeeds{{TCapability::WindowAlone, TCapability::Controls}}},
    };
    return cases;
}

} // namespace

std::unique_ptr<TDriver> MakeDriver() {
    return std::make_unique<testing::TXDriver>(Kind);
}

std::string DriverName() {
    return testing::TXDriver::NameOf(Kind);
}

bool DriverHas(TCapability capability) {
    return testing::TXDriver::Offers(capability);
}

} // namespace vorla::behaviour

int main(int argc, char** argv) {
    using vorla::behaviour::LeftOutRows;
    ::testing::InitGoogleTest(&argc, argv);
    std::vector<std::string> out;
    for (const vorla::behaviour::TPlainCase& plain : vorla::behaviour::PlainCases()) {
        const std::string why = vorla::behaviour::WhyLeftOut(plain.Needs);
        if (!why.empty()) {
            LeftOutRows().push_back(std::string(plain.Name) + ": " + why);
            out.emplace_back(plain.Name);
        }
    }
    // A table whose every row is left out has no instance here, which the test framework reports
    // as a case of its own; the rows are listed, and the in-process programs, which play every
    // table, catch one never instantiated.
    std::set<std::string> tables;
    for (const std::string& row : LeftOutRows()) {
        const std::size_t slash = row.find('/');
        if (slash != std::string::npos && tables.insert(row.substr(0, slash)).second) {
            out.push_back("GoogleTestVerification.UninstantiatedParameterizedTestSuite<" +
                          row.substr(0, slash) + ">");
        }
    }
    std::string filter = GTEST_FLAG_GET(filter);
    filter += filter.find('-') == std::string::npos ? "-" : ":";
    for (std::size_t i = 0; i < out.size(); ++i) {
        filter += (i == 0 ? "" : ":") + out[i];
    }
    GTEST_FLAG_SET(filter, filter);
    return RUN_ALL_TESTS();
}
