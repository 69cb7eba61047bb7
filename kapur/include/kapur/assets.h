// Where asset files live. The game names assets by relative path ("gfx/Title.png").
#pragma once
#include <string>

namespace kapur {

// Sets the folder that holds gfx/, sfx/, fonts/ and collections/. Default: "assets" next to
// the program, else the current folder.
void setAssetRoot(const std::string& folder);
const std::string& assetRoot();
// Full path of a relative asset name (no check that it exists).
std::string assetPath(const std::string& relative);
bool assetExists(const std::string& relative);

}  // namespace kapur
