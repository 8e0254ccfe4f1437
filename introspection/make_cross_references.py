#!/usr/bin/python3
"""The compiler's cross-reference index of the sources the program embeds.

Each translation unit of the embedded folders (platform/, app/, program/,
introspection/ and the windows' U* folders) is parsed by libclang with its
own compile command; every name written in those folders that the compiler
resolves to a declaration becomes a reference to it. Names are never matched
by their text: only the compiler knows which Get a call reaches.

Usage: make_cross_references.py [-j N] SOURCE_DIR COMPILE_COMMANDS OUTPUT

OUTPUT is UTF-8 text, one record a line, fields separated by tabs, lines in
byte order; paths are relative to SOURCE_DIR, so the same sources give the
same file wherever they are built.

  D usr kind name file nameLine firstLine lastLine declFile declLine
      a symbol declared in an embedded file, at its definition if there is
      one (else at its first declaration); declFile and declLine are the
      first declaration when it is elsewhere, "-" otherwise
  X usr origin name
      a symbol declared outside (origin Qt, std or system) that is referred to
  R file line column length usr
      a name that refers to a D or X symbol
  U file line column length kind spelling
      a name the compiler could not tie to one symbol: dependent (it depends
      on a template's arguments), overload-set, operator, other

Lines are 1-based; columns are 0-based and, like lengths, counted in code
points of the line, not in bytes.
"""
import argparse
import ctypes
import json
import multiprocessing
import os
import shlex
import sys
import time

import clang.cindex as ci

K = ci.CursorKind

FUNCTION_KINDS = {K.FUNCTION_DECL, K.CXX_METHOD, K.CONSTRUCTOR, K.DESTRUCTOR, K.CONVERSION_FUNCTION,
                  K.FUNCTION_TEMPLATE, K.LAMBDA_EXPR}
RECORD_KINDS = {K.CLASS_DECL: "class", K.STRUCT_DECL: "struct", K.UNION_DECL: "struct"}
PLAIN_KINDS = {
    K.FUNCTION_DECL: "function",
    K.CXX_METHOD: "method",
    K.CONSTRUCTOR: "constructor",
    K.DESTRUCTOR: "destructor",
    K.CONVERSION_FUNCTION: "method",
    K.ENUM_DECL: "enum",
    K.ENUM_CONSTANT_DECL: "enumerator",
    K.FIELD_DECL: "field",
    K.VAR_DECL: "variable",
    K.TYPEDEF_DECL: "type",
    K.TYPE_ALIAS_DECL: "type",
    K.TYPE_ALIAS_TEMPLATE_DECL: "type",
    K.NAMESPACE: "namespace",
    K.NAMESPACE_ALIAS: "namespace",
    **RECORD_KINDS,
}
TEMPLATE_KINDS = {K.FUNCTION_TEMPLATE, K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION}
DECLARATION_KINDS = set(PLAIN_KINDS) | TEMPLATE_KINDS
# A class or namespace whose members' names include its own.
SCOPE_KINDS = set(RECORD_KINDS) | {K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION, K.ENUM_DECL,
                                   K.NAMESPACE}
# Where the name written is the reference; a call only counts where none of
# these stands at its name (a constructor called as "TFoo(...)", say).
REFERENCE_KINDS = {K.DECL_REF_EXPR, K.MEMBER_REF_EXPR, K.TYPE_REF, K.TEMPLATE_REF, K.NAMESPACE_REF,
                   K.MEMBER_REF, K.OVERLOADED_DECL_REF}
# Kinds whose forward declarations would only be noise as "declared at".
ONE_PLACE_KINDS = {"class", "struct", "enum", "namespace", "type"}

EMBEDDED_FOLDERS = {"platform", "app", "program", "introspection"}

lib = ci.conf.lib
lib.clang_getFileLocation.argtypes = [ci.SourceLocation, ctypes.POINTER(ctypes.c_void_p),
                                      ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
                                      ctypes.POINTER(ctypes.c_uint)]
lib.clang_getFileLocation.restype = None
lib.clang_Cursor_isInlineNamespace.argtypes = [ci.Cursor]
lib.clang_Cursor_isInlineNamespace.restype = ctypes.c_uint


def plain_name(cursor):
    """The name as declared: clang names a class template's constructor with
    the template's parameters."""
    name = cursor.spelling
    if cursor.kind in (K.CONSTRUCTOR, K.DESTRUCTOR, K.FUNCTION_TEMPLATE) and not name.startswith("operator"):
        return name.split("<")[0]
    return name


def is_operator(name):
    return name.startswith("operator") and not (name[8:9].isalnum() or name[8:9] == "_")


def is_anonymous(cursor):
    """An unnamed class, namespace or lambda, which clang 14 may call "(lambda at FILE...)"."""
    return not cursor.spelling or cursor.spelling.startswith("(")


def is_embedded_folder(top):
    return top in EMBEDDED_FOLDERS or top.startswith("U")


class Sources:
    """Maps clang's file names to repository-relative ones, and reads lines."""

    def __init__(self, root, build):
        self.root = os.path.realpath(root)
        self.build = os.path.realpath(build)
        self.relative = {}
        self.lines = {}

    def embedded(self, name):
        """The path relative to the root of an embedded file, else None."""
        if name not in self.relative:
            path = os.path.realpath(name)
            found = None
            if not (path + "/").startswith(self.build + "/"):
                rel = os.path.relpath(path, self.root)
                top = rel.split(os.sep)[0]
                if not rel.startswith("..") and os.sep in rel and is_embedded_folder(top):
                    found = rel.replace(os.sep, "/")
            self.relative[name] = found
        return self.relative[name]

    def line(self, rel, number):
        if rel not in self.lines:
            with open(os.path.join(self.root, rel), "rb") as source:
                self.lines[rel] = source.read().split(b"\n")
        lines = self.lines[rel]
        return lines[number - 1] if 0 < number <= len(lines) else b""

    def written(self, rel, line, column, name):
        """Whether name is the word at that 1-based byte column."""
        text = self.line(rel, line)
        word = name.encode()
        start = column - 1
        if text[start:start + len(word)] != word:
            return False
        after = text[start + len(word):start + len(word) + 1]
        return not (after.isalnum() or after == b"_")

    def code_points(self, rel, line, column):
        """A 1-based byte column as a 0-based count of code points."""
        return len(self.line(rel, line)[:column - 1].decode("utf-8", errors="replace"))


class Unit:
    """What one translation unit tells of the embedded files."""

    def __init__(self, sources, tu):
        self.sources = sources
        self.tu = tu
        self.files = {}
        self.declarations = []
        self.cursors = []
        self.references = []
        self.externals = {}
        self.local = {}
        self.walked = set()

    def place(self, location):
        """(file, line, byte column) where the text is written, if embedded.

        A name passed to a macro is placed where it is written, one that comes
        from the macro's body where the macro is used."""
        handle = ctypes.c_void_p()
        line, column, offset = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        lib.clang_getFileLocation(location, ctypes.byref(handle), ctypes.byref(line), ctypes.byref(column),
                                  ctypes.byref(offset))
        if not handle:
            return None
        key = handle.value
        if key not in self.files:
            self.files[key] = self.sources.embedded(lib.clang_getFileName(ci.File(ctypes.cast(handle, ci.c_object_p))))
        rel = self.files[key]
        return (rel, line.value, column.value) if rel else None

    def walk(self):
        stack = []
        for top in self.tu.cursor.get_children():
            where = top.location.file
            if where is not None and self.sources.embedded(where.name):
                stack.append((top, False))
        while stack:
            cursor, inside_function = stack.pop()
            kind = cursor.kind
            # A function's variables are left out, its types are not: a
            # table of "Step" rows reads better with Step a link.
            if kind in DECLARATION_KINDS and not (inside_function and kind == K.VAR_DECL):
                self.declare(cursor, kind)
            elif kind in REFERENCE_KINDS or kind == K.CALL_EXPR:
                self.cursors.append(cursor)
            inside = inside_function or kind in FUNCTION_KINDS
            stack.extend((child, inside) for child in cursor.get_children())
        for cursor in self.cursors:
            self.refer(cursor)

    def declare(self, cursor, kind):
        place = self.place(cursor.location)
        if place is None or is_anonymous(cursor):
            return
        rel, line, column = place
        usr = self.usr(cursor)
        self.walked.add(usr)
        extent = cursor.extent
        canonical = cursor.canonical
        first = self.place(canonical.location) if canonical != cursor else None
        name = self.spelled_name(cursor, kind)
        written = self.sources.written(rel, line, column, name)
        self.declarations.append((usr, self.kind_name(cursor, kind), self.qualified_name(cursor), rel, line,
                                  extent.start.line, extent.end.line, cursor.is_definition(), written,
                                  first[:2] if first else None))

    @staticmethod
    def spelled_name(cursor, kind):
        if kind == K.DESTRUCTOR:
            return "~"
        if is_operator(cursor.spelling):
            return "operator"
        return plain_name(cursor)

    @staticmethod
    def kind_name(cursor, kind):
        if kind in TEMPLATE_KINDS:
            kind = ci.CursorKind.from_id(lib.clang_getTemplateCursorKind(cursor))
        return PLAIN_KINDS.get(kind, "other")

    def usr(self, cursor):
        """The cursor's USR, with the file it names, if any, made relative.

        Names local to a file (an anonymous namespace, a static function)
        carry the file's base name, which two folders may share."""
        usr = cursor.get_usr()
        head, at, rest = usr.partition("@")
        if usr.startswith("c:") and "." in head and at:
            for place in (cursor.location, cursor.canonical.location):
                found = self.place(place)
                if found and found[0].rsplit("/", 1)[-1] == head[2:]:
                    return "c:" + found[0] + "@" + rest
        return usr

    @staticmethod
    def qualified_name(cursor):
        names = [plain_name(cursor)]
        cursor = cursor.semantic_parent
        while cursor is not None and cursor.kind != K.TRANSLATION_UNIT:
            if cursor.kind == K.NAMESPACE and (not cursor.spelling or lib.clang_Cursor_isInlineNamespace(cursor)):
                pass  # the code never writes it
            elif cursor.kind in SCOPE_KINDS or cursor.kind in FUNCTION_KINDS:
                names.append(plain_name(cursor) if not is_anonymous(cursor) else "(anonymous)")
            cursor = cursor.semantic_parent
        return "::".join(reversed(names))

    def is_local(self, cursor):
        """Whether the declaration is a parameter or a function's variable."""
        if cursor.kind in (K.PARM_DECL, K.TEMPLATE_TYPE_PARAMETER, K.TEMPLATE_NON_TYPE_PARAMETER,
                           K.TEMPLATE_TEMPLATE_PARAMETER):
            return True
        if cursor.kind != K.VAR_DECL:
            return False
        usr = cursor.get_usr()
        if usr not in self.local:
            parent = cursor.semantic_parent
            while parent is not None and parent.kind != K.TRANSLATION_UNIT and parent.kind not in FUNCTION_KINDS:
                parent = parent.semantic_parent
            self.local[usr] = parent is not None and parent.kind in FUNCTION_KINDS
        return self.local[usr]

    def pattern(self, cursor):
        """The declaration written in the sources that cursor instantiates."""
        for _ in range(8):
            if cursor.kind == K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION or self.usr(cursor) in self.walked:
                return cursor
            origin = lib.clang_getSpecializedCursorTemplate(cursor)
            if origin is None or origin == cursor:
                break
            cursor = origin
        # A field or type of a class template's instantiation: clang does not
        # tie it to the template's own, which has the same name.
        parent = cursor.semantic_parent
        if cursor.kind not in FUNCTION_KINDS and parent is not None and parent.kind in RECORD_KINDS:
            origin = lib.clang_getSpecializedCursorTemplate(parent)
            if origin is not None and origin != parent:
                twins = [child for child in origin.get_children()
                         if child.kind == cursor.kind and child.spelling == cursor.spelling]
                if len(twins) == 1:
                    return twins[0]
        return cursor

    def overloads(self, cursor):
        return [lib.clang_getOverloadedDecl(cursor, i) for i in range(lib.clang_getNumOverloadedDecls(cursor))]

    def refer(self, cursor):
        kind = cursor.kind
        priority = 1 if kind == K.CALL_EXPR else 0
        target = cursor.referenced
        if target is not None and target.kind == K.OVERLOADED_DECL_REF:
            candidates = self.overloads(target)
            if len(candidates) == 1:
                target = candidates[0]
            else:
                place = self.place(target.location)
                if place:
                    own = any(self.place(c.location) for c in candidates)
                    if is_operator(target.spelling):
                        if own:
                            self.unlinked(place, priority, "operator", target.spelling, 1)
                    else:
                        self.unlinked(place, priority, "overload-set" if candidates else "dependent",
                                      target.spelling, len(target.spelling))
                return
        if target is None:
            if kind in (K.DECL_REF_EXPR, K.MEMBER_REF_EXPR):
                self.dependent(cursor, priority)
            return
        place = self.place(cursor.location)
        if place is None:
            return
        name = plain_name(target)
        if is_operator(name):
            self.operator(target, place, priority)
            return
        if target.kind == K.DESTRUCTOR or not self.sources.written(*place, name):
            return
        if target.kind == K.CONSTRUCTOR:
            target = target.semantic_parent
        if self.is_local(target):
            self.references.append((place, priority, "skip"))
            return
        target = self.pattern(target)
        if target.kind not in DECLARATION_KINDS:
            return
        usr = self.usr(target)
        if not self.declared_here(target) and usr not in self.externals:
            self.externals[usr] = (origin_of(target), self.qualified_name(target))
        self.references.append((place, priority, "R", len(name), usr, name))

    def declared_here(self, cursor):
        return any(self.place(c.location) for c in (cursor, cursor.canonical))

    def operator(self, target, place, priority):
        """A call of an operator of our own classes: no name to link."""
        symbol = target.spelling[len("operator"):].strip()
        parent = target.semantic_parent
        if not symbol or not self.declared_here(target) or (parent.kind in RECORD_KINDS and is_anonymous(parent)):
            return
        text = self.sources.line(place[0], place[1])[place[2] - 1:]
        if symbol in ("()", "[]"):
            symbol = symbol[0]
        if text.startswith(symbol.encode()):
            self.unlinked(place, priority, "operator", target.spelling, len(symbol))

    def dependent(self, cursor, priority):
        """A name that depends on a template's arguments: the last one written."""
        tokens = list(cursor.get_tokens())
        depth = 0
        while tokens and (depth or tokens[-1].spelling == ">"):
            spelling = tokens.pop().spelling
            depth += {">": 1, ">>": 2, "<": -1}.get(spelling, 0)
        if not tokens or tokens[-1].kind != ci.TokenKind.IDENTIFIER:
            return
        place = self.place(tokens[-1].location)
        if place:
            self.unlinked(place, priority, "dependent", tokens[-1].spelling, len(tokens[-1].spelling))

    def unlinked(self, place, priority, kind, spelling, length):
        self.references.append((place, priority, "U", length, kind, spelling))

    def result(self):
        return self.declarations, self.references, self.externals


def origin_of(cursor):
    where = cursor.location.file
    path = where.name if where is not None else ""
    name = Unit.qualified_name(cursor)
    if "/qt6/" in path or "/Qt" in path or name.startswith("Q"):
        return "Qt"
    if name.startswith("std::") or name == "std" or "/c++/" in path:
        return "std"
    return "system"


def clang_arguments(entry):
    """The compile command as libclang takes it: no compiler, no output, no
    source, no warnings (which are not ours to judge here), no precompiled
    header (made by the build, and the file includes what it uses anyway)."""
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    kept = []
    skip = 0
    source = entry["file"]
    for i, argument in enumerate(arguments[1:], 1):
        if skip:
            skip -= 1
        elif argument == "-o":
            skip = 1
        elif argument == "-Xclang" and i + 1 < len(arguments) and arguments[i + 1] in ("-include-pch", "-include"):
            skip = 3
        elif argument == "-include" and i + 1 < len(arguments) and "cmake_pch" in arguments[i + 1]:
            skip = 1
        elif argument == "-c" or (argument.startswith("-W") and not argument.startswith(("-Wp,", "-Wl,"))):
            pass
        elif os.path.join(entry["directory"], argument) == os.path.join(entry["directory"], source):
            pass
        else:
            kept.append(argument)
    return kept + ["-w"]


_sources = None


def start_worker(root, build):
    global _sources
    _sources = Sources(root, build)


def parse(entry):
    """Parses one translation unit: (file, errors, declarations, references, externals)."""
    os.chdir(entry["directory"])
    index = ci.Index.create()
    tu = index.parse(entry["file"], clang_arguments(entry))
    errors = [d.format() for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error]
    if errors:
        return entry["file"], errors, [], [], {}
    unit = Unit(_sources, tu)
    unit.walk()
    return (entry["file"], []) + unit.result()


def choose_place(candidates):
    """The definition if any, else the first declaration; those written first.
    A namespace, opened in many files, is shown where a header opens it."""
    return min(candidates, key=lambda c: (not c[7], not c[8], c[1] == "namespace" and not c[3].endswith(".h"),
                                          c[3], c[4], c[5], c[6]))


def merge(results):
    """The index's lines, in byte order, and how many of each kind."""
    declarations = {}
    best = {}
    externals = {}
    for _, _, found, references, outside in sorted(results, key=lambda result: result[0]):
        for declaration in found:
            declarations.setdefault(declaration[0], set()).add(declaration)
        for reference in references:
            place, priority, what = reference[0], reference[1], reference[2:]
            # Within a place, a name beats a call, a resolved name an
            # unresolved one; the rest only makes the choice the same each run.
            rank = (priority, {"R": 0, "U": 1, "skip": 2}[what[0]], what)
            if place not in best or rank < best[place]:
                best[place] = rank
        for usr, external in outside.items():
            externals.setdefault(usr, external)

    referenced = {}
    unlinked = []
    for (rel, line, column), (_, _, what) in best.items():
        if what[0] == "R":
            referenced.setdefault(what[2], []).append((rel, line, column, what[1], what[3]))
        elif what[0] == "U":
            unlinked.append((rel, line, column) + what[1:])

    lines = []
    counts = {"D": 0, "X": 0, "R": 0}
    for usr, candidates in declarations.items():
        _, kind, name, rel, line, first, last, definition, written, _ = choose_place(candidates)
        if usr not in referenced and not (definition and written and kind != "namespace"):
            continue
        declared = "-", "-"
        canonical = sorted(c[9] for c in candidates if c[9])
        if definition and canonical and kind not in ONE_PLACE_KINDS and canonical[0] != (rel, line):
            declared = canonical[0][0], str(canonical[0][1])
        counts["D"] += 1
        lines.append(["D", usr, kind, name, rel, line, first, last, *declared])
    for usr, places in referenced.items():
        if usr in declarations:
            pass
        elif usr in externals:
            counts["X"] += 1
            lines.append(["X", usr, *externals[usr]])
        else:
            # Declared here, yet never seen declared: an instantiation
            # that clang does not tie to its template.
            unlinked += [(rel, line, column, length, "other", name) for rel, line, column, length, name in places]
            continue
        counts["R"] += len(places)
        lines += [["R", rel, line, _sources.code_points(rel, line, column), length, usr]
                  for rel, line, column, length, _ in places]
    by_kind = {}
    for rel, line, column, length, kind, spelling in unlinked:
        by_kind[kind] = by_kind.get(kind, 0) + 1
        lines.append(["U", rel, line, _sources.code_points(rel, line, column), length, kind, spelling])
    return sorted("\t".join(map(str, fields)).encode() for fields in lines), counts, by_kind


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    parser.add_argument("source_dir")
    parser.add_argument("compile_commands")
    parser.add_argument("output")
    options = parser.parse_args()
    started = time.monotonic()

    with open(options.compile_commands, encoding="utf-8") as commands:
        entries = json.load(commands)
    build = os.path.dirname(os.path.abspath(options.compile_commands))
    start_worker(options.source_dir, build)
    # One command a file: a file built by two targets parses the same.
    units = {}
    for entry in entries:
        path = os.path.join(entry["directory"], entry["file"])
        if _sources.embedded(path) and path.endswith((".cpp", ".cc", ".cxx")):
            units.setdefault(_sources.embedded(path), dict(entry, file=path))
    if not units:
        sys.exit(f"No translation unit of the embedded folders in {options.compile_commands}")

    with multiprocessing.Pool(max(1, options.jobs), start_worker, (options.source_dir, build)) as pool:
        results = list(pool.imap_unordered(parse, [units[rel] for rel in sorted(units)]))
    failed = [(name, errors) for name, errors, *_ in results if errors]
    if failed:
        for name, errors in sorted(failed):
            print("\n".join(errors), file=sys.stderr)
        sys.exit(f"libclang could not parse {len(failed)} file(s): the index would lie about them")

    lines, counts, by_kind = merge(results)
    text = b"".join(line + b"\n" for line in lines)
    for root in {_sources.root, _sources.build, os.path.abspath(options.source_dir)}:
        if root.encode() in text or b"\t/" in text:
            sys.exit(f"The index names a folder, {root} or another: it would differ from one folder to another")
    temporary = options.output + ".tmp"
    with open(temporary, "wb") as output:
        output.write(text)
    os.replace(temporary, options.output)

    unlinked = ", ".join(f"{count} {kind}" for kind, count in sorted(by_kind.items())) or "none"
    print(f"Cross-references: {len(units)} files parsed, {counts['D']} symbols, {counts['X']} outside ones, "
          f"{counts['R']} references, unlinked: {unlinked}; {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
