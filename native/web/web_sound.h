// The browser's side of sound. Browsers keep a page's Web Audio context suspended until the first
// touch, click or key; the page resumes it then (page.js), and effects the game asked for before
// it are dropped rather than all heard at once. Music that should be playing simply starts then.
#pragma once

namespace web {

// Once a frame: notices when the sound device has opened and hooks the level meter to it.
void watchSoundDevice();

}  // namespace web
