#pragma once

#include <gtest/gtest.h>
#include <string>

#include "Render/Image.h"
#include "Services/Files.h"
#include "Support/TempFolder.h"

namespace test {

// The bytes of a blank PNG file.
inline std::string pngOfSize(int width, int height) {
    const TempFolder folder;
    const std::string file = folder.path() + "/blank.png";
    EXPECT_TRUE(engine::savePng(engine::Image::blank(width, height), file));
    return engine::readFile(file).value_or("");
}

}  // namespace test
