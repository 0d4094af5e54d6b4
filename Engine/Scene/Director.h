#pragma once

#include "Scene/Display.h"
#include "Scene/Input.h"
#include "Scene/Node.h"

namespace engine {

// One run of the engine: its scene, its time and its frames. Only one exists at a time, and the
// thread that made it is the main thread. Its end takes the scene down and ends every RunLocal.
class Director {
public:
    explicit Director(Display& display);
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    static Director& get();

    Display& display() const { return display_; }
    Input& input() { return input_; }

    // The canvas is stretched over the whole display, by another factor in each direction.
    void setCanvasSize(Size size) { canvas_ = size; }
    Size canvasSize() const { return canvas_; }
    // Pixels a canvas unit.
    float scaleX() const { return display_.pixelSize().width / canvas_.width; }
    float scaleY() const { return display_.pixelSize().height / canvas_.height; }

    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double frameInterval() const { return frameInterval_; }

    // Once a run.
    void runScene(Shared<Node> scene);
    Node* scene() const { return scene_.get(); }

    // While paused, actions stand still; what other threads hand over is still delivered.
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    void stopDrawing() { isDrawing_ = false; }
    void startDrawing();
    // The run ends after this frame.
    void end() { hasEnded_ = true; }
    bool hasEnded() const { return hasEnded_; }

    // One frame: runs the posted tasks, advances the actions, and draws when something has changed.
    void step(double seconds);
    void requestFrame() { needsFrame_ = true; }
    void draw(Painter& painter) const;

private:
    Display& display_;
    Input input_{*this};
    Shared<Node> scene_;
    Size canvas_{1, 1};
    double frameInterval_ = 1.0 / 60;
    double sinceTextureSweep_ = 0;
    bool isPaused_ = false;
    bool isDrawing_ = true;
    bool needsFrame_ = true;
    bool hasEnded_ = false;
};

}  // namespace engine
