// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors the toolkit raises. Anything derived from std::exception that escapes a handler is shown
// in the application's error box; these carry the message the box shows.

#include <stdexcept>
#include <string>

#include "platform/language.h"

namespace toolkit {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A built-in resource was asked for by a name that the program does not hold.
class EResNotFound : public Exception {
public:
    explicit EResNotFound(const std::string& name)
        : Exception(Fill(Tr("toolkit", "Ressource %1 introuvable"), {name})) {}
};

}  // namespace toolkit
