#!/usr/bin/env python3
"""Draws the include graph between the top-level folders (the libraries) and,
with --engine, between the engine's operator families, and reports its
circles.

Every `#include "..."` of a .cpp or .h file is resolved the way the build's
include paths resolve it (the including file's folder, its library folder,
the repository root, then the other library folders) and becomes an edge from
the including file's part to the included file's part. Includes of files
outside the repository (Qt, FreeImage, the standard library) are left out.

Output: the parts with the edges that leave them (and the number of includes
behind each), the pairs of parts that include each other, then every group
of parts that reach each other (a strongly connected component: a circle in
the picture) with one circle through it.
With --links every include between two libraries is checked against the
libraries' declarations: each library (verdane_library, add_library or
add_executable in a folder's CMakeLists.txt, with its DEPS, PRIVATE_DEPS and
target_link_libraries, comments left out) may include its own files and
those of the libraries it declares, with what they declare in turn as DEPS
(PUBLIC); the docks' and other sub-libraries are held to their own
declarations. Each include outside them is listed by its file and line.

With --engine every folder of the engine is a part: engine/top holds the
files that assemble the operator table and start the engine, engine/base
the parameters, band runner, progress and descriptors. The engine's parts are stacked in ENGINE_LAYERS, bottom first: settings;
the base; shared; frames, masks and display; the operator families with
stacking and videoframes; composites (operators built from other families'
operators or band tasks); the top. --check lists every include that goes up
a layer or sideways to another part of the same layer (so no operator family
includes another, in either direction), every engine file outside the
declared parts, and every include of one of the repository's headers that
is not spelled by its path from the repository root, then every include
between libraries that their declarations do not allow (as --links), and
exits 1 when there is one. --links exits 1 when an include between
libraries is not covered by their declarations.

    python3 tools/house_picture.py            # folders
    python3 tools/house_picture.py --engine   # engine base, top and families
    python3 tools/house_picture.py --links    # includes against the libraries' declarations
    python3 tools/house_picture.py --check    # the engine's layers, one spelling, the declarations

Exit code 0 except for --check and --links; the other numbers are for
reading.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["platform", "engine", "imageio", "helper", "gui", "app", "model", "postprocessing", "docks",
           "windows", "mainwindow", "video", "programs"]
# Blanks only within the line: \s would let the match start on an earlier
# blank line and give the include an earlier line number.
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([^"]+)"', re.M)

# The engine's layers, bottom first. A file may include files of its own
# part and of the layers below; an include that goes up, or sideways to
# another part of its own layer, breaks the order (--check). Operator
# families never include each other: what two families use lives below them,
# and an operator that runs another family's operators, or fills another
# family's record for its band tasks, is a composite above them.
ENGINE_LAYERS = [
    ("settings", ["engine/settings"]),
    ("base", ["engine/base"]),
    ("shared", ["engine/shared"]),
    ("frames", ["engine/frames", "engine/masks", "engine/display"]),
    ("families", ["engine/tonemapping", "engine/colour", "engine/hdr", "engine/curves", "engine/neighbourhood",
                  "engine/denoise", "engine/geometry", "engine/artistic", "engine/effects", "engine/painter",
                  "engine/colourmodule", "engine/stacking", "engine/videoframes"]),
    ("composites", ["engine/composites"]),
    ("top", ["engine/top"]),
]


def sources(folder):
    base = os.path.join(ROOT, folder)
    for directory, _, files in os.walk(base):
        for name in files:
            if name.endswith((".cpp", ".h")):
                yield os.path.join(directory, name)


# Folders beside the libraries whose headers other parts include: the tests'
# shared headers and the tools' libraries.
SHARED_HEADER_FOLDERS = ["tests/common", "tools/looks", "tools/textures"]


def resolve(including, target):
    """The repository file an include names, or None for an outside header."""
    top = os.path.relpath(including, ROOT).split(os.sep)[0]
    candidates = [os.path.dirname(including), os.path.join(ROOT, top), ROOT]
    candidates += [os.path.join(ROOT, f) for f in FOLDERS if f != top]
    candidates += [os.path.join(ROOT, f) for f in SHARED_HEADER_FOLDERS]
    for base in candidates:
        path = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(path):
            return path
    return None


def includes_of(path):
    """(line, name as written, resolved file) of every quoted include of a
    file that names a file of the repository."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    for match in INCLUDE.finditer(text):
        resolved = resolve(path, match.group(1))
        if resolved is not None:
            yield text.count("\n", 0, match.start()) + 1, match.group(1), resolved


def part_of(path, engine_families):
    parts = os.path.relpath(path, ROOT).split(os.sep)
    if engine_families:
        if parts[0] != "engine":
            return None
        if len(parts) > 2:
            return "engine/" + parts[1]
        return "engine (root)"  # a file beside the folders: in no layer
    return parts[0] if parts[0] in FOLDERS else None


def graph(engine_families, includes=None):
    """Parts and the number of includes between them; with a list in
    `includes`, every include between two parts is added to it as
    (including file, line, included file, its part, the other part)."""
    edges = defaultdict(lambda: defaultdict(int))
    nodes = set()
    for folder in (["engine"] if engine_families else FOLDERS):
        for path in sources(folder):
            source = part_of(path, engine_families)
            if source is None:
                continue
            nodes.add(source)
            for line, _, resolved in includes_of(path):
                destination = part_of(resolved, engine_families)
                if destination is None or destination == source:
                    continue
                nodes.add(destination)
                edges[source][destination] += 1
                if includes is not None:
                    includes.append((path, line, resolved, source, destination))
    return nodes, edges


def components(nodes, edges):
    """Strongly connected components (Tarjan), largest first."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in edges.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            result.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return sorted((g for g in result if len(g) > 1), key=lambda g: (-len(g), g))


def one_circle(group, edges):
    """A shortest circle through the first part of a component."""
    members = set(group)
    start = group[0]
    previous = {start: None}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(edges.get(v, {})):
            if w not in members:
                continue
            if w == start:
                path = [v]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if w not in previous:
                previous[w] = v
                queue.append(w)
    return []


def cmake_text_without_comments(text):
    """A CMakeLists.txt with its line and bracket comments blanked out;
    quoted arguments keep a '#' of their own."""
    out, i, n, quoted = [], 0, len(text), False
    while i < n:
        c = text[i]
        if quoted:
            if c == "\\" and i + 1 < n:
                out.append(text[i:i + 2])
                i += 2
                continue
            quoted = c != '"'
            out.append(c)
        elif c == '"':
            quoted = True
            out.append(c)
        elif c == "#":
            bracket = re.match(r"#\[(=*)\[", text[i:])
            if bracket:
                close = text.find("]" + bracket.group(1) + "]", i)
                stop = n if close < 0 else close + len(bracket.group(1)) + 2
            else:
                stop = text.find("\n", i)
                stop = n if stop < 0 else stop
            out.append("\n" * text.count("\n", i, stop))
            i = stop
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def cmake_commands(text):
    """(command, [arguments]) of a CMakeLists.txt in order, comments left
    out, quotes taken off; loops over written-out items (foreach(v a b c),
    foreach(v IN ITEMS ...)) are unrolled with ${v} put in."""
    text = cmake_text_without_comments(text)
    calls = []
    for match in re.finditer(r"\b([A-Za-z_][A-Za-z0-9_]*)[ \t]*\(", text):
        depth, i = 1, match.end()
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        arguments = re.findall(r'"((?:[^"\\]|\\.)*)"|([^\s()"]+)', text[match.end():i - 1])
        calls.append((match.group(1).lower(), [a or b for a, b in arguments], match.start()))
    # Keep the calls that are not inside another call's arguments.
    result, reach_to = [], -1
    for name, arguments, at in calls:
        if at < reach_to:
            continue
        depth, i = 1, text.index("(", at) + 1
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        reach_to = i
        result.append((name, arguments))
    return unroll(result)


def unroll(calls):
    out, i = [], 0
    while i < len(calls):
        name, arguments = calls[i]
        if name != "foreach":
            out.append((name, arguments))
            i += 1
            continue
        depth, j = 1, i + 1
        while j < len(calls) and depth:
            depth += {"foreach": 1, "endforeach": -1}.get(calls[j][0], 0)
            j += 1
        body = unroll(calls[i + 1:j - 1])
        variable, items = (arguments + [""])[0], arguments[1:]
        if items[:2] == ["IN", "ITEMS"]:
            items = items[2:]
        elif items[:1] == ["IN"]:
            items = []  # a list variable's items are not written here
        for item in items:
            for command, args in body:
                out.append((command, [a.replace("${%s}" % variable, item) for a in args]))
        i = j
    return out


LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}
LIBRARY_KINDS = {"STATIC", "SHARED", "MODULE", "OBJECT", "INTERFACE", "EXCLUDE_FROM_ALL"}


def declared_libraries():
    """Library name -> {"folder", "files" (repository paths it compiles, or
    None for a folder glob), "dirs" (folders its glob takes), "public",
    "private" (names it declares)} from every library folder's
    CMakeLists.txt."""
    libraries = {}
    for folder in FOLDERS:
        path = os.path.join(ROOT, folder, "CMakeLists.txt")
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            commands = cmake_commands(f.read())
        for name, arguments in commands:
            if not arguments:
                continue
            target = arguments[0]
            if name == "verdane_library":
                lists, key = {"DEPS": [], "PRIVATE_DEPS": [], "DIRS": []}, None
                for a in arguments[1:]:
                    if a in lists:
                        key = a
                    elif key:
                        lists[key].append(a)
                libraries[target] = {"folder": folder, "files": None,
                                     "dirs": [folder] + [folder + "/" + d for d in lists["DIRS"]],
                                     "public": list(lists["DEPS"]), "private": list(lists["PRIVATE_DEPS"])}
            elif name in ("add_library", "add_executable"):
                files = {os.path.normpath(os.path.join(folder, a)).replace(os.sep, "/")
                         for a in arguments[1:] if a.endswith((".cpp", ".h"))}
                libraries[target] = {"folder": folder, "files": files, "dirs": [], "public": [], "private": []}
        for name, arguments in commands:
            if name != "target_link_libraries" or not arguments or arguments[0] not in libraries:
                continue
            key = "public"
            for a in arguments[1:]:
                if a in LINK_KEYWORDS:
                    key = "private" if a == "PRIVATE" else "public"
                else:
                    libraries[arguments[0]][key].append(a)
    for library in libraries.values():
        library["public"] = [d for d in library["public"] if d in libraries]
        library["private"] = [d for d in library["private"] if d in libraries]
    return libraries


def library_of_file(libraries):
    """Repository path (with /) -> the library that compiles it."""
    owner = {}
    for name, library in sorted(libraries.items()):
        if library["files"] is not None:
            for path in library["files"]:
                owner.setdefault(path, name)
    for name, library in sorted(libraries.items()):
        for directory in library["dirs"]:
            full = os.path.join(ROOT, directory)
            if os.path.isdir(full):
                for entry in os.listdir(full):
                    if entry.endswith((".cpp", ".h")):
                        owner.setdefault(directory + "/" + entry, name)
    return owner


def reach(start, relation):
    seen, todo = set(), [start]
    while todo:
        v = todo.pop()
        for w in relation.get(v, ()):
            if w not in seen:
                seen.add(w)
                todo.append(w)
    return seen


def layer_offences():
    """The engine includes that break ENGINE_LAYERS, as lines of text."""
    layer = {}
    for index, (_, parts) in enumerate(ENGINE_LAYERS):
        for part in parts:
            layer[part] = index
    includes = []
    nodes, _ = graph(True, includes)
    offences = []
    for part in sorted(nodes):
        if part not in layer:
            offences.append("%s: a part of the engine in no layer (tools/house_picture.py, ENGINE_LAYERS)" % part)
    for path, line, resolved, source, destination in includes:
        if source not in layer or destination not in layer:
            continue
        if layer[destination] > layer[source]:
            how = "goes up from %s (%s) to %s (%s)" % (source, ENGINE_LAYERS[layer[source]][0], destination,
                                                      ENGINE_LAYERS[layer[destination]][0])
        elif layer[destination] == layer[source]:
            how = "goes sideways from %s to %s (both %s)" % (source, destination, ENGINE_LAYERS[layer[source]][0])
        else:
            continue
        offences.append("%s:%d: includes %s: %s" % (os.path.relpath(path, ROOT), line,
                                                    os.path.relpath(resolved, ROOT), how))
    return offences


def spelling_offences():
    """Includes of the repository's own headers, in any C++ file of the
    repository, that are not spelled by the header's path from the
    repository root ("engine/<path>", "model/export/CResultSaver.h",
    "tests/common/TestHome.h"): the one form every file can use, whatever
    its folder. Other spellings still resolve through the including file's
    folder or a library's folder, so the build alone does not catch them."""
    offences = []
    for folder in sorted(set(FOLDERS) | {"tests", "bench", "tools"}):
        for path in sources(folder):
            for line, name, resolved in includes_of(path):
                spelled = os.path.relpath(resolved, ROOT).replace(os.sep, "/")
                if name != spelled:
                    offences.append("%s:%d: includes \"%s\": spell it \"%s\"" % (
                        os.path.relpath(path, ROOT), line, name, spelled))
    return offences


def allowed_libraries(name, libraries):
    """What a library may include: itself, what it declares, and what those
    declare as public dependencies, followed through."""
    public = {n: lib["public"] for n, lib in libraries.items()}
    allowed = {name}
    for direct in libraries[name]["public"] + libraries[name]["private"]:
        allowed.add(direct)
        allowed |= reach(direct, public)
    return allowed


def link_offences():
    """Includes between libraries that their declarations do not allow, as
    lines naming the include's file and line."""
    libraries = declared_libraries()
    owner = library_of_file(libraries)
    allowed = {}
    offences = []
    for folder in FOLDERS:
        for path in sorted(sources(folder)):
            source = owner.get(os.path.relpath(path, ROOT).replace(os.sep, "/"))
            if source is None:
                continue
            for line, _, resolved in includes_of(path):
                destination = owner.get(os.path.relpath(resolved, ROOT).replace(os.sep, "/"))
                if destination is None or destination == source:
                    continue
                if source not in allowed:
                    allowed[source] = allowed_libraries(source, libraries)
                if destination not in allowed[source]:
                    offences.append("%s:%d: includes %s of library %s, which %s (%s/CMakeLists.txt) does not "
                                    "declare" % (os.path.relpath(path, ROOT), line, os.path.relpath(resolved, ROOT),
                                                 destination, source, libraries[source]["folder"]))
    return offences


def main():
    parser = argparse.ArgumentParser(description="Include graph of the code base and its circles.")
    parser.add_argument("--engine", action="store_true", help="engine core and operator families")
    parser.add_argument("--links", action="store_true", help="check includes against the declared DEPS")
    parser.add_argument("--check", action="store_true",
                        help="fail on every include that breaks the engine's layers, the one spelling or the "
                        "libraries' declarations")
    args = parser.parse_args()

    if args.check:
        offences = layer_offences() + spelling_offences() + link_offences()
        for offence in offences:
            print(offence)
        print("engine layers (bottom first): %s" % "; ".join(
            "%s: %s" % (name, ", ".join(parts)) for name, parts in ENGINE_LAYERS))
        print("%d include(s) against the layers, the one spelling or the libraries' declarations" % len(offences))
        return 1 if offences else 0

    nodes, edges = graph(args.engine)
    print("parts: %d, edges: %d" % (len(nodes), sum(len(v) for v in edges.values())))
    for v in sorted(nodes):
        out = edges.get(v, {})
        print("  %s -> %s" % (v, ", ".join("%s (%d)" % (w, out[w]) for w in sorted(out)) or "-"))
    pairs = sorted((v, w) for v in edges for w in edges[v] if v < w and v in edges.get(w, {}))
    print("two-way pairs: %d" % len(pairs))
    for v, w in pairs:
        print("  %s <-> %s (%d, %d)" % (v, w, edges[v][w], edges[w][v]))
    groups = components(nodes, edges)
    print("circles: %d group(s) of parts that reach each other" % len(groups))
    for g in groups:
        print("  {%s}" % ", ".join(g))
        circle = one_circle(g, edges)
        if circle:
            print("    e.g. " + " -> ".join("%s" % c for c in circle))
    if args.links and not args.engine:
        offences = link_offences()
        print("includes not covered by the libraries' declarations:")
        for offence in offences:
            print("  " + offence)
        if not offences:
            print("  none")
        return 1 if offences else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
