# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the build scripts: where SOURCE_DATE_EPOCH is not set, it becomes the time of the
# checkout's last commit, so that the times the build records (those of the built-in resources,
# of the files in the packages) are the same in every build of that commit. Outside a git
# checkout it stays unset, and those times are the build's.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
    if SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct \
        2>/dev/null) && [[ -n $SOURCE_DATE_EPOCH ]]; then
        export SOURCE_DATE_EPOCH
    else
        unset SOURCE_DATE_EPOCH
    fi
fi
