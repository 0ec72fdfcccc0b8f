#pragma once

#include "controlbar/ControlPanel.h"
#include "tests/common/TempDir.h"
#include "widgets/HeadlessBackend.h"
#include "widgets/Widgets.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

// Writes an archive with the speaker picture and every clock tile picture (each a small
// bitmap), leaving out the names given.
std::string writeBarArchive(const TempDir& dir, const std::set<std::string>& leaveOut = {});

// A window on its own headless backend holding one control bar of a given size, reading the
// archive above.
class BarFixture : public ::testing::Test {
protected:
    BarFixture();
    ~BarFixture() override;

    // A new bar W x H at the bottom of a window of height windowHeight, with the archive.
    ControlPanel& makeBar(int width, int height, int windowHeight = 768);

    HeadlessBackend headless;
    TempDir dir;
    std::string archivePath;
    TForm window { nullptr };
    std::unique_ptr<ControlPanel> bar;

private:
    BackendScope m_scope;
};
