#!/usr/bin/env python3
"""The include rules catch a wrong include and pass a right one: each case builds a small tree
with one file that includes one header, and runs tools/include_rules.py on it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "include_rules.py")

# Headers every case's tree has, one per room.
TREE = [
    "kapur/include/kapur/node.h",
    "kapur/src/core/preference_values.h",
    "kapur/src/gl/include/kapur/gl_renderer.h",
    "Classes/SceneMenu.h",
    "Classes/AppDelegate.h",
    "Classes/RunnerHooks.h",
    "native/common/renderer_startup.h",
    "native/jni/java_host.h",
    "runner/script.h",
    "tools/tracer/auto_tracer.h",
]

# (file that includes, the include line, is it allowed)
CASES = [
    ("Classes/SceneSplash.cpp", '#include "kapur/node.h"', True),
    ("Classes/SceneSplash.cpp", '#include "SceneMenu.h"', True),
    ("Classes/SceneSplash.cpp", "#include <vector>", True),
    ("Classes/SceneSplash.cpp", '#include "kapur/gl_renderer.h"', False),  # a backend
    ("Classes/SceneSplash.cpp", "#include <SDL.h>", False),
    ("Classes/SceneSplash.cpp", "#include <GLES2/gl2.h>", False),
    ("Classes/SceneSplash.cpp", '#include "java_host.h"', False),  # the game calls no platform
    ("Classes/SceneSplash.cpp", '#include "script.h"', False),
    ("kapur/src/core/node.cpp", '#include "SceneMenu.h"', False),  # the engine knows no game
    ("kapur/src/core/node.cpp", '#include "kapur/gl_renderer.h"', False),
    ("kapur/src/core/node.cpp", "#include <GLES2/gl2.h>", False),
    ("kapur/src/core/node.cpp", "#include <SDL.h>", False),  # only the image codec may
    ("kapur/src/core/image.cpp", "#include <SDL_image.h>", True),
    ("kapur/src/core/image.cpp", "#include <png.h>", True),
    ("kapur/src/core/node.cpp", "#include <png.h>", False),
    ("kapur/src/gl/gl_renderer.cpp", "#include <GLES2/gl2.h>", True),
    ("kapur/src/gl/gl_renderer.cpp", '#include "AppDelegate.h"', False),
    ("kapur/include/kapur/sprite.h", '#include "kapur/node.h"', True),
    ("kapur/include/kapur/sprite.h", '#include "kapur/gl_renderer.h"', False),
    ("kapur/include/kapur/sprite.h", "#include <SDL.h>", False),
    ("native/jni/game_native.cpp", '#include "renderer_startup.h"', True),
    ("native/jni/game_native.cpp", '#include "kapur/gl_renderer.h"', True),
    ("native/jni/game_native.cpp", '#include "AppDelegate.h"', True),
    ("native/jni/game_native.cpp", '#include "SceneMenu.h"', False),  # entry points stay thin
    ("runner/scene_table.cpp", '#include "RunnerHooks.h"', True),
    ("runner/scene_table.cpp", '#include "SceneMenu.h"', False),
    ("tools/tracer/auto_tracer.cpp", '#include "RunnerHooks.h"', True),
    ("tools/tracer/auto_tracer.cpp", '#include "SceneMenu.h"', False),
    ("tools/tracer/auto_tracer.cpp", '#include "script.h"', False),  # tools do not use the runner
    ("tests/menu/menu_test.cpp", '#include "SceneMenu.h"', True),  # tests may look inside
]


def run_case(including, line):
    with tempfile.TemporaryDirectory() as root:
        for header in TREE:
            os.makedirs(os.path.join(root, os.path.dirname(header)), exist_ok=True)
            open(os.path.join(root, header), "w").close()
        os.makedirs(os.path.join(root, os.path.dirname(including)), exist_ok=True)
        with open(os.path.join(root, including), "w") as source:
            source.write("// a case\n" + line + "\n")
        return subprocess.run([sys.executable, CHECKER, "--root", root],
                              capture_output=True, text=True)


class IncludeRules(unittest.TestCase):
    def test_cases(self):
        for including, line, allowed in CASES:
            with self.subTest(file=including, include=line):
                result = run_case(including, line)
                if allowed:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1, "the wrong include was not caught")
                    self.assertIn(f"{including}:2:", result.stdout)


if __name__ == "__main__":
    unittest.main()
