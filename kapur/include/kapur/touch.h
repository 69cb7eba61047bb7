// One finger on the screen and the dispatcher that hands touches to layers and menus.
// Locations are design points, y up.
#pragma once
#include <map>
#include <vector>

#include "kapur/types.h"

namespace kapur {

class Layer;

class Touch {
public:
    Touch(int id, Vec2 location) : id_(id), location_(location), previous_(location), start_(location) {}
    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 startLocation() const { return start_; }
    void moveTo(Vec2 location) { previous_ = location_; location_ = location; }

private:
    int id_;
    Vec2 location_, previous_, start_;
};

// Two kinds of delegates, both layers: standard ones get every unclaimed touch of an event
// at once (touchesBegan ...); targeted ones (menus) are offered each new touch first, one at
// a time (touchBegan), and a touch they claim goes to them alone until it ends.
// Lower priority numbers are asked first; equal priorities in order of registration.
class TouchDispatcher {
public:
    void addStandardDelegate(Layer* layer, int priority);
    void addTargetedDelegate(Layer* layer, int priority);
    void removeDelegate(Layer* layer);
    void removeAll();

    void touchesBegan(int id, Vec2 location);
    void touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& locations);
    void touchesEnded(int id, Vec2 location);
    void touchesCancelled(int id, Vec2 location);
    // Forgets fingers still down (without telling anyone).
    void forgetTouches();

private:
    struct Delegate {
        Layer* layer;
        int priority;
        bool targeted;
    };
    enum class Phase { Began, Moved, Ended, Cancelled };
    void dispatch(Phase phase, const std::vector<Touch*>& touches);

    std::vector<Delegate> delegates_;
    std::map<int, Touch> touches_;
    std::map<int, Layer*> claims_;  // touch id -> targeted delegate that claimed it
    // Reused every event (dispatch is not re-entered: handlers queue input with the director).
    std::vector<Touch*> scratch_, unclaimed_;
    std::vector<Delegate> snapshot_;
};

}  // namespace kapur
