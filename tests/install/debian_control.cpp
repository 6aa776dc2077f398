// SPDX-License-Identifier: GPL-2.0-or-later
#include "debian_control.h"

namespace vorla::testing {

namespace {

// Parses control-file text into a map of fields and extracts package names from relation values.
// Parse takes one line at a time and remembers the last field, so that an indented line extends
// it. Packages reads through Value, which turns an absent field into an empty string and so into
// an empty list.
std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(" \t\n");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

DebianControl DebianControl::Parse(std::string_view text) {
    DebianControl control;
    std::string* current = nullptr;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        if (line.empty()) {
            continue;
        }
        if ((line.front() == ' ' || line.front() == '\t') && current != nullptr) {
            *current += '\n' + Trim(line);
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            // Keeps indented lines after this one from being added to the previous field.
            current = nullptr;
            continue;
        }
        // std::map keeps its elements in place, so this pointer stays valid while later fields are
        // inserted.
        current = &control.fields_[std::string(line.substr(0, colon))];
        *current = Trim(line.substr(colon + 1));
    }
    return control;
}

std::string DebianControl::Value(const std::string& field) const {
    const auto found = fields_.find(field);
    return found == fields_.end() ? std::string() : found->second;
}

std::vector<std::string> DebianControl::Packages(const std::string& field) const {
    std::vector<std::string> packages;
    const std::string value = Value(field);
    std::size_t start = 0;
    while (start < value.size()) {
        std::size_t end = value.find_first_of(",|", start);
        if (end == std::string::npos) {
            end = value.size();
        }
        std::string relation = Trim(std::string_view(value).substr(start, end - start));
        // Cuts off constraints and architecture qualifiers: "libc6 (>= 2.38)" becomes "libc6" and
        // "python3:any" becomes "python3". Without a match, npos keeps the whole text.
        relation = relation.substr(0, relation.find_first_of(" (:["));
        if (!relation.empty()) {
            packages.push_back(relation);
        }
        start = end + 1;
    }
    return packages;
}

} // namespace vorla::testing
