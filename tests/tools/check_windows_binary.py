#!/usr/bin/env python3
"""Checks a Windows DLL built for the project: its exports are exactly the given
names, it imports only system DLLs, and it carries the version resource.

Usage: check_windows_binary.py DLL OBJDUMP EXPORT [EXPORT ...]
"""
import re
import struct
import subprocess
import sys

SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "advapi32.dll", "ole32.dll",
               "shell32.dll", "opengl32.dll", "comctl32.dll", "comdlg32.dll", "wininet.dll", "shlwapi.dll",
               "ws2_32.dll", "oleaut32.dll", "uuid.dll", "winmm.dll", "dwmapi.dll", "imm32.dll"}
VERSION_STRINGS = {"CompanyName": "Quillbrookworks", "FileDescription": "MORVANTE", "FileVersion": "0.0.1",
                   "ProductName": "MORVANTE", "ProductVersion": "0.0.1"}


def main():
    dll, objdump, expected = sys.argv[1], sys.argv[2], set(sys.argv[3:])
    dump = subprocess.run([objdump, "-p", dll], check=True, capture_output=True, text=True).stdout
    failures = []

    exports = set(re.findall(r"^\s+\[\s*\d+\] (\w+)$", dump, re.MULTILINE))
    if exports != expected:
        failures.append(f"exports {sorted(exports)}, expected {sorted(expected)}")
    imports = {name.lower() for name in re.findall(r"DLL Name: (\S+)", dump)}
    if not imports <= SYSTEM_DLLS:
        failures.append(f"imports beyond system DLLs: {sorted(imports - SYSTEM_DLLS)}")

    data = open(dll, "rb").read()
    fixed = data.find(struct.pack("<I", 0xFEEF04BD))
    if fixed < 0:
        failures.append("no version resource")
    else:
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

    for failure in failures:
        print(f"{dll}: {failure}")
    if not failures:
        print(f"{dll}: exports, imports and version resource as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
