#!/usr/bin/python3
"""make_cross_references.py on a small tree made for the purpose, laid out as
the program's (platform/, U* windows, tests/, a build folder inside), with
French text before the names, two anonymous functions of the same name in
files of the same name, a template and a macro.

Usage: make_cross_references_test.py SCRIPT
"""
import json
import os
import subprocess
import sys
import tempfile

TREE = {
    "platform/Figures.h": """#pragma once
// Des figures géométriques.
#include <string>

namespace Geometrie {

class TFigure {
public:
    explicit TFigure(int sides);
    int Sides() const;
    std::string Name() const;

private:
    int sides_;
};

template <class Shape>
int CountSides(const Shape& shape)
{
    return shape.Sides();
}

}  // namespace Geometrie
""",
    "platform/Figures.cpp": """#include "Figures.h"

namespace Geometrie {

TFigure::TFigure(int sides) : sides_(sides) {}

int TFigure::Sides() const
{
    return sides_;
}

std::string TFigure::Name() const
{
    return sides_ == 3 ? "triangle" : "polygone";
}

}  // namespace Geometrie
""",
    "UFenetre/Fenetre.cpp": """// La fenêtre « Côtés ».
#include "platform/Figures.h"

#define POSITIVE(e) ((e) > 0)

namespace {

int Twice(int value)
{
    return 2 * value;
}

}  // namespace

int Describe(const Geometrie::TFigure& figure)
{
    struct Row {
        int count;
    };
    const Row row{Twice(1)};
    const std::string title = "Côtés à compter : " + figure.Name();
    /* déjà vu */ const bool some = POSITIVE(figure.Sides());
    return Twice(Geometrie::CountSides(figure)) + some + row.count + static_cast<int>(title.size());
}
""",
    "UAutre/Fenetre.cpp": """namespace {

int Twice(int value)
{
    return value + value;
}

}  // namespace

int Other()
{
    return Twice(1);
}
""",
    "tests/Unused.cpp": """#include "platform/Figures.h"

int Unused()
{
    return Geometrie::TFigure(4).Sides();
}
""",
    "build/generated.cpp": """#include "platform/Figures.h"

int Generated()
{
    return Geometrie::TFigure(5).Sides();
}
""",
}

# Where a name is written (file, a piece of its line, the name), and what it
# must link to: ("D", kind, qualified name, file of the definition) or ("X", origin, name).
REFERENCES = [
    ("UFenetre/Fenetre.cpp", 'title = "Côtés', "Name", ("D", "method", "Geometrie::TFigure::Name", "platform/Figures.cpp")),
    ("UFenetre/Fenetre.cpp", 'title = "Côtés', "string", ("X", "std", "std::string")),
    ("UFenetre/Fenetre.cpp", "déjà vu", "Sides", ("D", "method", "Geometrie::TFigure::Sides", "platform/Figures.cpp")),
    ("UFenetre/Fenetre.cpp", "return Twice(", "Twice", ("D", "function", "Twice", "UFenetre/Fenetre.cpp")),
    ("UFenetre/Fenetre.cpp", "return Twice(", "Geometrie", ("D", "namespace", "Geometrie", "platform/Figures.h")),
    ("UFenetre/Fenetre.cpp", "return Twice(", "CountSides", ("D", "function", "Geometrie::CountSides", "platform/Figures.h")),
    ("UFenetre/Fenetre.cpp", "int Describe(", "TFigure", ("D", "class", "Geometrie::TFigure", "platform/Figures.h")),
    ("UFenetre/Fenetre.cpp", "const Row row", "Row", ("D", "struct", "Describe::Row", "UFenetre/Fenetre.cpp")),
    ("UFenetre/Fenetre.cpp", "return Twice(", "count", ("D", "field", "Describe::Row::count", "UFenetre/Fenetre.cpp")),
    ("UAutre/Fenetre.cpp", "return Twice(", "Twice", ("D", "function", "Twice", "UAutre/Fenetre.cpp")),
    ("platform/Figures.cpp", "TFigure::TFigure", "sides_", ("D", "field", "Geometrie::TFigure::sides_", "platform/Figures.h")),
]

# A symbol's place: kind, qualified name, file, then pieces of the lines of
# its name, of its first line and of the declaration elsewhere (None: "-").
SYMBOLS = [
    ("method", "Geometrie::TFigure::Sides", "platform/Figures.cpp", "TFigure::Sides", "TFigure::Sides", "int Sides()"),
    ("constructor", "Geometrie::TFigure::TFigure", "platform/Figures.cpp", "TFigure::TFigure", "TFigure::TFigure",
     "explicit TFigure"),
    ("function", "Geometrie::CountSides", "platform/Figures.h", "int CountSides", "template <class Shape>", None),
    ("class", "Geometrie::TFigure", "platform/Figures.h", "class TFigure", "class TFigure", None),
]

# Names the index must not link: parameters, locals, what tests/ and the build folder hold.
NOT_LINKED = [
    ("UFenetre/Fenetre.cpp", 'title = "Côtés', "figure"),
    ("UFenetre/Fenetre.cpp", "2 * value", "value"),
    ("UFenetre/Fenetre.cpp", "+ some +", "some"),
    ("UFenetre/Fenetre.cpp", "+ row.count", "row"),
]


def make_tree(folder, extra=None):
    """Writes the tree with its build folder inside, and the compile commands."""
    build = os.path.join(folder, "build")
    files = dict(TREE, **(extra or {}))
    for name, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(folder, name)), exist_ok=True)
        with open(os.path.join(folder, name), "w", encoding="utf-8") as source:
            source.write(text)
    commands = [{"directory": build, "file": os.path.join(folder, name),
                 "command": f"/usr/bin/c++ -I{folder} -Wall -Werror -std=gnu++20 -o {name}.o -c {folder}/{name}"}
                for name in files if name.endswith(".cpp")]
    with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as output:
        json.dump(commands, output)
    return build


def run(script, folder, extra=None):
    build = make_tree(folder, extra)
    index = os.path.join(build, "cross-references.txt")
    done = subprocess.run([sys.executable, "-B", script, "-j", "2", folder,
                           os.path.join(build, "compile_commands.json"), index],
                          capture_output=True, text=True, timeout=300)
    text = None
    if os.path.exists(index):
        with open(index, "rb") as output:
            text = output.read()
    return done, text


def line_of(file, piece):
    """(1-based number, text) of the line of file that holds piece."""
    found = [(number, line) for number, line in enumerate(TREE[file].split("\n"), 1) if piece in line]
    assert len(found) == 1, f"{piece!r} is in {len(found)} lines of {file}"
    return found[0]


def check(text):
    """The failures of the index against the cases above."""
    records = [line.split("\t") for line in text.decode("utf-8").splitlines()]
    symbols = {r[1]: r for r in records if r[0] in "DX"}
    references = {(r[1], int(r[2]), int(r[3])): r for r in records if r[0] == "R"}
    unlinked = {(r[1], int(r[2]), int(r[3])): r for r in records if r[0] == "U"}
    failures = []
    for file, piece, name, expected in REFERENCES:
        number, line = line_of(file, piece)
        where = f"{name} at {file}:{number}"
        found = references.get((file, number, line.index(name)))
        if not found or int(found[4]) != len(name):
            failures.append(f"{where}: no reference of length {len(name)} at column {line.index(name)}")
            continue
        symbol = symbols.get(found[5])
        got = symbol and ((symbol[0], symbol[2], symbol[3], symbol[4]) if symbol[0] == "D" else tuple(symbol[0:1] + symbol[2:]))
        if got != expected:
            failures.append(f"{where}: links to {got}, not {expected}")
    for kind, name, file, name_piece, first_piece, declared_piece in SYMBOLS:
        found = [r for r in records if r[0] == "D" and r[3] == name and r[2] == kind]
        declared = ("platform/Figures.h", str(line_of("platform/Figures.h", declared_piece)[0])) \
            if declared_piece else ("-", "-")
        expected = [file, str(line_of(file, name_piece)[0]), str(line_of(file, first_piece)[0]), *declared]
        if len(found) != 1 or [found[0][4], found[0][5], found[0][6], found[0][8], found[0][9]] != expected:
            failures.append(f"{kind} {name}: {found}, not one at {expected}")
    number, line = line_of("platform/Figures.h", "shape.Sides()")
    if unlinked.get(("platform/Figures.h", number, line.index("Sides")), [])[5:] != ["dependent", "Sides"]:
        failures.append("the call that depends on the template's argument is not listed as unlinked")
    for file, piece, name in NOT_LINKED:
        number, line = line_of(file, piece)
        if (file, number, line.index(name)) in references:
            failures.append(f"{name} at {file}:{number} is linked")
    strays = [r for r in records if any(field.startswith(("tests/", "build/")) for field in r)]
    if strays:
        failures.append(f"tests/ and build/ are indexed: {strays}")
    return failures


def main(script):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        texts = []
        for folder in ("one/sources", "another-clone"):
            folder = os.path.join(scratch, folder)
            done, text = run(script, folder)
            if done.returncode != 0 or text is None:
                print(f"FAIL: exit {done.returncode}\n{done.stdout}{done.stderr}")
                return 1
            if folder.encode() in text or scratch.encode() in text:
                failures.append(f"the index names the folder it was made in: {folder}")
            texts.append(text)
        print(done.stdout, end="")
        if texts[0] != texts[1]:
            failures.append("two folders of the same sources give two indexes")
        if texts[0].splitlines() != sorted(texts[0].splitlines()):
            failures.append("the lines are not in byte order")
        failures += check(texts[0])

        # A file the compiler rejects fails the step and says why, rather
        # than leaving its names out.
        broken = os.path.join(scratch, "broken")
        done, text = run(script, broken, {"UFenetre/Broken.cpp": "int Broken()\n{\n    return undeclared;\n}\n"})
        if done.returncode == 0 or text is not None or "undeclared" not in done.stderr:
            failures.append(f"a file that does not compile gave exit {done.returncode} and:\n{done.stderr}")
    for failure in failures:
        print(f"FAIL: {failure}")
    print("the index is right" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
