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
With --links the folders' declared library dependencies (the DEPS of their
CMakeLists.txt) are checked against the include edges: an include that the
declared dependencies do not cover is listed.

    python3 tools/house_picture.py            # folders
    python3 tools/house_picture.py --engine   # engine core and families
    python3 tools/house_picture.py --links    # folders against their DEPS

Exit code 0; the numbers are for reading, not for a check.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ["platform", "engine", "imageio", "helper", "gui", "app", "model", "postprocessing", "docks",
           "windows", "mainwindow", "video", "programs"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources(folder):
    base = os.path.join(ROOT, folder)
    for directory, _, files in os.walk(base):
        for name in files:
            if name.endswith((".cpp", ".h")):
                yield os.path.join(directory, name)


def resolve(including, target):
    """The repository file an include names, or None for an outside header."""
    top = os.path.relpath(including, ROOT).split(os.sep)[0]
    candidates = [os.path.dirname(including), os.path.join(ROOT, top), ROOT]
    candidates += [os.path.join(ROOT, f) for f in FOLDERS if f != top]
    for base in candidates:
        path = os.path.normpath(os.path.join(base, target))
        if os.path.isfile(path):
            return path
    return None


def part_of(path, engine_families):
    parts = os.path.relpath(path, ROOT).split(os.sep)
    if engine_families:
        if parts[0] != "engine":
            return None
        return "engine/" + parts[1] if len(parts) > 2 else "engine (core)"
    return parts[0] if parts[0] in FOLDERS else None


def graph(engine_families):
    edges = defaultdict(lambda: defaultdict(int))
    nodes = set()
    for folder in (["engine"] if engine_families else FOLDERS):
        for path in sources(folder):
            source = part_of(path, engine_families)
            if source is None:
                continue
            nodes.add(source)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for target in INCLUDE.findall(text):
                resolved = resolve(path, target)
                if resolved is None:
                    continue
                destination = part_of(resolved, engine_families)
                if destination is None or destination == source:
                    continue
                nodes.add(destination)
                edges[source][destination] += 1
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


def declared_dependencies():
    """Library folder -> folders named in the DEPS of its CMakeLists.txt."""
    declared = {}
    for folder in FOLDERS:
        path = os.path.join(ROOT, folder, "CMakeLists.txt")
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        words = set(re.findall(r"[A-Za-z_]+", text))
        named = set()
        for other in FOLDERS:
            if other != folder and (other in words or any(w.startswith(other + "_") for w in words)):
                named.add(other)
        declared[folder] = named
    return declared


def reach(start, relation):
    seen, todo = set(), [start]
    while todo:
        v = todo.pop()
        for w in relation.get(v, ()):
            if w not in seen:
                seen.add(w)
                todo.append(w)
    return seen


def main():
    parser = argparse.ArgumentParser(description="Include graph of the code base and its circles.")
    parser.add_argument("--engine", action="store_true", help="engine core and operator families")
    parser.add_argument("--links", action="store_true", help="check includes against the declared DEPS")
    args = parser.parse_args()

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
        declared = declared_dependencies()
        print("includes not covered by the declared library dependencies:")
        missing = 0
        for v in sorted(edges):
            allowed = reach(v, declared)
            for w in sorted(edges[v]):
                if w not in allowed and v in declared:
                    missing += 1
                    print("  %s includes %s (%d)" % (v, w, edges[v][w]))
        if not missing:
            print("  none")
    return 0


if __name__ == "__main__":
    sys.exit(main())
