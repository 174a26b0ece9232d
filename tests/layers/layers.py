#!/usr/bin/python3
"""Fails when an object reads a file of a folder it may not read, or uses a symbol only such folders define, naming
each; or when an object's source lies in a folder that is no layer and no place outside the layers.

What an object reads is what the compiler opened for it, as Ninja's dependency log keeps it, each path taken to the
real file it names: an include counts however it is spelled (by its path from the source tree, relative, through "..",
through a link to another layer's folder), a header's own includes count in every source that reads it, and what its
precompiled header read (the lines clang logs before its first source) counts as its own. An object is its first
source's: a unity group's sources are all of one folder, and a unit the build wrote (moc's output) is the folder of the
first file of the source tree it reads, its header's. What an object uses is what nm finds undefined in it, matched
against what every other object defines, strongly or weakly, so a call declared on the spot, without the header, counts
too, and so does one to an inline function, a template or a signal; a weak definition is every user's own copy, so a
name defined by a folder the user may read too is its own. The log and the objects are the build's own: nothing is
compiled.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

# Two stacks of layers, each level with those it reads directly; a layer reads their files and, through them, those
# they read, never another. In the app, each level reads the whole level below it, not a layer beside it.
CLIENT_LEVELS = [
    "platform", "core/toolbox", "core/net core/session", "core/api core/widgets", "core/screens", "core/web",
    "core/app", "funds", "account", "trading", "home", "programmes", "assets", "community", "groups"]
# The development server's rooms, as its build links them: the ledger reads the world alone, the site the world and
# the ports.
ROOMS = {
    "devserver/money": [], "devserver/http": [], "devserver/world": ["devserver/money"],
    "devserver/ledger": ["devserver/world"], "devserver/site": ["devserver/world", "devserver/http"],
    "devserver/routes": ["devserver/ledger", "devserver/site"], "devserver/app": ["devserver/routes"]}
# The places outside the layers. Read by all: the precompiled headers, which read only Qt and the standard library
# (what they read counts in each object that uses them). Above all, reading what they like and read by no layer:
# the programs, the tests, benches and fuzzers.
SHARED = ["cmake/"]
ABOVE = ["app/", "devserver/main.cpp", "tests/", "bench/", "fuzz/"]


def readable_layers():
    """Each layer with the layers it may read, through any number of steps."""
    on = dict(ROOMS)
    below = []
    for level in CLIENT_LEVELS:
        for layer in level.split():
            on[layer] = below
        below = level.split()
    readable = {}
    for layer in on:
        found = []
        next_steps = list(on[layer])
        while next_steps:
            step = next_steps.pop(0)
            if step not in found:
                found.append(step)
                next_steps += on[step]
        readable[layer] = set(found)
    return readable


READABLE = readable_layers()


def place_of(path):
    """The place of a path from the source tree: (kind, name), kind one of layer, shared, above and none."""
    for kind, places in (("shared", SHARED), ("above", ABOVE)):
        for place in places:
            if path == place or path.startswith(place):
                return kind, place.rstrip("/")
    match = re.match(r"((core|devserver)/[^/]+|[^/]+)/", path)
    folder = match.group(1) if match else "."
    return ("layer" if folder in READABLE else "none"), folder


def may_use(owner, place):
    kind, name = place
    return kind == "shared" or (kind == "layer" and (name == owner or name in READABLE[owner]))


class SourceTree:
    """Paths of the log as files of the source tree."""

    def __init__(self, root, build):
        self.root = root
        self.build = build
        self.real_root = os.path.realpath(root)
        self.real_build = os.path.realpath(build)
        # A room's include root in the build holds a link to its own folder, and Ninja keeps a path through it with
        # its ".." taken away as written, so a path below that root stands for the same path in the source tree.
        self.mirror = re.compile(re.escape(build) + r"/devserver/rooms/[^/]+/")
        # The longest first: the build is below the source tree.
        self.prefixes = tuple(sorted({p + "/" for p in (root, build, self.real_root, self.real_build)}, key=len)[::-1])
        self.known = {}

    def of(self, path):
        """The file a path names, from the source tree; None when it is no source (Qt's, the build's own); "?" when it
        names no file at all: a link followed by ".." leaves a path that names nothing, which is refused."""
        if path in self.known:
            return self.known[path]
        found = None
        if path.startswith(self.prefixes):
            named = self.mirror.sub(self.root + "/", path, count=1)
            if not os.path.exists(named):
                found = "?"
            else:
                real = os.path.realpath(named)
                if real.startswith(self.real_root + "/") and not real.startswith(self.real_build + "/"):
                    found = real[len(self.real_root) + 1:]
        self.known[path] = found
        return found

    def written(self, path):
        for prefix in self.prefixes:
            if path.startswith(prefix):
                return path[len(prefix):]
        return path


def objects_of(tree, log):
    """Each object of the log with the paths it read of the source tree and the build, in the order the compiler
    opened them."""
    objects = []
    ours = tuple("    " + prefix for prefix in tree.prefixes)
    for line in log.splitlines():
        if line.startswith(ours):
            objects[-1][1].append(line[4:])
        elif not line.startswith(" "):
            match = re.match(r"(.+): #deps", line)
            if match:
                objects.append((match.group(1), []))
    return objects


def read_objects(tree, objects, report):
    """The place of each object, reporting what a layer's object reads that it may not."""
    owners = {}
    for obj, paths in objects:
        first = next((i for i, path in enumerate(paths) if path.endswith(".cpp")), None)
        if first is None:
            continue  # a precompiled header: what it reads counts in each object that uses it
        source = label = tree.of(paths[first])
        if source is None:
            # A unit the build wrote is the folder of the first file of the source tree it reads; one that reads none
            # (rcc's data, an empty moc unit) calls nothing of ours.
            source = next((s for s in map(tree.of, paths[first + 1:]) if s not in (None, "?")), None)
            if source is None:
                owners[obj] = ("shared", "the build"), None
                continue
            label = "the build's " + tree.written(paths[first])
        place = place_of(source)
        owners[obj] = place, label
        kind, owner = place
        if kind == "none":
            report.add(f"{owner}: {source} is in no layer and no place outside the layers")
        if kind != "layer":
            continue
        reader = f"{label}'s precompiled header"
        for index, path in enumerate(paths):
            if index == first:
                reader = label
            read = tree.of(path)
            if read is None:
                continue
            if read == "?":
                report.add(f"{owner}: {reader} reads {tree.written(path)}, which names no file")
                continue
            read_place = place_of(read)
            if read_place == place and read.endswith(".cpp") and index > first:
                reader = read  # the next source of a unity group: what follows is its reading
                owners[obj] = place, f"the unity group of {label}"
            elif not may_use(owner, read_place):
                report.add(f"{owner} -> {read_place[1]}: {reader} reads {read}")
    return owners


def use_symbols(build, nm, owners, report):
    """Reports what a layer's object uses that only folders it may not read define."""
    # The tests, benches and fuzzers are linked into no program of the app or the server: nothing of theirs is used.
    listed = sorted(obj for obj, (place, _) in owners.items() if place[1] not in ("tests", "bench", "fuzz"))
    symbols = subprocess.run([nm, "-A", "-P", "-g", *listed], cwd=build, capture_output=True, text=True, check=True)
    defined = {}
    used = []
    for line in symbols.stdout.splitlines():
        obj, _, rest = line.partition(": ")
        fields = rest.split()
        if len(fields) < 2:
            continue
        symbol, kind = fields[0], fields[1]
        if kind == "U":
            used.append((obj, symbol))
        elif kind.isupper() or kind in "ui":
            defined.setdefault(symbol, set()).add(owners[obj][0])
    crossed = []
    for obj, symbol in used:
        (kind, owner), source = owners[obj]
        places = defined.get(symbol)
        if kind != "layer" or not places or any(may_use(owner, place) for place in places):
            continue
        names = ", ".join(sorted(name for _, name in places))
        crossed.append(f"{owner} -> {names}: {source} uses {symbol}")
    # The symbols by the names the sources give them, where c++filt is at hand.
    demangler = shutil.which("c++filt") or shutil.which("llvm-cxxfilt")
    if crossed and demangler:
        named = subprocess.run([demangler], input="\n".join(crossed), capture_output=True, text=True, check=True)
        crossed = named.stdout.splitlines()
    report.update(crossed)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("build", "root", "ninja", "nm"):
        parser.add_argument("--" + option, required=True)
    args = parser.parse_args()
    tree = SourceTree(os.path.abspath(args.root), os.path.abspath(args.build))
    log = subprocess.run([args.ninja, "-C", args.build, "-t", "deps"], capture_output=True, text=True, check=True)
    report = set()
    owners = read_objects(tree, objects_of(tree, log.stdout), report)
    checked = sum(1 for place, _ in owners.values() if place[0] == "layer")
    if checked == 0:
        sys.exit(f"no object of a layer in the dependency log of {args.build}")
    use_symbols(args.build, args.nm, owners, report)
    if report:
        lines = "\n".join("  " + line for line in sorted(report))
        print(f"files read or symbols used up or across the layers:\n{lines}")
        sys.exit(1)
    print(f"{checked} objects read and use only their own layer's files and symbols and those below it")


if __name__ == "__main__":
    main()
