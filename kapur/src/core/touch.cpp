/*
 * Routes touches to layers in ascending priority order. Targeted layers are offered each new touch
 * one by one, and the first to accept it owns it until it ends or is cancelled; standard layers
 * receive the touches nobody claimed, as a group. touches_ holds the active touches and claims_
 * their owners, both keyed by touch id. Began must come first for an id, since later phases ignore
 * ids they do not know.
 */
#include <algorithm>

#include "kapur/layer.h"
#include "kapur/touch.h"

namespace kapur {

void TouchDispatcher::addStandardDelegate(Layer* layer, int priority) {
    // Removing first keeps a layer in the list at most once, so adding it again changes its
    // priority or kind.
    removeDelegate(layer);
    // upper_bound places equal priorities in the order they were added: a new 0 among 0, 0, 5 goes
    // in third place.
    auto at = std::upper_bound(delegates_.begin(), delegates_.end(), priority,
                               [](int p, const Delegate& d) { return p < d.priority; });
    delegates_.insert(at, {layer, priority, false});
}

void TouchDispatcher::addTargetedDelegate(Layer* layer, int priority) {
    removeDelegate(layer);
    auto at = std::upper_bound(delegates_.begin(), delegates_.end(), priority,
                               [](int p, const Delegate& d) { return p < d.priority; });
    delegates_.insert(at, {layer, priority, true});
}

void TouchDispatcher::removeDelegate(Layer* layer) {
    delegates_.erase(std::remove_if(delegates_.begin(), delegates_.end(), [layer](const Delegate& d) { return d.layer == layer; }),
                     delegates_.end());
    for (auto& claim : claims_)
        if (claim.second == layer) claim.second = nullptr;  // its touches are swallowed until they end
}

void TouchDispatcher::removeAll() {
    delegates_.clear();
    claims_.clear();
    touches_.clear();
}

// Unlike removeAll, this keeps the delegates. Later moves and ends of the forgotten touches are
// ignored, because their ids are no longer found.
void TouchDispatcher::forgetTouches() {
    touches_.clear();
    claims_.clear();
}

void TouchDispatcher::touchesBegan(int id, Vec2 location) {
    claims_.erase(id);
    touches_.erase(id);  // a finger that never ended is forgotten
    Touch& touch = touches_.emplace(id, Touch(id, location)).first->second;
    scratch_.assign(1, &touch);
    dispatch(Phase::Began, scratch_);
}

void TouchDispatcher::touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& locations) {
    std::vector<Touch*>& moved = scratch_;
    moved.clear();
    // Stops at the shorter of the two lists and skips ids with no active touch.
    for (size_t i = 0; i < ids.size() && i < locations.size(); ++i) {
        auto it = touches_.find(ids[i]);
        if (it == touches_.end()) continue;
        it->second.moveTo(locations[i]);
        moved.push_back(&it->second);
    }
    if (!moved.empty()) dispatch(Phase::Moved, moved);
}

void TouchDispatcher::touchesEnded(int id, Vec2 location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.moveTo(location);
    scratch_.assign(1, &it->second);
    dispatch(Phase::Ended, scratch_);
    // Erased only after dispatch, which still needs the claim to find the owner and the touch to
    // hand over.
    claims_.erase(id);
    touches_.erase(id);
}

void TouchDispatcher::touchesCancelled(int id, Vec2 location) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second.moveTo(location);
    scratch_.assign(1, &it->second);
    dispatch(Phase::Cancelled, scratch_);
    claims_.erase(id);
    touches_.erase(id);
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches) {
    // Handlers may remove or free any layer: work on a retained copy and skip the gone ones.
    std::vector<Delegate>& snapshot = snapshot_;
    snapshot = delegates_;
    for (const Delegate& d : snapshot) d.layer->retain();
    // Compares with the live list, so a layer removed by an earlier handler gets no further calls
    // from this snapshot.
    auto registered = [this](Layer* layer) {
        return std::any_of(delegates_.begin(), delegates_.end(), [layer](const Delegate& d) { return d.layer == layer; });
    };

    std::vector<Touch*>& unclaimed = unclaimed_;
    unclaimed.clear();
    for (Touch* touch : touches) {
        // The first targeted layer to return true takes the touch; those after it are not asked,
        // and standard layers do not see it.
        if (phase == Phase::Began) {
            bool claimed = false;
            for (const Delegate& d : snapshot) {
                if (!d.targeted || !registered(d.layer)) continue;
                if (d.layer->touchBegan(touch)) {
                    claims_[touch->id()] = d.layer;
                    claimed = true;
                    break;
                }
            }
            if (!claimed) unclaimed.push_back(touch);
            continue;
        }
        auto claim = claims_.find(touch->id());
        if (claim == claims_.end()) {
            // A touch claimed by a menu that has since gone is dropped, not handed to layers.
            unclaimed.push_back(touch);
            continue;
        }
        Layer* owner = claim->second;
        // The owner was removed during the touch, so the rest of the touch goes to nobody.
        if (!owner) continue;
        if (phase == Phase::Moved)
            owner->touchMoved(touch);
        else if (phase == Phase::Ended)
            owner->touchEnded(touch);
        else
            owner->touchCancelled(touch);
    }

    // If a menu owns touch 1 and both 1 and 2 move, the menu gets 1 through touchMoved and each
    // standard layer gets a list holding just 2.
    if (!unclaimed.empty()) {
        for (const Delegate& d : snapshot) {
            if (d.targeted || !registered(d.layer)) continue;
            switch (phase) {
                case Phase::Began: d.layer->touchesBegan(unclaimed); break;
                case Phase::Moved: d.layer->touchesMoved(unclaimed); break;
                case Phase::Ended: d.layer->touchesEnded(unclaimed); break;
                case Phase::Cancelled: d.layer->touchesCancelled(unclaimed); break;
            }
        }
    }
    // Released last, since this may free a layer that a handler removed.
    for (const Delegate& d : snapshot) d.layer->release();
    snapshot.clear();
}

}  // namespace kapur
