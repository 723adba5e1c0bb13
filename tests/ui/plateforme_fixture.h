// SPDX-FileCopyrightText: 2026 The Trivelle developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests that talk to a scripted platform fail on what they did not announce: an error that
// reached the platform's error box (a handler's exception), or a prepared answer that was
// never asked for. A test that expects either says so on the platform
// (erreurs_attendues, reponses_en_trop_permises).

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/plateforme_scriptee.h"

// One failure for each surprise of this platform; for platforms a test makes beside its
// fixture's.
inline void SignalerSurprises(const PlateformeScriptee& plateforme)
{
    for (const std::string& surprise : plateforme.Surprises()) ADD_FAILURE() << surprise;
}

// The platform of the test, checked once the test has ended. A derived fixture that owns
// a window closes it before calling this TearDown, so that what the closing does counts too.
class PlateformeFixture : public ::testing::Test {
protected:
    void TearDown() override { SignalerSurprises(plateforme); }

    PlateformeScriptee plateforme;
};
