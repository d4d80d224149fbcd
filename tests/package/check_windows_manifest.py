#!/usr/bin/env python3
"""The Windows program's application manifest, read back from orvane.exe as
Windows reads it (resource type 24, id 1, through icoutils' wrestool).

    check_windows_manifest.py ORVANE_EXE VERSION

Prints a line per field and fails on any that is not what the game must
carry; exits 77 (skipped) when orvane.exe has not been built, or fails then
too where ORVANE_SYSTEM_TESTS_REQUIRED=1.
"""
import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as tree

SKIP_CODE = 77

exe, version = sys.argv[1:3]
if not os.path.isfile(exe):
    print("no Windows program at %s: scripts/package-windows builds it" % exe)
    sys.exit(1 if os.environ.get("ORVANE_SYSTEM_TESTS_REQUIRED") == "1" else SKIP_CODE)
if shutil.which("wrestool") is None:
    print("wrestool (icoutils) is missing")
    sys.exit(1 if os.environ.get("ORVANE_SYSTEM_TESTS_REQUIRED") == "1" else SKIP_CODE)
extracted = subprocess.run(["wrestool", "--extract", "--type=24", "--name=1", "--raw", exe],
                           capture_output=True, check=False)
if extracted.returncode != 0 or not extracted.stdout:
    print("FAIL %s carries no application manifest (resource type 24, id 1)" % exe)
    sys.exit(1)
v1 = "{urn:schemas-microsoft-com:asm.v1}"
v3 = "{urn:schemas-microsoft-com:asm.v3}"
compatibility = "{urn:schemas-microsoft-com:compatibility.v1}"
settings2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
settings2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
root = tree.fromstring(extracted.stdout)
failed = False


def check(ok, text):
    global failed
    print("  %-4s %s" % ("ok" if ok else "FAIL", text))
    failed |= not ok


def texts(name):
    return [element.text.strip() for element in root.iter(name) if element.text]


identity = root.find(v1 + "assemblyIdentity")
check(identity is not None and identity.get("version") == version + ".0",
      "the program's identity carries its version %s.0" % version)
levels = [e.get("level") for e in root.iter(v3 + "requestedExecutionLevel")]
check(levels == ["asInvoker"], "it runs with the rights of whoever starts it: %s" % levels)
systems = [e.get("Id") for e in root.iter(compatibility + "supportedOS")]
check("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" in systems,
      "it declares Windows 10 and 11 supported: %s" % systems)
check(texts(settings2016 + "dpiAwareness") == ["PerMonitorV2"] and
      texts(settings2005 + "dpiAware") == ["true/pm"],
      "it is aware of each monitor's DPI, as Qt asks at run time (PerMonitorV2, true/pm)")
check(texts(settings2016 + "longPathAware") == ["true"], "it is aware of long paths")
controls = [e for e in root.iter(v1 + "assemblyIdentity")
            if e.get("name") == "Microsoft.Windows.Common-Controls"]
check(len(controls) == 1 and controls[0].get("version") == "6.0.0.0" and
      controls[0].get("publicKeyToken") == "6595b64144ccf1df",
      "it asks for version 6 of the common controls")
sys.exit(1 if failed else 0)
