// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/app/command_line.h"

#include "runtime/version.h"

#include <string_view>

namespace vorla::qt {
namespace {

// Decides from the arguments alone whether the program goes on or ends at once. HandleCommandLine
// reads them in order and goes past one only when it is the "--" that ends the options; whatever
// else comes first settles the result. An empty optional lets the caller carry on, while a value
// is the exit code to return.
constexpr int ExitUsage = 2;

void PrintVersion(std::ostream& out) {
    out << "vorla " << ProgramVersion << "\n"
        << "Copyright © 2026 les développeurs de Vorla\n"
           "Licence GPLv2+ : GNU GPL version 2 ou ultérieure "
           "<https://gnu.org/licenses/gpl.html>\n"
           "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
           "Il n'y a AUCUNE GARANTIE, dans la mesure autorisée par la loi.\n";
}

} // namespace

const char* UsageText() {
    return "Utilisation : vorla [OPTION]\n"
           "Jeu de mots en français : trouvez vingt mots, lettre par lettre.\n"
           "Sans option, ouvre la fenêtre de titre du jeu.\n"
           "\n"
           "  -h, --help     afficher cette aide et quitter\n"
           "  -v, --version  afficher la version et quitter\n";
}

std::optional<int> HandleCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err) {
    // After "--" a dash has no special meaning: "vorla -- --help" reports "--help" as an
    // unexpected argument and returns 2.
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // A string_view must not be built from a null pointer, so a null entry is reported as an
        // empty argument.
        const std::string_view argument = arguments[i] != nullptr ? arguments[i] : "";
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && (argument == "-h" || argument == "--help")) {
            out << UsageText();
            return 0;
        }
        if (!optionsEnded && (argument == "-v" || argument == "--version")) {
            PrintVersion(out);
            return 0;
        }
        // A lone "-" has size 1, so it is an unexpected argument, not an option.
        if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            err << "vorla : option non reconnue « " << argument << " »\n";
        } else {
            err << "vorla : argument inattendu « " << argument << " »\n";
        }
        err << UsageText();
        return ExitUsage;
    }
    return std::nullopt;
}

} // namespace vorla::qt
