#!/usr/bin/python3
"""include_cycles.py on small folders made for the purpose: what it must
find, and what it must not take for a cycle.

Usage: include_cycles_test.py CHECKER
"""
import os
import subprocess
import sys
import tempfile

# what, {file: text}, exit code, output ("{folder}" stands for the folder)
CASES = [
    ("no cycle; system, foreign, missing and commented includes are no edge",
     {"A.h": '#pragma once\n#include "B.h"\n#include <vector>\n',
      "A.cpp": '#include "A.h"\n#include "other/C.h"\n',
      "B.h": '#pragma once\n// #include "A.h"\n',
      "C.h": "#pragma once\n", "C.cpp": '#include "B.h"\n#include "Missing.h"\n  #  include "A.h"\n'},
     0, "{folder}: 3 modules, 3 includes between them, no cycle\n"),
    ("a module including its own header is no cycle",
     {"A.h": '#pragma once\n#include "A.h"\n', "A.cpp": '#include "A.h"\n', "B.cpp": '#include "A.h"\n'},
     0, "{folder}: 2 modules, 1 include between them, no cycle\n"),
    ("two headers that include each other",
     {"A.h": '#pragma once\n#include "B.h"\n', "B.h": '#pragma once\n#include "A.h"\n'},
     1, "2 modules include one another: A, B\n"
        "  A -> B -> A   (A.h:2, B.h:2)\n"
        "{folder}: 2 of 2 modules lie on include cycles, in 1 group\n"),
    ("three modules in a ring through their .cpp files only",
     {"A.h": "#pragma once\n", "B.h": "#pragma once\n", "C.h": "#pragma once\n",
      "A.cpp": '#include "A.h"\n#include "B.h"\n', "B.cpp": '#include "C.h"\n', "C.cpp": '#include "A.h"\n'},
     1, "3 modules include one another: A, B, C\n"
        "  A -> B -> C -> A   (A.cpp:2, B.cpp:1, C.cpp:1)\n"
        "{folder}: 3 of 3 modules lie on include cycles, in 1 group\n"),
    ("a ring with a shortcut back: each include named in a cycle",
     {"A.h": '#include "B.h"\n', "B.h": '#include "C.h"\n', "B.cpp": '#include "A.h"\n', "C.h": '#include "A.h"\n'},
     1, "3 modules include one another: A, B, C\n"
        "  A -> B -> A   (A.h:1, B.cpp:1)\n"
        "  A -> B -> C -> A   (A.h:1, B.h:1, C.h:1)\n"
        "{folder}: 3 of 3 modules lie on include cycles, in 1 group\n"),
    ("two separate groups, and a module that only leads into one",
     {"A.h": '#include "B.h"\n', "B.h": '#include "A.h"\n', "C.cpp": '#include "D.h"\n',
      "D.h": "#pragma once\n", "D.cpp": '#include "C.h"\n', "C.h": "#pragma once\n", "E.cpp": '#include "A.h"\n'},
     1, "2 modules include one another: A, B\n"
        "  A -> B -> A   (A.h:1, B.h:1)\n"
        "2 modules include one another: C, D\n"
        "  C -> D -> C   (C.cpp:1, D.cpp:1)\n"
        "{folder}: 4 of 5 modules lie on include cycles, in 2 groups\n"),
]


def run_case(checker, files):
    with tempfile.TemporaryDirectory() as folder:
        for name, text in files.items():
            with open(os.path.join(folder, name), "w", encoding="utf-8") as source:
                source.write(text)
        done = subprocess.run([sys.executable, "-B", checker, folder], capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout.replace(folder, "{folder}"), done.stderr


def main(checker):
    failed = 0
    for what, files, code, output in CASES:
        got_code, got_output, errors = run_case(checker, files)
        if (got_code, got_output) == (code, output) and not errors:
            print(f"ok: {what}")
            continue
        failed += 1
        print(f"FAIL: {what}\n  expected exit {code} and:\n{output}  got exit {got_code} and:\n{got_output}{errors}")
    # A folder that cannot be read is an error, not a pass.
    done = subprocess.run([sys.executable, "-B", checker, os.path.join(tempfile.gettempdir(), "no/such/folder")],
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 2:
        failed += 1
        print(f"FAIL: a missing folder gave exit {done.returncode}, not 2")
    print(f"{len(CASES) + 1 - failed} of {len(CASES) + 1} cases pass")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
