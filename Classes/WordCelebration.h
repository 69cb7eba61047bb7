// The confetti over a finished word: ribbons, dots and stars ("gfx/Konfeti1-8.png") burst from
// the word band, spin and fall over the screen while the word's moment plays (the item's name,
// the hopping letters, the pictures growing in), then fade and hide. It is only drawn: it
// starts no sound, takes no touch and changes no timing of the scene.
#pragma once
#include <vector>

#include "kapur/types.h"

namespace kapur {
class Node;
class Sprite;
}  // namespace kapur

class WordCelebration {
public:
    static constexpr int kPieces = 36;
    // From the burst to the last piece hidden.
    static constexpr float kSeconds = 2.6f;

    // Adds the pieces to `parent` at `zOrder` and throws them from along the band, between
    // `bandLeft` and `bandRight` at height `bandY`. The same throw every time.
    void burst(kapur::Node* parent, int zOrder, float bandLeft, float bandRight, float bandY);
    // Hides every piece at once (the scene is leaving).
    void hide();

    const std::vector<kapur::Sprite*>& pieces() const { return pieces_; }

private:
    std::vector<kapur::Sprite*> pieces_;  // owned by their parent
};
