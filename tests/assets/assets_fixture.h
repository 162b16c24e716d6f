/*
 * Gives the asset tests their fixture: an offscreen SDL window and graphics that tests can share
 * between games.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/window.h"
#include "support/screen_tour.h"

using testing::IsEmpty;

constexpr const char* kLanguages[] = {"en", "it", "es", "de", "fr", "ru", "ja", "zh"};

/// The shipped files, with the real fonts and picture decoders.
class ShippedAssets : public testing::Test {
protected:
    static desktop::Window offscreenWindow() {
        // SDL chooses its driver when video starts, so this must come before the window.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return desktop::Window({1280, 720});
    }

    desktop::Window window = offscreenWindow();
    // Initialised from window, so it has to stay declared after it.
    KeptGraphics graphics{window.graphics()};
};
