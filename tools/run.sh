#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/source-date-epoch.sh  # SOURCE_DATE_EPOCH, unless it is set: the last commit's time
tools/deps.sh
cmake --preset release
cmake --build --preset release
exec build/release/vostrelle
