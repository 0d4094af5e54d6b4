/*
 * Stands a two by two scene on the screen and prints a line at each turn of the program's life, so
 * that another process can follow it on stderr. The engine obtains the program through
 * createProgram.
 */
#include "Probe.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>

#include "Core/ResourceFolder.h"
#include "Scene/Director.h"
#include "Scene/Program.h"
#include "Services/Files.h"
#include "Widgets/ColourLayer.h"

namespace test {
namespace {

using namespace engine;

class Probe final : public Program {
public:
    SurfaceFormat surfaceFormat() const override { return {8, 8, 8, 8, 24, 8}; }

    bool onLaunched() override {
        engineThread = gettid();
        const auto scene = Node::create();
        // The canvas counts upwards: red fills the top row and blue the bottom left, and the
        // bottom right stays bare. A picture upside down or mirrored would therefore show.
        scene->add(ColourLayer::create({255, 0, 0}, {2, 1}), {0, 1});
        scene->add(ColourLayer::create({0, 0, 255}, {1, 1}), {0, 0});
        Director::get().setCanvasSize({2, 2});
        Director::get().runScene(scene);
        if (const char* errand = std::getenv("KICKORA_ERRAND")) runErrand(errand);
        print("launched");
        // Comes after the print, so "launched" is seen even when the font is missing and the
        // launch answers false.
        return fileExists(resourcePath("fonts/system.ttf"));
    }

    void onBackground() override { print("background"); }
    void onForeground() override { print("foreground"); }
    ~Probe() override { print("ended"); }
};

}  // namespace

void print(const std::string& line) {
    std::fputs(("> " + line + "\n").c_str(), stderr);
}

}  // namespace test

std::unique_ptr<engine::Program> engine::createProgram() {
    return std::make_unique<test::Probe>();
}
