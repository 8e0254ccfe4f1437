#!/usr/bin/python3
"""The layer's properties are declared in one place: no C++ source but
platform/Properties.h spells the Qt macro itself; the others go through its
PROPERTY macro, which makes both accessors part of the declaration.

Usage: property_declarations.py SOURCE_ROOT
       property_declarations.py --self-test
"""
import os
import sys
import tempfile

MACRO = "Q_" + "PROPERTY("  # split, so that this file is no offender itself
ALLOWED = os.path.join("platform", "Properties.h")


def offenders(root):
    """(path, line number) of each use of the macro outside ALLOWED, under root,
    build folders aside."""
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith("build") and not d.startswith("."))
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root)
            if relative == ALLOWED:
                continue
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    if MACRO in line:
                        found.append((relative, number))
    return found


def self_test():
    """The check finds a use anywhere but in the allowed header."""
    cases = [
        ("only the allowed header", {ALLOWED: MACRO + ")\n"}, []),
        ("a layer header", {ALLOWED: "", "platform/Buttons.h": "x\n  " + MACRO + "int Left)\n"},
         [("platform/Buttons.h", 2)]),
        ("a test, and a build folder that is skipped",
         {"tests/t.cpp": MACRO + ")\n", "build/moc.cpp": MACRO + ")\n", "a.txt": MACRO + ")\n"},
         [("tests/t.cpp", 1)]),
    ]
    failed = 0
    for what, files, expected in cases:
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                    out.write(text)
            got = [(p.replace(os.sep, "/"), n) for p, n in offenders(root)]
            if got != expected:
                print(f"FAIL {what}: found {got}, expected {expected}")
                failed += 1
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    found = offenders(argv[1])
    for path, number in found:
        print(f"{path}:{number}: declare the property with PROPERTY (platform/Properties.h)")
    if found:
        return 1
    print(f"{ALLOWED} is the one source that declares properties itself")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
