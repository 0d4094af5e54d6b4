#pragma once

#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

#include "Core/ResourceFolder.h"
#include "Core/RunLocal.h"

namespace test {

// Gives a test the real fonts and pictures, and an empty texture cache.
class RenderTest : public testing::Test {
protected:
    RenderTest() { engine::setResourceFolder(KICKORA_RESOURCE_DIR); }
    ~RenderTest() override { engine::endRun(); }

    static std::string contentOf(const std::string& path) {
        return (std::ostringstream() << std::ifstream(engine::resourcePath(path)).rdbuf()).str();
    }
};

}  // namespace test
