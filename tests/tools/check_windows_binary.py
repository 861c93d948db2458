#!/usr/bin/env python3
"""Checks a Windows DLL built for the project: its exports are exactly the given
names, it imports only system DLLs and among them those of the editor's window
and OpenGL context, it carries the version resource, and it embeds the editor's
images and font as the editor looks them up (type the extension in capitals,
name the file name in double quotes, in capitals as windres stores it), byte for
byte.

Usage: check_windows_binary.py DLL OBJDUMP IMAGE_DIR FONT EXPORT [EXPORT ...]
"""
import os
import re
import struct
import subprocess
import sys

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "advapi32.dll", "ole32.dll",
               "shell32.dll", "opengl32.dll", "comctl32.dll", "comdlg32.dll", "wininet.dll", "shlwapi.dll",
               "ws2_32.dll", "oleaut32.dll", "uuid.dll", "winmm.dll", "dwmapi.dll", "imm32.dll"}
# The editor's window, device context and OpenGL context.
EDITOR_DLLS = {"user32.dll", "gdi32.dll", "opengl32.dll"}
VERSION_STRINGS = {"CompanyName": "Quillbrookworks", "FileDescription": "MORVANTE", "FileVersion": "0.0.1",
                   "ProductName": "MORVANTE", "ProductVersion": "0.0.1"}
EDITOR_IMAGES = ["BG@2x.png", "KNOB@2x.png", "SWITCH@2x.png"]


def resource_table(data):
    """{(type, name): bytes} of the named resources in a PE32+ image."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    resource_rva = struct.unpack_from("<I", data, optional + 112 + 2 * 8)[0]
    table = optional + optional_size
    spans = [struct.unpack_from("<8xIIII", data, table + 40 * i) for i in range(sections)]

    def offset(rva):
        for size, address, raw_size, raw in spans:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError(f"RVA {rva:#x} in no section")

    root = offset(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<12xHH", data, root + directory)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", data, root + directory + 16 + 8 * i)
            if name & 0x80000000:
                at = root + (name & 0x7FFFFFFF)
                length = struct.unpack_from("<H", data, at)[0]
                name = data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield name, target

    found = {}
    for type_name, names in entries(0):
        for name, languages in entries(names & 0x7FFFFFFF):
            for _, leaf in entries(languages & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, root + leaf)
                if isinstance(type_name, str) and isinstance(name, str):
                    found[(type_name, name)] = data[offset(rva):offset(rva) + size]
    return found


def check_version(data, failures):
    fixed = data.find(struct.pack("<I", 0xFEEF04BD))
    if fixed < 0:
        failures.append("no version resource")
        return
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", data, fixed + 8)
    if (file_ms, file_ls, product_ms, product_ls) != (0, 1 << 16, 0, 1 << 16):
        failures.append(f"version numbers {file_ms:#x} {file_ls:#x} {product_ms:#x} {product_ls:#x}")
    for key, value in VERSION_STRINGS.items():
        pattern = (key + "\0").encode("utf-16-le")
        at = data.find(pattern)
        if at < 0:
            failures.append(f"no {key}")
            continue
        start = at + len(pattern)
        start += (4 - start % 4) % 4  # values are 32-bit aligned
        end = data.find(b"\0\0", start)
        while end >= 0 and (end - start) % 2:
            end = data.find(b"\0\0", end + 1)
        found = data[start:end].decode("utf-16-le")
        if found != value:
            failures.append(f"{key} is '{found}', expected '{value}'")


def check_editor_resources(data, image_dir, font, failures):
    expected = {}
    for path in [os.path.join(image_dir, image) for image in EDITOR_IMAGES] + [font]:
        name = os.path.basename(path)
        with open(path, "rb") as file:
            expected[(os.path.splitext(name)[1][1:].upper(), f'"{name.upper()}"')] = file.read()
    found = resource_table(data)
    for key, content in expected.items():
        if key not in found:
            failures.append(f"no resource {key[0]} {key[1]}")
        elif found[key] != content:
            failures.append(f"resource {key[0]} {key[1]} differs from its file")
    extra = {key for key in found if key[0] in ("PNG", "TTF")} - expected.keys()
    if extra:
        failures.append(f"unexpected editor resources {sorted(extra)}")


def main():
    dll, objdump, image_dir, font, expected = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], set(sys.argv[5:])
    dump = subprocess.run([objdump, "-p", dll], check=True, capture_output=True, text=True).stdout
    failures = []

    exports = set(re.findall(r"^\s+\[\s*\d+\] (\w+)$", dump, re.MULTILINE))
    if exports != expected:
        failures.append(f"exports {sorted(exports)}, expected {sorted(expected)}")
    imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
    if not imports <= SYSTEM_DLLS:
        failures.append(f"imports beyond system DLLs: {sorted(imports - SYSTEM_DLLS)}")
    if not EDITOR_DLLS <= imports:
        failures.append(f"the editor's DLLs not imported: {sorted(EDITOR_DLLS - imports)}")

    with open(dll, "rb") as file:
        data = file.read()
    check_version(data, failures)
    check_editor_resources(data, image_dir, font, failures)

    for failure in failures:
        print(f"{dll}: {failure}")
    if not failures:
        print(f"{dll}: exports, imports, version resource and editor resources as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
