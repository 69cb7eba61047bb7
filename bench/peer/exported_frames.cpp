/*
 * Plays a busy moment on a drawing stage and turns what its renderer records into frames that no
 * longer refer to the game's objects. After each stage frame the recorded items are copied in
 * order, with textures replaced by indices into a shared image list and dot lists by numbers. Ink
 * is stored as differences: an item carries only the dots gained since its list was last seen, or
 * all of them with a restart mark. The frames therefore have to be replayed in order from the
 * first.
 */
#include "exported_frames.h"

#include <map>
#include <utility>

#include "kapur/assets.h"
#include "kapur/gl_renderer.h"
#include "kapur/texture.h"

namespace {

// The pixels the renderer uploaded for `texture`: file textures drop theirs after the upload
// and are decoded again, as the renderer would.
kapur::Image pixelsOf(const kapur::Texture& texture) {
    if (!texture.pixels().empty() || texture.source().empty()) return texture.pixels();
    return kapur::decodePngFile(kapur::assetPath(texture.source()));
}

// How far one dot list has been exported: its number in the output, the dots already written and
// the revision they belonged to.
struct InkSeen {
    int index = 0;
    size_t count = 0;
    unsigned revision = 0;
};

}  // namespace

ExportedFrames exportBusiestFrames(const BusyMoment& moment, int count, int pixelWidth, int pixelHeight) {
    ExportedFrames out;
    out.pixelWidth = pixelWidth;
    out.pixelHeight = pixelHeight;
    GameStage stage(GameStage::Drawing::On, pixelWidth, pixelHeight);
    // Without a stage or renderer the result has its pixel size but no frames, which is how
    // callers can tell.
    if (!stage.ok() || !stage.renderer()) return out;
    moment.prepare(stage);
    kapur::RecordedFrame recorded;
    stage.renderer()->recordFrames(&recorded);
    // A label whose text changes keeps its Texture: the generation tells its pictures apart.
    std::map<std::pair<const kapur::Texture*, int>, int> images;
    std::map<const kapur::DotList*, InkSeen> inks;
    for (long long frame = 0; frame < count; ++frame) {
        if (moment.keepBusy) moment.keepBusy(stage, frame);
        stage.runFrames(1);
        std::vector<ExportedItem> items;
        for (const kapur::RecordedFrame::Item& given : recorded.items) {
            ExportedItem item;
            item.scissored = given.scissored;
            item.scissor = given.scissor;
            std::copy(given.v, given.v + 4, item.v);
            if (given.kind == kapur::RecordedFrame::Item::Image) {
                item.kind = ExportedItem::Image;
                const auto key = std::make_pair(given.texture, given.texture->generation);
                auto found = images.find(key);
                if (found == images.end()) {
                    found = images.emplace(key, int(out.images.size())).first;
                    out.images.push_back(pixelsOf(*given.texture));
                }
                item.image = found->second;
            } else if (given.kind == kapur::RecordedFrame::Item::Colour) {
                item.kind = ExportedItem::Colour;
            } else {
                item.kind = ExportedItem::Ink;
                auto seen = inks.find(given.dots);
                if (seen == inks.end()) {
                    seen = inks.emplace(given.dots, InkSeen{out.inkLists++, 0, given.dots->revision}).first;
                    item.restart = true;
                }
                InkSeen& ink = seen->second;
                // A new revision or a smaller count means the old dots no longer stand. Going from
                // 120 dots to 123 exports three; going from 120 to 80 restarts and exports all 80.
                if (ink.revision != given.dots->revision || given.dotCount < ink.count) {
                    item.restart = true;
                    ink.count = 0;
                    ink.revision = given.dots->revision;
                }
                const std::vector<kapur::Dot>& dots = given.dots->dots;
                // The end is the count recorded with the item, not the list's present size. A list
                // drawn twice in a frame with the same count gains nothing the second time.
                item.newDots.assign(dots.begin() + long(ink.count), dots.begin() + long(given.dotCount));
                ink.count = given.dotCount;
                item.ink = ink.index;
                item.toScene = given.toScene;
                item.opacity = given.opacity;
            }
            items.push_back(std::move(item));
        }
        out.frames.push_back(std::move(items));
    }
    // The renderer holds a pointer to the local recording, which is destroyed before the stage is,
    // so it is detached first.
    stage.renderer()->recordFrames(nullptr);
    return out;
}
