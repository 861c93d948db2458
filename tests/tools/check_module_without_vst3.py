#!/usr/bin/env python3
"""Checks that a built module carries nothing of VST3: no exported, imported or
internal symbol names a Steinberg or VST3 entity, and none of the interface
identifiers declared in the VST3 interface headers appears among its bytes (in
either byte layout, COM's or reading order) but FUnknown's, which is COM's
IUnknown, the base of AAX's interfaces too. The AAX module shares the editor's
window layer with the VST3 bundle; this keeps the format's side out of it.

Usage: check_module_without_vst3.py MODULE NM PLUGINTERFACES_DIR
"""
import pathlib
import re
import subprocess
import sys

VST3_NAME = re.compile(r"Steinberg|VST3|Vst3|vst3|\bVst::")
INTERFACE_ID = re.compile(r"VST3_INTERFACE_ID\((\w+),\s*(0x[0-9A-Fa-f]+),\s*(0x[0-9A-Fa-f]+),"
                          r"\s*(0x[0-9A-Fa-f]+),\s*(0x[0-9A-Fa-f]+)\)")


def symbols(nm, module, dynamic):
    """The demangled symbol lines nm lists; the dynamic table holds exports and imports."""
    options = ["-C", "-D"] if dynamic else ["-C"]
    result = subprocess.run([nm, *options, module], capture_output=True, text=True, check=False)
    if result.returncode != 0 and "no symbols" not in result.stderr:
        sys.exit(f"{nm} failed on {module}: {result.stderr}")
    return result.stdout.splitlines()


def interface_ids(pluginterfaces):
    """{name: (reading-order bytes, COM bytes)} of every declared interface."""
    ids = {}
    for header in sorted(pathlib.Path(pluginterfaces).glob("*.h")):
        for match in INTERFACE_ID.finditer(header.read_text()):
            if match.group(1) == "FUnknown":
                continue
            words = [int(word, 16) for word in match.groups()[1:]]
            reading = b"".join(word.to_bytes(4, "big") for word in words)
            com = (words[0].to_bytes(4, "little") + (words[1] >> 16).to_bytes(2, "little") +
                   (words[1] & 0xFFFF).to_bytes(2, "little") + b"".join(w.to_bytes(4, "big") for w in words[2:]))
            ids[match.group(1)] = (reading, com)
    if not ids:
        sys.exit(f"no interface identifiers found in {pluginterfaces}")
    return ids


def main():
    module, nm, pluginterfaces = sys.argv[1:4]
    problems = []
    for dynamic in (True, False):
        table = "exported or imported" if dynamic else "internal"
        problems += [f"{table} symbol: {line}" for line in symbols(nm, module, dynamic) if VST3_NAME.search(line)]
    data = pathlib.Path(module).read_bytes()
    for name, layouts in interface_ids(pluginterfaces).items():
        if any(layout in data for layout in layouts):
            problems.append(f"interface identifier of {name}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
