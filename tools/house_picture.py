#!/usr/bin/env python3
"""Draws the include graph between the top-level folders (the libraries) and,
with --engine, between the engine's operator families, and reports its
circles.

Every `#include "..."` and `#include <...>` of a .cpp or .h file is
resolved the way the build's include paths resolve it (the including file's
folder for the quoted form, its library folder, the repository root, then
the other library folders) and becomes an edge from the including file's part
to the included file's part. Includes of files outside the repository (Qt,
FreeImage, the standard library) are left out.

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
between libraries that their declarations do not allow (as --links; the
targets of tests/, bench/ and tools/ are held to theirs as the libraries
are), every fast form chosen by the processor outside the one gate
(engine/shared/MP_fastpaths.h: MP_useAvx2, MP_TARGET_AVX2) and every
benchmark script row pinned to a core of its own instead of peer_cores, and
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
import fnmatch
import functools
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["platform", "engine", "imageio", "helper", "gui", "app", "model", "postprocessing", "docks",
           "windows", "mainwindow", "video", "programs"]
# Blanks only within the line: \s would let the match start on an earlier
# blank line and give the include an earlier line number. Both spellings:
# the build finds "<engine/...>" through the repository root as well as it
# finds the quoted form, so an angle-bracket include of one of the
# repository's files is an include like any other.
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+(?:"([^"]+)"|<([^>]+)>)', re.M)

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
# The folders of the targets beside the libraries: the tests, benchmarks and
# tools, held to the libraries they declare as the libraries are.
OTHER_FOLDERS = ["tests", "bench", "tools"]


def resolve(including, target, quoted=True):
    """The repository file an include names, or None for an outside header.
    An angle-bracket include is not looked for beside the including file."""
    top = os.path.relpath(including, ROOT).split(os.sep)[0]
    return resolve_from(os.path.dirname(including) if quoted else None, top, target)


@functools.lru_cache(maxsize=None)
def resolve_from(directory, top, target):
    candidates = ([directory] if directory else []) + [os.path.join(ROOT, top), ROOT]
    candidates += [os.path.join(ROOT, f) for f in FOLDERS if f != top]
    candidates += [os.path.join(ROOT, f) for f in SHARED_HEADER_FOLDERS]
    for base in candidates:
        path = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(path):
            return path
    return None


def includes_of(path, spelled=False):
    """(line, name as written, resolved file) of every include of a file
    that names a file of the repository, quoted or in angle brackets; with
    `spelled`, the name as written keeps its quotes or brackets."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    for match in INCLUDE.finditer(text):
        quoted = match.group(1) is not None
        name = match.group(1) if quoted else match.group(2)
        resolved = resolve(path, name, quoted)
        if resolved is not None:
            written = ('"%s"' if quoted else "<%s>") % name if spelled else name
            yield text.count("\n", 0, match.start()) + 1, written, resolved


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


def cmake_commands(text, folder=""):
    """(command, [arguments]) of the CMakeLists.txt of `folder` (from the
    repository root) in order, comments left out, quotes taken off, the
    variables the file sets put in (see expand)."""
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
    base = os.path.join(ROOT, folder)
    return expand(result, {"CMAKE_CURRENT_SOURCE_DIR": [base], "CMAKE_SOURCE_DIR": [ROOT]})


def substitute(arguments, env):
    """${NAME} of the variables in env put in; an argument that is a list
    variable alone becomes its items."""
    out = []
    for a in arguments:
        whole = re.fullmatch(r"\$\{(\w+)\}", a)
        if whole and whole.group(1) in env:
            out.extend(env[whole.group(1)])
        else:
            out.append(re.sub(r"\$\{(\w+)\}", lambda m: ";".join(env[m.group(1)]) if m.group(1) in env
                              else m.group(0), a))
    return out


def cmake_glob(patterns, recurse):
    files = []
    for pattern in patterns:
        directory, mask = os.path.split(pattern)
        if not os.path.isdir(directory):
            continue
        walk = os.walk(directory) if recurse else [(directory, [], os.listdir(directory))]
        for where, _, names in walk:
            files += [os.path.join(where, n) for n in sorted(names) if fnmatch.fnmatch(n, mask)]
    return sorted(files)


def expand(calls, env):
    """The calls with the variables of set(), file(GLOB ...) and
    get_filename_component(... NAME_WE) put in, in the order the file runs
    them; loops (foreach over written-out items, IN ITEMS or IN LISTS of a
    known variable) unrolled. Conditions are not weighed: what an if()
    branch declares counts."""
    out, i = [], 0
    while i < len(calls):
        name, arguments = calls[i]
        if name == "foreach":
            depth, j = 1, i + 1
            while j < len(calls) and depth:
                depth += {"foreach": 1, "endforeach": -1}.get(calls[j][0], 0)
                j += 1
            arguments = substitute(arguments, env)
            variable, items = (arguments + [""])[0], arguments[1:]
            if items[:2] == ["IN", "ITEMS"]:
                items = items[2:]
            elif items[:2] == ["IN", "LISTS"]:
                lists, items = items[2:], []
                for v in lists:
                    if v == "ITEMS":
                        break
                    items += env.get(v, [])
            elif items[:1] == ["IN"]:
                items = []
            for item in items:
                env[variable] = [item]
                out += expand(calls[i + 1:j - 1], env)
            env.pop(variable, None)
            i = j
            continue
        arguments = substitute(arguments, env)
        if name == "set" and arguments:
            env[arguments[0]] = arguments[1:]
        elif name == "file" and len(arguments) > 1 and arguments[0] in ("GLOB", "GLOB_RECURSE"):
            patterns = [a for a in arguments[2:] if a not in ("CONFIGURE_DEPENDS", "LIST_DIRECTORIES")]
            env[arguments[1]] = cmake_glob(patterns, arguments[0] == "GLOB_RECURSE")
        elif name == "get_filename_component" and len(arguments) > 2 and arguments[2] == "NAME_WE":
            env[arguments[0]] = [os.path.basename(arguments[1]).split(".")[0]]
        out.append((name, arguments))
        i += 1
    return out


LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}
LIBRARY_KINDS = {"STATIC", "SHARED", "MODULE", "OBJECT", "INTERFACE", "EXCLUDE_FROM_ALL"}


def cmake_folders():
    """The folders (from the repository root) whose CMakeLists.txt declare
    targets: the libraries', then every one under the tests, benchmarks and
    tools."""
    folders = [f for f in FOLDERS if os.path.isfile(os.path.join(ROOT, f, "CMakeLists.txt"))]
    for top in OTHER_FOLDERS:
        for directory, subdirectories, files in os.walk(os.path.join(ROOT, top)):
            subdirectories.sort()
            if "CMakeLists.txt" in files:
                folders.append(os.path.relpath(directory, ROOT).replace(os.sep, "/"))
    return folders


def repository_path(folder, argument):
    """A source argument of a CMakeLists.txt of `folder` as a path from the
    repository root, with /."""
    return os.path.relpath(os.path.normpath(os.path.join(ROOT, folder, argument)), ROOT).replace(os.sep, "/")


def declared_libraries():
    """Library name -> {"folder", "files" (repository paths it compiles, or
    None for a folder glob), "dirs" (folders its glob takes), "public",
    "private" (names it declares), "rank" (0 for the libraries' folders, 1
    for the tests', benchmarks' and tools' targets)} from every library
    folder's CMakeLists.txt and those of the tests, benchmarks and tools.
    A test target (verdane_test) compiles every file of its folder and the
    ones below it and declares its DEPS and the tests' main library."""
    libraries = {}
    for folder in cmake_folders():
        rank = 0 if folder in FOLDERS else 1
        with open(os.path.join(ROOT, folder, "CMakeLists.txt"), encoding="utf-8") as f:
            commands = cmake_commands(f.read(), folder)
        for name, arguments in commands:
            if not arguments:
                continue
            target = arguments[0]
            if name in ("verdane_library", "verdane_test"):
                lists, key = {"DEPS": [], "PRIVATE_DEPS": [], "DIRS": [], "LONG": [], "FILTER": [],
                              "COST": []}, None
                for a in arguments[1:]:
                    if a in lists:
                        key = a
                    elif a == "GUI":
                        key = None
                    elif key:
                        lists[key].append(a)
                if name == "verdane_library":
                    libraries[target] = {"folder": folder, "files": None, "rank": rank,
                                         "dirs": [folder] + [folder + "/" + d for d in lists["DIRS"]],
                                         "public": list(lists["DEPS"]), "private": list(lists["PRIVATE_DEPS"])}
                else:
                    files = {repository_path(folder, p) for p in
                             cmake_glob([os.path.join(ROOT, folder, "*.cpp"), os.path.join(ROOT, folder, "*.h")],
                                        True)}
                    main = "test_common_gui" if "GUI" in arguments[1:] else "test_common"
                    libraries[target] = {"folder": folder, "files": files, "dirs": [], "rank": rank, "public": [],
                                         "private": list(lists["DEPS"]) + [main]}
            elif name in ("add_library", "add_executable"):
                files = {repository_path(folder, a) for a in arguments[1:] if a.endswith((".cpp", ".h"))}
                libraries[target] = {"folder": folder, "files": files, "dirs": [], "rank": rank, "public": [],
                                     "private": []}
            elif name == "target_sources" and target in libraries and libraries[target]["files"] is not None:
                libraries[target]["files"] |= {repository_path(folder, a) for a in arguments[1:]
                                               if a.endswith((".cpp", ".h"))}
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
    """Repository path (with /) -> the libraries that compile it (named in
    their lists or taken by their folder globs): a file the libraries'
    folders compile belongs to those libraries, even where a test or tool
    compiles it too."""
    owners = {}
    for rank in (0, 1):
        found = defaultdict(set)
        for name, library in libraries.items():
            if library["rank"] != rank:
                continue
            for path in library["files"] or ():
                found[path].add(name)
            for directory in library["dirs"]:
                full = os.path.join(ROOT, directory)
                if os.path.isdir(full):
                    for entry in os.listdir(full):
                        if entry.endswith((".cpp", ".h")):
                            found[directory + "/" + entry].add(name)
        for path, names in found.items():
            owners.setdefault(path, sorted(names))
    return owners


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
    for folder in sorted(set(FOLDERS) | set(OTHER_FOLDERS)):
        for path in sources(folder):
            for line, name, resolved in includes_of(path, spelled=True):
                spelled = '"%s"' % os.path.relpath(resolved, ROOT).replace(os.sep, "/")
                if name != spelled:
                    offences.append("%s:%d: includes %s: spell it %s" % (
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


def compiles_itself(library, path):
    """Whether a target names the file, or the source file of the header,
    in its own sources (a test that compiles one reader of a GUI library
    into itself includes that reader's header)."""
    files = library["files"] or ()
    stem, extension = os.path.splitext(path)
    return path in files or (extension == ".h" and stem + ".cpp" in files)


def link_offences():
    """Includes between libraries that their declarations do not allow, as
    lines naming the include's file and line. The tests', benchmarks' and
    tools' targets are held to their declarations as the libraries are; a
    header of the tests (their support headers, shared between the test
    targets as those of tests/common are) is no library of its own."""
    libraries = declared_libraries()
    owners = library_of_file(libraries)
    allowed = {}
    offences = []
    for folder in FOLDERS + OTHER_FOLDERS:
        for path in sorted(sources(folder)):
            for source in owners.get(os.path.relpath(path, ROOT).replace(os.sep, "/"), ()):
                for line, _, resolved in includes_of(path):
                    included = os.path.relpath(resolved, ROOT).replace(os.sep, "/")
                    destinations = owners.get(included)
                    if not destinations or source in destinations:
                        continue
                    if included.startswith("tests/") and included.endswith(".h") and \
                            all(libraries[d]["rank"] == 1 for d in destinations):
                        continue
                    if compiles_itself(libraries[source], included):
                        continue
                    if source not in allowed:
                        allowed[source] = allowed_libraries(source, libraries)
                    if not allowed[source] & set(destinations):
                        offences.append("%s:%d: includes %s of library %s, which %s (%s/CMakeLists.txt) does not "
                                        "declare" % (os.path.relpath(path, ROOT), line, included,
                                                     " or ".join(destinations), source, libraries[source]["folder"]))
    return offences


# The one place a fast form is chosen by the processor: MP_useAvx2() and
# MP_TARGET_AVX2 (and its region form) come from there, so that the switch
# of the fast forms (MP_setFastPaths) reaches every fast form and the table
# that runs each operator with every set of forms holds its bits.
FAST_FORM_GATE = "engine/shared/MP_fastpaths.h"
# Run-time gates made by hand, with what to write instead. Compile-time
# forms (`#if defined(__SSE2__)`, `MP_HAVE_AVX2_TARGET`) are no gate: the
# build's flags decide them, the same on every processor.
SIMD_GATES = [
    (re.compile(r"__builtin_cpu_(?:supports|is|init)\b"), "asks the processor itself: choose the form by MP_useAvx2()"),
    (re.compile(r"\b__get_cpuid\w*|\b__cpuid\w*|[<\"]cpuid\.h[>\"]"),
     "asks the processor itself: choose the form by MP_useAvx2()"),
    (re.compile(r"\bMP_cpuHasAvx2\s*\("), "asks the processor alone, past the switch of the fast forms: "
     "choose the form by MP_useAvx2()"),
    (re.compile(r"\btarget\s*\(\s*\"[^\"]*\"\s*\)"), "a target of its own: mark the body MP_TARGET_AVX2"),
    (re.compile(r"\btarget_clones\b"), "a body chosen while the program loads: mark it MP_TARGET_AVX2 and choose "
     "it by MP_useAvx2()"),
    (re.compile(r"^[ \t]*#[ \t]*pragma[ \t]+GCC[ \t]+(?:target|push_options)\b|_Pragma\s*\(\s*\"GCC target",
                re.M), "a target region of its own: open it with MP_BEGIN_TARGET_AVX2"),
]
# A test that skips when the processor has no AVX2 asks it on its own: a
# line `if (!MP_cpuHasAvx2())` whose next line skips the test.
SKIP_GUARD = re.compile(r"if\s*\(\s*!\s*MP_cpuHasAvx2\s*\(\s*\)\s*\)\s*\n\s*GTEST_SKIP\b")


def code_files(folder):
    base = os.path.join(ROOT, folder)
    for directory, _, files in os.walk(base):
        for name in sorted(files):
            if name.endswith((".cpp", ".h", ".inc")):
                yield os.path.join(directory, name)


CPP_TOKENS = re.compile(r"//[^\n]*|/\*.*?(?:\*/|\Z)|\"(?:\\.|[^\"\\\n])*\"|'(?:\\.|[^'\\\n])+'", re.S)


def without_comments(text):
    """C++ text with its comments blanked (line breaks kept): a comment that
    names a gate is no gate. String and character literals stay as they are
    (a "//" in one starts no comment)."""
    def blank(match):
        token = match.group(0)
        return re.sub(r"[^\n]", " ", token) if token[0] == "/" else token
    return CPP_TOKENS.sub(blank, text)


def gate_offences():
    """Run-time choices of a fast form by the processor outside
    FAST_FORM_GATE, in every C++ file of the repository, as lines naming the
    file and line."""
    offences = []
    for folder in sorted(set(FOLDERS) | set(OTHER_FOLDERS)):
        for path in code_files(folder):
            name = os.path.relpath(path, ROOT).replace(os.sep, "/")
            if name == FAST_FORM_GATE:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = without_comments(f.read())
            guards = {m.start() for m in SKIP_GUARD.finditer(text)} if name.startswith("tests/") else set()
            for pattern, why in SIMD_GATES:
                for match in pattern.finditer(text):
                    if any(g <= match.start() < g + 40 for g in guards):
                        continue
                    offences.append("%s:%d: %s %s" % (name, text.count("\n", 0, match.start()) + 1,
                                                        match.group(0).strip(), why))
    return sorted(offences)


# The benchmark scripts' cores: peer_cores (bench/peers.sh) reads CORES, so
# that every row runs on the cores it was given; a core or a count of the
# script's own escapes them.
BENCH_PINS = [
    (re.compile(r"\btaskset\s+-c\s+\d"), "pins to a core of its own: take one_core or pin from peer_cores"),
]


def bench_script_offences():
    offences = []
    folder = os.path.join(ROOT, "bench")
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else ():
        if not name.endswith(".sh") or name == "peers.sh":
            continue
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
            lines = f.read().split("\n")
        for number, line in enumerate(lines, 1):
            code = line.split("#", 1)[0] if not line.lstrip().startswith("#!") else ""
            for pattern, why in BENCH_PINS:
                if pattern.search(code):
                    offences.append("bench/%s:%d: %s" % (name, number, why))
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
        includes = layer_offences() + spelling_offences() + link_offences()
        others = gate_offences() + bench_script_offences()
        for offence in includes + others:
            print(offence)
        print("engine layers (bottom first): %s" % "; ".join(
            "%s: %s" % (name, ", ".join(parts)) for name, parts in ENGINE_LAYERS))
        print("%d include(s) against the layers, the one spelling or the libraries' declarations" % len(includes))
        print("%d fast form(s) chosen outside %s or benchmark row(s) off their cores" % (len(others), FAST_FORM_GATE))
        return 1 if includes or others else 0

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
