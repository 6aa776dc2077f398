// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vorla::testing {

// The fields of a Debian package's control file, as `dpkg-deb --field` prints them.
class DebianControl {
public:
    static DebianControl Parse(std::string_view text);

    // The field's value; continuation lines are kept, each after a '\n'. Empty when absent.
    std::string Value(const std::string& field) const;
    // The package names of a relation field such as Depends, alternatives included, without
    // their version constraints.
    std::vector<std::string> Packages(const std::string& field) const;

private:
    std::map<std::string, std::string> fields_;
};

} // namespace vorla::testing
