// SPDX-FileCopyrightText: 2026 Vostrelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The requests to end that reach a process as signals (SIGTERM, SIGINT, SIGHUP), turned into
// events of the loop. The signal handler only writes the signal's number into a pipe; the loop
// reads it like any other event and ends the program there, never inside the handler.

#include <functional>
#include <memory>

class QObject;

namespace toolkit {

// Catches the signals from now on, so that one that comes during start-up waits in the pipe
// until the loop runs. A signal that was ignored when the program started (as under nohup) stays
// ignored. A second signal of the same kind, while the first is still being handled, ends the
// process the default way.
void CatchEndSignals();

// Calls `end` from the event loop once for every batch of caught signals. The returned object
// watches the pipe for as long as it lives; it needs the Qt application.
std::unique_ptr<QObject> WatchEndSignals(std::function<void()> end);

}  // namespace toolkit
