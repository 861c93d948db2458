#!/usr/bin/env bash
# Checks the AAX DLL as a host and an installer see it: a 64-bit Windows DLL that
# imports only system DLLs, exports exactly the AAX module exports and carries the
# product's version resource.
set -euo pipefail
objdump=$1
dll=$2
headers=$("$objdump" -p "$dll")
grep -q "^Magic.*020b" <<<"$headers" || { echo "not a PE32+ image"; exit 1; }

imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | tr 'A-Z' 'a-z' | sort -u)
for name in $imports; do
  case $name in
    kernel32.dll | user32.dll | gdi32.dll | advapi32.dll | msvcrt.dll | ole32.dll | shell32.dll | api-ms-win-*) ;;
    *) echo "imports a DLL that is not a system one: $name"; exit 1 ;;
  esac
done

exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" | sed -n 's/^\s*\[\s*[0-9]*\] //p' | sort)
expected=$(printf '%s\n' ACFCanUnloadNow ACFGetClassFactory ACFGetSDKVersion ACFRegisterComponent ACFRegisterPlugin \
  ACFShutdown ACFStartup | sort)
[ "$exports" = "$expected" ] || { printf 'exports differ:\n%s\n' "$exports"; exit 1; }

# The version resource's keys and values, as its UTF-16 strings in file order.
version=$(strings -el "$dll" | sed -n '/^VS_VERSION_INFO$/,/^Translation$/p' | tr '\n' ' ')
expected_version="VS_VERSION_INFO StringFileInfo 040904b0 CompanyName Quillbrookworks FileDescription MORVANTE \
FileVersion 0.0.1 ProductName MORVANTE ProductVersion 0.0.1 VarFileInfo Translation "
[ "$version" = "$expected_version" ] || { echo "version resource differs: $version"; exit 1; }
echo "MORVANTE.aaxplugin: PE32+ DLL, system imports only ($(echo $imports)), AAX exports, version resource"
