// One line per scene class: its header above, its entry in the table below. A scene that is
// not written yet simply has no line, and `goto` reports it as unknown.
#include "scene_table.h"

#include "SceneBye.h"
#include "SceneCollection.h"
#include "SceneExit.h"
#include "SceneLoading.h"
#include "SceneMenu.h"
#include "ScenePersetujuan.h"
#include "ScenePilihLaporan.h"
#include "ScenePlay01MenulisAngka.h"
#include "ScenePlay01MenulisAngkaHasil.h"
#include "ScenePlay02DialogPilihHuruf.h"
#include "ScenePlay02MenulisHurufBesar.h"
#include "ScenePlay03DialogPilihHuruf.h"
#include "ScenePlay03MenulisHurufKecil.h"
#include "ScenePlay04PilihWarna.h"
#include "ScenePlay05PilihBuah.h"
#include "ScenePlay06PilihHewan.h"
#include "ScenePlayMenulis.h"
#include "SceneSetting.h"
#include "SceneSplash.h"

namespace runner {

// The table is built on the first call and shared by later ones, so it is ready whenever it is
// first asked for, whatever the start-up order of other globals. It holds pointers to the
// factories and calls none of them, so building it creates no scene. As the vector is const, it
// does not grow, and pointers to its entries stay valid until the program exits.
const std::vector<SceneEntry>& sceneTable() {
    static const std::vector<SceneEntry> table = {
        {"SceneSplash", &SceneSplash::scene},
        {"SceneLoading", &SceneLoading::scene},
        {"SceneMenu", &SceneMenu::scene},
        {"SceneExit", &SceneExit::scene},
        {"SceneBye", &SceneBye::scene},
        {"ScenePersetujuan", &ScenePersetujuan::scene},
        {"SceneSetting", &SceneSetting::scene},
        {"ScenePilihLaporan", &ScenePilihLaporan::scene},
        {"SceneCollection", &SceneCollection::scene},
        {"ScenePlay01MenulisAngka", &ScenePlay01MenulisAngka::scene},
        {"ScenePlay01MenulisAngkaHasil", &ScenePlay01MenulisAngkaHasil::scene},
        {"ScenePlay02DialogPilihHuruf", &ScenePlay02DialogPilihHuruf::scene},
        {"ScenePlay02MenulisHurufBesar", &ScenePlay02MenulisHurufBesar::scene},
        {"ScenePlay03DialogPilihHuruf", &ScenePlay03DialogPilihHuruf::scene},
        {"ScenePlay03MenulisHurufKecil", &ScenePlay03MenulisHurufKecil::scene},
        {"ScenePlay04PilihWarna", &ScenePlay04PilihWarna::scene},
        {"ScenePlay05PilihBuah", &ScenePlay05PilihBuah::scene},
        {"ScenePlay06PilihHewan", &ScenePlay06PilihHewan::scene},
        {"ScenePlayMenulis", &ScenePlayMenulis::scene},
    };
    return table;
}

// Searches in table order for the exact name, upper and lower case counting: "SceneMenu" is found,
// "scenemenu" gives null. The result points into the shared table, so the caller must not delete
// it.
const SceneEntry* findScene(const std::string& className) {
    for (const SceneEntry& entry : sceneTable()) {
        // The left side is a std::string, so this compares characters, not addresses. The entry
        // must be a reference, as the address of a loop copy would dangle.
        if (className == entry.className) return &entry;
    }
    return nullptr;
}

}  // namespace runner
