// The renderer start-up call: what the host's renderer does each time its GL surface is
// created, shared by the JNI entry point, the desktop program and the headless runner.
#pragma once

namespace entry {

// First call of the process: sets the view's frame size (pixels), creates the application
// delegate and runs the application loop, which launches the game. Every later call is a
// re-created surface after a lost GL context: it only restores the engine's GL state (device
// objects, shaders, cached textures, "event_come_to_foreground", default GL settings); the
// running scene and all game state carry on.
void surfaceCreated(int pixelWidth, int pixelHeight);

}  // namespace entry
