#!/usr/bin/python3
"""No include cycle among the modules of one folder.

A module is the pair X.h / X.cpp: one node a base name. X -> Y when X.h or
X.cpp has #include "Y.h" and Y.h is in the same folder. A module including
its own header (X.cpp including X.h) is no cycle and is left out.

Each group of modules that reach one another (a strongly connected
component) is reported with, for each include inside it, the shortest cycle
through that include and where each of its includes is written: every
include that takes part in a cycle is named.

Usage: include_cycles.py FOLDER
Exit 0 with the number of modules and includes when there is no cycle,
1 with the cycles otherwise, 2 when FOLDER cannot be read.
"""
import os
import re
import sys
from collections import deque

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".cpp")


def read_graph(folder):
    """(modules, edges): edges maps (X, Y) to the first 'file:line' that makes it."""
    names = sorted(name for name in os.listdir(folder)
                   if name.endswith(SOURCES) and os.path.isfile(os.path.join(folder, name)))
    modules = sorted({os.path.splitext(name)[0] for name in names})
    headers = {name for name in names if name.endswith(".h")}
    edges = {}
    for name in names:
        module = os.path.splitext(name)[0]
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                found = INCLUDE.match(line)
                # "Y.h" only: a path with a folder names a header elsewhere.
                if not found or found[1] not in headers:
                    continue
                target = os.path.splitext(found[1])[0]
                if target != module:
                    edges.setdefault((module, target), f"{name}:{number}")
    return modules, edges


def components(modules, successors):
    """Tarjan's strongly connected components, iteratively, each sorted."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for root in modules:
        if root in index:
            continue
        work = [(root, iter(successors[root]))]
        index[root] = low[root] = len(index)
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(successors[child])))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                found.append(sorted(component))
    return found


def shortest_path(start, goal, successors, allowed):
    """The shortest path start .. goal within allowed, as a list of modules."""
    previous = {start: None}
    queue = deque([start])
    while queue:
        node = queue.popleft()
        if node == goal:
            path = []
            while node is not None:
                path.append(node)
                node = previous[node]
            return path[::-1]
        for child in successors[node]:
            if child in allowed and child not in previous:
                previous[child] = node
                queue.append(child)
    return None


def cycles_of(component, successors):
    """One shortest cycle through each include inside the component, each
    turned to start at its first module by name, shortest first."""
    members = set(component)
    cycles = set()
    for source in component:
        for target in successors[source]:
            if target in members:
                back = shortest_path(target, source, successors, members)
                cycle = [source] + back[:-1]
                first = cycle.index(min(cycle))
                cycles.add(tuple(cycle[first:] + cycle[:first]))
    return sorted(cycles, key=lambda cycle: (len(cycle), cycle))


def main(arguments):
    if len(arguments) != 1:
        print("usage: include_cycles.py FOLDER", file=sys.stderr)
        return 2
    folder = arguments[0]
    try:
        modules, edges = read_graph(folder)
    except OSError as error:
        print(f"include_cycles.py: {error}", file=sys.stderr)
        return 2
    successors = {module: [] for module in modules}
    for source, target in sorted(edges):
        successors[source].append(target)

    tangled = [component for component in components(modules, successors) if len(component) > 1]
    if not tangled:
        print(f"{folder}: {len(modules)} modules, {len(edges)} include{'s' if len(edges) != 1 else ''} "
              "between them, no cycle")
        return 0
    for component in sorted(tangled):
        print(f"{len(component)} modules include one another: {', '.join(component)}")
        for cycle in cycles_of(component, successors):
            hops = zip(cycle, cycle[1:] + cycle[:1])
            print(f"  {' -> '.join(cycle + (cycle[0],))}   ({', '.join(edges[hop] for hop in hops)})")
    print(f"{folder}: {sum(len(component) for component in tangled)} of {len(modules)} modules lie on "
          f"include cycles, in {len(tangled)} group{'s' if len(tangled) > 1 else ''}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
