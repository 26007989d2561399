// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder of the tests' sources, where their data files are (the golden trajectory, the
// accessibility tree). The build writes it into a unit of its own (testsdir.cpp in the build
// folder), so that no other unit of a test carries a path of this checkout: their objects are the
// same in every checkout, and a compiler cache shares them.

namespace testing {

extern const char kTestsDir[];

}  // namespace testing
