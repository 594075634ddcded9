#!/usr/bin/env python3
"""The house checks of tools/house_picture.py against includes planted in a
copy of the repository's libraries (their CMakeLists.txt and C++ files, and
the tool itself, so that the tool takes the copy for the repository): an
include of a library the including library does not declare fails, whatever
the comments of the CMakeLists.txt say; a declared one passes; the report
names the include's own line."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LIBRARIES = ["platform", "engine", "imageio", "helper", "gui", "app", "model", "postprocessing", "docks",
             "windows", "mainwindow", "video", "programs"]


def copy_tree(target):
    for folder in LIBRARIES:
        for directory, _, files in os.walk(os.path.join(REPOSITORY, folder)):
            for name in files:
                if name == "CMakeLists.txt" or name.endswith((".cpp", ".h")):
                    source = os.path.join(directory, name)
                    destination = os.path.join(target, os.path.relpath(source, REPOSITORY))
                    os.makedirs(os.path.dirname(destination), exist_ok=True)
                    shutil.copyfile(source, destination)
    os.makedirs(os.path.join(target, "tools"))
    shutil.copyfile(os.path.join(REPOSITORY, "tools", "house_picture.py"),
                    os.path.join(target, "tools", "house_picture.py"))


class PlantedIncludes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.root = cls.work.name
        copy_tree(cls.root)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def run_tool(self, *args):
        done = subprocess.run([sys.executable, os.path.join(self.root, "tools", "house_picture.py")] + list(args),
                              capture_output=True, text=True, timeout=120)
        return done.returncode, done.stdout + done.stderr

    def plant(self, edits):
        """Applies {path: function(old text) -> new text}; returns the undo."""
        kept = {}
        for path, change in edits.items():
            full = os.path.join(self.root, path)
            with open(full, encoding="utf-8") as f:
                kept[full] = f.read()
            with open(full, "w", encoding="utf-8") as f:
                f.write(change(kept[full]))

        def undo():
            for full, text in kept.items():
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
        return undo

    def test_the_copy_passes_as_it_is(self):
        for mode in ("--links", "--check"):
            code, out = self.run_tool(mode)
            self.assertEqual(code, 0, mode + "\n" + out)

    def test_planted_includes(self):
        def include_after_blank_line(header):
            # Two blank lines before the include: its own line is the fourth.
            return lambda text: text.replace("\n", '\n\n\n#include "%s"\n' % header, 1)

        def add_comment(line):
            return lambda text: text + "\n# %s\n" % line

        def drop_comments(text):
            return "\n".join(l for l in text.split("\n") if not l.lstrip().startswith("#"))

        exif = "docks/info/HDRExifDockwidget.cpp"
        gui_source = "gui/GUIStyle.cpp"
        cases = [
            # (what, edits, refused, the file and line the report must name)
            ("video in docks_info, the docks' comments naming the video edition",
             {exif: include_after_blank_line("video/CVideoEdition.h")}, True, exif + ":4:"),
            ("video in docks_info, without a comment naming it",
             {exif: include_after_blank_line("video/CVideoEdition.h"), "docks/CMakeLists.txt": drop_comments},
             True, exif + ":4:"),
            ("video in docks_info, a comment naming the folder and its library",
             {exif: include_after_blank_line("video/CVideoEdition.h"),
              "docks/CMakeLists.txt": add_comment("DEPS video programs (the video edition)")}, True, exif + ":4:"),
            ("mainwindow in gui", {gui_source: include_after_blank_line("mainwindow/HDRMainWindow.h")}, True,
             gui_source + ":4:"),
            ("mainwindow in gui, a comment naming it",
             {gui_source: include_after_blank_line("mainwindow/HDRMainWindow.h"),
              "gui/CMakeLists.txt": add_comment("verdane_library(gui DEPS mainwindow)")}, True, gui_source + ":4:"),
            ("a sibling docks library that docks_preview does not declare",
             {"docks/preview/HDRImagePreview.cpp": include_after_blank_line("docks/info/HDRExifDockwidget.h")}, True,
             "docks/preview/HDRImagePreview.cpp:4:"),
            ("imageio in docks_info: declared", {exif: include_after_blank_line("imageio/MP_freeimage.h")}, False,
             None),
            ("docks_info in docks_presets: declared",
             {"docks/presets/HDRPresetsDockWidget.cpp": include_after_blank_line("docks/info/HDRExifDockwidget.h")}, False,
             None),
            ("imageio in docks_preview through the public DEPS of model",
             {"docks/preview/HDRImagePreview.cpp": include_after_blank_line("imageio/MP_freeimage.h")}, False, None),
        ]
        for what, edits, refused, where in cases:
            with self.subTest(what):
                for path in edits:
                    self.assertTrue(os.path.isfile(os.path.join(self.root, path)), path)
                undo = self.plant(edits)
                try:
                    for mode in ("--links", "--check"):
                        code, out = self.run_tool(mode)
                        if refused:
                            self.assertEqual(code, 1, mode + "\n" + out)
                            self.assertRegex(out, re.escape(where) + r" includes ", mode + "\n" + out)
                        else:
                            self.assertEqual(code, 0, mode + "\n" + out)
                finally:
                    undo()

    def test_an_include_after_blank_lines_is_reported_on_its_own_line(self):
        # A layer offence (the shared layer reaching up into a family) after
        # blank lines and a comment line.
        path = "engine/shared/MP_blur.cpp"
        undo = self.plant({path: lambda text: text.replace(
            "\n", '\n\n\n// a comment\n\n#include "engine/colour/MP_tint.h"\n', 1)})
        try:
            code, out = self.run_tool("--check")
        finally:
            undo()
        self.assertEqual(code, 1, out)
        self.assertIn(path + ":6: includes engine/colour/MP_tint.h", out)


if __name__ == "__main__":
    unittest.main()
