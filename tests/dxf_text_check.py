#!/usr/bin/python3
"""Reads the caption of the tool's DXF drawing with ezdxf for place labels
that hold the TEXT entity's codes ("%%d", "%%%", "^J"): a CAD program must
show exactly the characters given.

ezdxf reads the entity's text as the file holds it; the TEXT rules are then
applied as CAD programs apply them: "%%c", "%%d", "%%p" are symbols, "%%k",
"%%o", "%%u" switch lines on or off, "%%nnn" is a character by number,
"%%%" a percent sign, "^" and a character a control ("^ " a caret).
ezdxf's own plain text, which knows no "%%%", is checked for labels that
hold no "%%".

usage: dxf_text_check.py TOOL
"""
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf.tools.text import plain_text

LABELS = [
    "100%%d a^Jb",
    "%%p%%c%%u%%o%%k",
    "%%065 %%%",
    "50% off, 5%",
    "a^ b^^c^",
    "x%%",
    "Caf\u00e9 %%d ^M",
    "5%\u00b0 west, 5%%\u00b0",
    "plain",
]

SYMBOLS = {"c": "\u00d8", "d": "\u00b0", "p": "\u00b1"}


def shown(text):
    """The characters a CAD program shows for a TEXT entity's text."""
    text = ezdxf.decode_dxf_unicode(text)
    out = []
    i = 0
    while i < len(text):
        if text[i] == "^" and i + 1 < len(text):
            out.append("^" if text[i + 1] == " " else chr((ord(text[i + 1]) - 64) % 128))
            i += 2
        elif text.startswith("%%", i) and i + 2 < len(text):
            code = text[i + 2].lower()
            if code == "%":
                out.append("%")
                i += 3
            elif code in SYMBOLS:
                out.append(SYMBOLS[code])
                i += 3
            elif code in "kou":
                i += 3
            elif text[i + 2:i + 5].isdigit() and len(text[i + 2:i + 5]) == 3:
                out.append(chr(int(text[i + 2:i + 5])))
                i += 5
            else:
                out.append(text[i])
                i += 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def caption(tool, folder, label):
    path = f"{folder}/dial.dxf"
    subprocess.run([tool, f"--place-label={label}", "-o", path], check=True)
    texts = [e.dxf.text for e in ezdxf.readfile(path).modelspace().query("TEXT")]
    for text in texts:
        if shown(text).startswith(label + "  "):
            return text
    return None


def main():
    tool = sys.argv[1]
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        for label in LABELS:
            text = caption(tool, folder, label)
            if text is None:
                problems.append(f"{label!r}: no caption shows it")
            elif "%%" not in label and not ezdxf.decode_dxf_unicode(plain_text(text)).startswith(
                    label + "  "):
                problems.append(f"{label!r}: ezdxf shows {plain_text(text)!r}")
    for problem in problems:
        print(problem)
    print("ezdxf", ezdxf.__version__, "read", len(LABELS), "captions:",
          "FAILED" if problems else "ok")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
