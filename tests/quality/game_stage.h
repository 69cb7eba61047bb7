// The whole game in this process for the quality checks and the benchmarks: the launch as the
// host makes it, silent recording sound, an in-memory store, TTF labels, and frames of exactly
// 1/60 s drawn by the GL renderer into a headless context (or not drawn at all, for soaks).
// One stage at a time per process: it installs the engine's global backends and removes them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "kapur/image.h"
#include "kapur/renderer.h"
#include "kapur/types.h"

namespace kapur {
class GlRenderer;
}

class GameStage {
public:
    enum class Drawing { On, Off };

    // Opens the GL context (Drawing::On) and launches the game at frame 0 on the splash.
    // Check ok(): false when no GL context could be opened (error() says why).
    explicit GameStage(Drawing drawing = Drawing::On, int pixelWidth = 1024, int pixelHeight = 768);
    ~GameStage();
    GameStage(const GameStage&) = delete;
    GameStage& operator=(const GameStage&) = delete;

    bool ok() const;
    const std::string& error() const;

    // Replaces the running scene by the scene class of the runner's table and runs two frames
    // (the replacement, then the scene's first step); after the game ended itself, starts it
    // again on that scene. False for a class the table lacks.
    bool enter(const std::string& sceneClass);
    // Class of the running scene's layer ("" when none).
    std::string runningLayer() const;
    static bool knowsScene(const std::string& sceneClass);

    void runFrames(long long count);
    void runSeconds(double seconds);
    long long frame() const;

    // Touches in design points, delivered at the next frame; tap = down, a frame, up, a frame.
    void down(kapur::Vec2 at, int id = 0);
    void move(kapur::Vec2 at, int id = 0);
    void up(kapur::Vec2 at, int id = 0);
    void tap(kapur::Vec2 at);
    void back();
    void background();
    void foreground();
    // The renderer start-up call again after a lost context: a new GL context, then the restore.
    void recreateSurface(int pixelWidth = 1024, int pixelHeight = 768);

    // The last drawn frame's counts (zero with drawing off).
    kapur::RenderStats stats() const;
    // Draws the running scene now and reads it back (empty with drawing off).
    kapur::Image picture();
    // The renderer the frames go through (null with drawing off).
    kapur::GlRenderer* renderer();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Resident memory of this process in bytes (from /proc/self/statm; 0 when unreadable).
long long residentBytes();
