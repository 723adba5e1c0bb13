#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Trivelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows program under Wine, from its own folder (Wine's launcher cannot take
# every letter of a Windows path), in the prefix that windows/tester.sh made.
set -euo pipefail
: "${WINEPREFIX:?run the Windows suite through make test-windows}"
export WINEDEBUG=-all LANG=C.UTF-8
programme=$(realpath "$1")
shift
cd "$(dirname "$programme")"
exec wine "$(basename "$programme")" "$@"
