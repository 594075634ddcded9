#!/usr/bin/env python3
"""Writes the system presets of both editions from the table in presets.py.

Each preset names its operators by kernel and sets only the controls that
differ from the definition's defaults (resources/operators/PPOperators.xml);
this script fills in every row in the order the post-processing dock keeps
them (sliders, positions, lines, splines, colours, layer combos, geometry),
with the values the dock would give a new operator, and writes the preset
files in the format the chains read (QSettings INI, values x 1000):

  resources/presets/verdanepp_v2_NN_<key>.ini   (image edition)
  resources/presets/cinavopp_v2_NN_<key>.ini    (video edition)

It also writes docks/presets/SystemPresetTexts.h, through which lupdate sees
the names and search tags, and with --translations fills the English and
French entries of translations/translation_en.ts and translation_fr.ts in
the contexts "PPPreset" and "PPPresetCategory" (run the update_translations
target first, so that lupdate has added the entries).

    python3 tools/looks/make_presets.py [--translations] [--check]

--check only compares and exits 1 when a file is out of date.
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import presets as table  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
XML = os.path.join(ROOT, "resources", "operators", "PPOperators.xml")
PRESETS = os.path.join(ROOT, "resources", "presets")
HEADER = os.path.join(ROOT, "docks", "presets", "SystemPresetTexts.h")
TS_FILES = {"en": os.path.join(ROOT, "translations", "translation_en.ts"),
            "fr": os.path.join(ROOT, "translations", "translation_fr.ts")}

TYPES = {"tonemapping": 0, "enhance": 1, "geometry": 2, "exposure": 3, "color": 4, "smooth": 5, "artwork": 6,
         "mask": 7}
# Row kinds of the preset format, and the order in which the dock keeps them.
ROW_KIND = {"slider": 0, "position": 1, "spline": 2, "color": 3, "line": 4, "combo": 5, "geometry": 6}
ROW_ORDER = ["slider", "position", "line", "spline", "color", "combo", "geometry"]
# Edition: (file prefix, VersionMinor, VersionFamily)
EDITIONS = {"verdane": ("verdanepp", 12, 15), "cinavo": ("cinavopp", 14, 17)}


def read_definitions():
    defs = {}
    for op in ET.parse(XML).getroot().iter("operator"):
        # The post-processing dock takes only these definitions, and a preset
        # is read against the dock's kernels: an operator of a later version
        # (the pencil, chalk and hatching drawings among them) would be left
        # out of the chain with a "Missing Effect" line when the preset loads.
        shown = op.get("visible") == "1" and int(op.get("version", "0") or 0) <= 2
        controls = [c for c in op if c.tag in ROW_KIND]
        defs[op.get("kernel")] = {"element": op, "shown": shown, "controls": controls}
    return defs


def default_values(control):
    tag = control.tag
    if tag == "slider":
        return [float(control.get("default", "0"))]
    if tag == "position":
        return [float(control.get("x", "0")), float(control.get("y", "0"))]
    if tag == "line":
        return [float(control.get(k, "0")) for k in ("x1", "y1", "x2", "y2")]
    if tag == "spline":
        # What the dock gives a new curve: the identity for gradation
        # curves (category 1), a full mask otherwise.
        identity = control.get("category") == "1"
        values = []
        for p in range(6):
            x = 0.2 * p
            values += [x, x if identity else 1.0]
        return values
    if tag == "color":
        return [0.0, 0.0] + [float(control.get(k, "0")) for k in ("r", "g", "b")]
    if tag == "combo":
        return [0.0, 100.0]
    return []


def spline_values(points):
    if len(points) != 6:
        raise ValueError("a curve has six points")
    values = []
    for x, y in points:
        values += [float(x), float(y)]
    return values


def rows_of(kernel, overrides, defs):
    """The operator's rows in dock order, overrides by control name or index."""
    d = defs[kernel]
    controls = d["controls"]
    values = [default_values(c) for c in controls]
    for key, value in overrides.items():
        if isinstance(key, int):
            index = key
        else:
            matches = [i for i, c in enumerate(controls) if c.get("name") == key]
            if len(matches) != 1:
                raise KeyError("%s: control %r is %s" % (kernel, key, "ambiguous" if matches else "unknown"))
            index = matches[0]
        tag = controls[index].tag
        if tag == "slider":
            values[index] = [float(value)]
        elif tag == "spline":
            values[index] = spline_values(value)
        elif tag == "color":
            values[index] = [0.0, 0.0] + [float(v) for v in value]
        elif tag in ("position", "line", "combo"):
            values[index] = [float(v) for v in value]
        else:
            raise KeyError("%s: control %r cannot be set" % (kernel, key))
    rows = []
    for kind in ROW_ORDER:
        for c, v in zip(controls, values):
            if c.tag == kind:
                rows.append((ROW_KIND[kind], v))
    if not any(kind == ROW_KIND["geometry"] for kind, _ in rows):
        rows.append((ROW_KIND["geometry"], []))
    return rows


def row_name(index):
    return "Parameter_%s" % ("0123456789abcdef"[index])


def quote(text):
    # QSettings writes a value with a comma or outer blanks in quotes.
    if "," in text or text != text.strip() or '"' in text:
        return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')
    return text


def ini_text(preset, edition, stamp, defs):
    prefix, minor, family = EDITIONS[edition]
    lines = ["[General]", "TimeStamp=%d" % stamp, "DisplayName=%s" % quote(preset["name"]),
             "Category=%s" % preset["category"], "SearchTag=%s" % quote(table.tag_text(preset["tags"], "de")),
             "VersionMajor=1", "VersionMinor=%d" % minor, "VersionBuild=3607", "VersionFamily=%d" % family, ""]
    for n, (kernel, overrides) in enumerate(preset["ops"]):
        d = defs.get(kernel)
        if d is None or not d["shown"]:
            raise KeyError("%s: %s is no operator the dock offers" % (preset["key"], kernel))
        e = d["element"]
        group = "Operator_%06d" % n
        lines += ["[%s]" % group, "Kernel=%s" % kernel, "eType=%d" % TYPES[e.get("type")], "bActive=true",
                  "iprecalcSmooth=%s" % e.get("precalcSmooth", "0"),
                  "bReadBWPoint=%s" % ("true" if e.get("readBWpoint") == "1" else "false"),
                  "bCalcBW=%s" % ("true" if e.get("calcBW") == "1" else "false"),
                  "bCalcGradation=%s" % ("true" if e.get("calcGradation") == "1" else "false"), ""]
        for r, (kind, values) in enumerate(rows_of(kernel, overrides, defs)):
            lines += ["[%s/%s]" % (group, row_name(r)), "eType=%d" % kind]
            size = 0
            for i, v in enumerate(values):
                if v != 0.0:
                    if v < 0.0:
                        raise ValueError("%s: %s holds a negative value" % (preset["key"], kernel))
                    size = i + 1
            for i in range(size):
                if values[i] != 0.0:
                    lines.append("pfValues\\%d\\uiValue=%d" % (i + 1, int(values[i] * 1000.0)))
            lines += ["pfValues\\size=%d" % size, ""]
    return "\n".join(lines)


def header_text():
    out = ["#pragma once",
           "// Generated by tools/looks/make_presets.py from tools/looks/presets.py: the",
           "// names and search tags of the system presets in resources/presets, so",
           "// that lupdate gives them entries (the chains translate them in these",
           "// contexts when they show them). Do not edit; run the script.",
           "#include <QtGlobal>", "",
           "[[maybe_unused]] inline const char *const kSystemPresetTexts[] = {"]
    names, tags = [], []
    for edition in ("verdane", "cinavo"):
        for p in table.PRESETS[edition]:
            if p["name"] not in names:
                names.append(p["name"])
            t = table.tag_text(p["tags"], "de")
            if t not in tags:
                tags.append(t)
    out += ['    QT_TRANSLATE_NOOP("PPPreset", "%s"),' % n for n in names]
    out += ['    QT_TRANSLATE_NOOP("PPPresetCategory", "%s"),' % t for t in tags]
    out += ["};", ""]
    return "\n".join(out)


def wanted_files(defs):
    files = {}
    for edition in ("verdane", "cinavo"):
        prefix = EDITIONS[edition][0]
        for n, p in enumerate(table.PRESETS[edition], start=1):
            name = "%s_v2_%02d_%s.ini" % (prefix, n, p["key"])
            files[os.path.join(PRESETS, name)] = ini_text(p, edition, table.TIME_STAMP + n, defs)
    files[HEADER] = header_text()
    return files


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")
            .replace("'", "&apos;"))


def translated_ts(path, lang):
    """The translation file with its contexts "PPPreset" and "PPPresetCategory"
    holding the table's texts, in the layout lupdate writes; names and tags no
    preset carries any more go."""
    entries = {"PPPreset": [], "PPPresetCategory": []}
    for edition in ("verdane", "cinavo"):
        for p in table.PRESETS[edition]:
            pairs = [("PPPreset", p["name"], p[lang]),
                     ("PPPresetCategory", table.tag_text(p["tags"], "de"), table.tag_text(p["tags"], lang))]
            for context, source, translation in pairs:
                if source not in [s for s, _ in entries[context]]:
                    entries[context].append((source, translation))
    text = open(path, encoding="utf-8").read()
    for context, messages in entries.items():
        block = ["<context>", "    <name>%s</name>" % context]
        for source, translation in messages:
            block += ["    <message>", "        <source>%s</source>" % escape(source),
                      "        <translation>%s</translation>" % escape(translation), "    </message>"]
        block.append("</context>")
        marker = "<context>\n    <name>%s</name>\n" % context
        at = text.find(marker)
        if at < 0:
            sys.exit("%s has no context %s (run the update_translations target first)" % (path, context))
        end = text.index("</context>", at) + len("</context>")
        text = text[:at] + "\n".join(block) + text[end:]
    return text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--translations", action="store_true")
    args = parser.parse_args()
    defs = read_definitions()
    files = wanted_files(defs)
    existing = {os.path.join(PRESETS, f) for f in os.listdir(PRESETS) if f.endswith(".ini")}
    stale = sorted(existing - set(files))
    if args.check:
        for lang, path in TS_FILES.items():
            files[path] = translated_ts(path, lang)
        outdated = [p for p, t in files.items() if not os.path.exists(p) or open(p, encoding="utf-8").read() != t]
        if outdated or stale:
            print("out of date: %s" % ", ".join(os.path.relpath(p, ROOT) for p in outdated + stale))
            return 1
        return 0
    for path in stale:
        os.remove(path)
    for path, text in files.items():
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if args.translations:
        for lang, path in TS_FILES.items():
            text = translated_ts(path, lang)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
