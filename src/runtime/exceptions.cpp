// SPDX-License-Identifier: GPL-2.0-or-later
#include "runtime/exceptions.h"

#include <utility>

namespace vorla {

// Builds the messages of the program's own errors and turns a caught exception of any type back
// into text to show.
Exception::Exception(std::string message)
    : message_(std::move(message)) {}

EResNotFound::EResNotFound(const std::string& resourceName)
    : Exception("Ressource " + resourceName +
                " non trouv\xE9"
                "e") {}

EStringListError::EStringListError(std::int32_t index)
    : Exception("Indice de liste hors limites (" + std::to_string(index) + ")") {}

std::string ExceptionText(std::exception_ptr error) {
    try {
        // Rethrowing is how the stored type is recovered; the pointer must not be null. Exception
        // is caught before its base std::exception, which would otherwise take it.
        std::rethrow_exception(std::move(error));
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Erreur inconnue";
    }
}

} // namespace vorla
