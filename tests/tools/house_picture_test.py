#!/usr/bin/env python3
"""The house checks of tools/house_picture.py against includes, fast-form
gates and benchmark pins planted in a copy of the repository's code (the
CMakeLists.txt, C++ files and benchmark scripts of the libraries, tests,
benchmarks and tools, and the tool itself, so that the tool takes the copy
for the repository): an include of a library the including library or
target does not declare fails, whatever the comments of the CMakeLists.txt
say and in either spelling; a declared one passes; a fast form chosen by
the processor outside the one gate fails; the report names the planted
line."""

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
    for folder in LIBRARIES + ["tests", "bench", "tools"]:
        for directory, _, files in os.walk(os.path.join(REPOSITORY, folder)):
            for name in files:
                if name == "CMakeLists.txt" or name.endswith((".cpp", ".h", ".inc", ".sh")):
                    source = os.path.join(directory, name)
                    destination = os.path.join(target, os.path.relpath(source, REPOSITORY))
                    os.makedirs(os.path.dirname(destination), exist_ok=True)
                    shutil.copyfile(source, destination)
    os.makedirs(os.path.join(target, "tools"), exist_ok=True)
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

    def refused_at(self, edits, where, mode="--check"):
        """Plants, runs the tool, undoes; asserts the refusal names `where`."""
        for path in edits:
            self.assertTrue(os.path.isfile(os.path.join(self.root, path)), path)
        undo = self.plant(edits)
        try:
            code, out = self.run_tool(mode)
        finally:
            undo()
        self.assertEqual(code, 1, mode + "\n" + out)
        self.assertIn(where, out, mode + "\n" + out)
        return out

    def passes(self, edits, mode="--check"):
        undo = self.plant(edits)
        try:
            code, out = self.run_tool(mode)
        finally:
            undo()
        self.assertEqual(code, 0, mode + "\n" + out)

    def test_angle_bracket_includes_of_the_tree(self):
        # Checked as the quoted form is: against the declarations and the
        # layers; and refused as a spelling of their own.
        exif = "docks/info/HDRExifDockwidget.cpp"
        blur = "engine/shared/MP_blur.cpp"
        at_line_4 = lambda include: (lambda text: text.replace("\n", "\n\n\n#include %s\n" % include, 1))
        cases = [
            ("the video edition in a docks file", {exif: at_line_4("<video/CVideoEdition.h>")}, "--links",
             exif + ":4: includes video/CVideoEdition.h of library video, which docks_info"),
            ("the same under --check", {exif: at_line_4("<video/CVideoEdition.h>")}, "--check",
             exif + ":4: includes video/CVideoEdition.h of library video, which docks_info"),
            ("the same spelling refused", {exif: at_line_4("<video/CVideoEdition.h>")}, "--check",
             exif + ':4: includes <video/CVideoEdition.h>: spell it "video/CVideoEdition.h"'),
            ("upward in the engine", {blur: at_line_4("<engine/composites/MP_gauss.h>")}, "--check",
             blur + ":4: includes engine/composites/MP_gauss.h: goes up from engine/shared"),
        ]
        for what, edits, mode, where in cases:
            with self.subTest(what):
                self.refused_at(edits, where, mode)
        # Outside headers in angle brackets stay outside.
        self.passes({blur: at_line_4("<vector>")})

    def test_test_bench_and_tool_targets_are_held_to_their_declarations(self):
        at_line_4 = lambda include: (lambda text: text.replace("\n", '\n\n\n#include "%s"\n' % include, 1))
        test = "tests/engine/BlurTest.cpp"
        bench = "bench/BlurBench.cpp"
        tool = "tools/operatorrows/main.cpp"
        cases = [
            ("a test of the engine including the video edition", {test: at_line_4("video/CVideoEdition.h")},
             test + ":4: includes video/CVideoEdition.h of library video, which engine_tests "
             "(tests/engine/CMakeLists.txt) does not declare"),
            ("a benchmark of the engine including the main window", {bench: at_line_4("mainwindow/HDRMainWindow.h")},
             bench + ":4: includes mainwindow/HDRMainWindow.h of library mainwindow, which BlurBench "
             "(bench/CMakeLists.txt) does not declare"),
            ("a tool including the image files", {tool: at_line_4("imageio/MP_freeimage.h")},
             tool + ":4: includes imageio/MP_freeimage.h of library imageio, which operator_rows_check "
             "(tools/operatorrows/CMakeLists.txt) does not declare"),
        ]
        for what, edits, where in cases:
            with self.subTest(what):
                self.refused_at(edits, where, "--links")
        # What the targets declare passes: the engine in its tests, the looks
        # library in the benchmark that links it.
        self.passes({test: at_line_4("engine/shared/MP_blur.h"),
                     "bench/PresetLooksBench.cpp": at_line_4("tools/looks/LookScenes.h")}, "--links")

    def test_fast_forms_chosen_outside_the_one_gate(self):
        sharpen = "engine/denoise/MP_kernelsharpen.cpp"
        hsl = "engine/colour/MP_hsl.cpp"
        test = "tests/engine/colour/VibranceTest.cpp"
        at_line_4 = lambda code: (lambda text: text.replace("\n", "\n\n\n%s\n" % code, 1))
        cases = [
            ("a sharpen gated by the processor's own answer",
             {sharpen: at_line_4('static const bool avx2 = __builtin_cpu_supports("avx2");')},
             sharpen + ':4: __builtin_cpu_supports asks the processor itself'),
            ("the processor asked past the switch",
             {hsl: at_line_4("inline bool lanesOn() { return MP_cpuHasAvx2(); }")},
             hsl + ":4: MP_cpuHasAvx2( asks the processor alone"),
            ("a bare target attribute",
             {hsl: at_line_4('__attribute__((target("avx2"))) void eight() {}')},
             hsl + ':4: target("avx2") a target of its own'),
            ("a target region of its own",
             {sharpen: at_line_4('#pragma GCC target("avx2,fma")')},
             sharpen + ":4: #pragma GCC target a target region of its own"),
            ("a body chosen while loading",
             {sharpen: at_line_4('__attribute__((target_clones("avx2", "default"))) void rows() {}')},
             sharpen + ":4: target_clones a body chosen while the program loads"),
            ("a test asking the processor for other than its skip",
             {test: at_line_4("const bool lanes = MP_cpuHasAvx2();")}, test + ":4: MP_cpuHasAvx2("),
        ]
        for what, edits, where in cases:
            with self.subTest(what):
                self.refused_at(edits, where)
        # The one gate's forms, a test's skip guard and a gate named in a
        # comment pass.
        self.passes({
            hsl: at_line_4("MP_TARGET_AVX2 void eight() {}\nMP_BEGIN_TARGET_AVX2\nMP_END_TARGET_AVX2\n"
                           "inline bool on() { return MP_useAvx2(); } // not __builtin_cpu_supports(\"avx2\")"),
            test: at_line_4("void f()\n{\n    if (!MP_cpuHasAvx2())\n        GTEST_SKIP() << \"no AVX2\";\n}"),
        })

    def test_benchmark_rows_pinned_off_their_cores(self):
        script = "bench/warp_vs_gmic.sh"
        out = self.refused_at({script: lambda text: text.replace(
            "\n", "\n\n\ntaskset -c 0 \"$bench\" --benchmark_filter=x\n", 1)}, script + ":4: pins to a core")
        self.assertNotIn(script + ":1:", out)
        self.passes({script: lambda text: text.replace(
            "\n", "\n# (run it under taskset -c 0-7)\ntaskset -c \"$one_core\" true\n", 1)})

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
