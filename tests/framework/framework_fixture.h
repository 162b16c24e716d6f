#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/board.h"
#include "framework/localize.h"
#include "framework/music_control.h"
#include "framework/profile.h"
#include "framework/screen_builder.h"
#include "support/headless_host.h"

/// An empty scene, with a texture "a.png" and the sounds "click.ogg" and "tune.ogg" to use.
struct FrameworkTest : testing::Test, HeadlessHost {
    FrameworkTest() {
        for (const char* name : {"a.png", "click.ogg", "tune.ogg"}) files.setAsset(name, "");
        launchEmptyScene();
    }

    /// A screen file "xml/test.xml" with these elements under its root.
    cScreenBuilder screenOf(const std::string& elements) {
        files.setAsset("xml/test.xml", "<main>" + elements + "</main>");
        return cScreenBuilder("xml/test.xml");
    }

    /// A picture of 40 by 20 units with further attributes and child elements.
    cPicture& pictureOf(const std::string& attributes, const std::string& children = "") {
        const auto screen = screenOf("<P><Picture Texture='a.png' Rect='0 0 40 20' " + attributes +
                                     ">" + children + "</Picture></P>");
        return *screen.picture("P", scene());
    }

    /// Starts afresh, with the profile, the dictionary and the sound switches loaded.
    cProfile& loadProfile() {
        launchEmptyScene();
        progress = cProgressFile::load(cBoard::kLevelNeeds, reading);
        cProfile* const profile = scene().addChild(cProfile::create());
        profile->loadProgress(progress.get());
        scene().addChild(cLocalize::create())->loadXML();
        scene().addChild(cMusicControl::create());
        return *profile;
    }

    /// How `loadProfile` reads the progress file.
    cProgressFile::sReading reading;
    std::unique_ptr<cProgressFile> progress;
};
