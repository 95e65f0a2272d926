#!/usr/bin/env python3
"""Keeps the README's tables and the code in step.

- Settings: every environment variable that halvard or corvel reads has a row, and every row
  names a variable one of them reads.
- Display settings: the keys of the table are exactly the keys the reader takes.
- Exit statuses: the table lists exactly the statuses of halvard's exit_status.h.

Usage: readme_check.py SOURCE_DIR
"""
import pathlib
import re
import sys

# The folders whose code ends up in halvard or corvel.
PROGRAM_DIRS = ["runner", "iop", "gpu", "texture_replacement", "game_adaptation", "launcher", "runtime",
                "fileformats"]


def sources(top):
    for d in PROGRAM_DIRS:
        for p in sorted((top / d).rglob("*")):
            if p.suffix in (".cpp", ".h", ".c") and "tests" not in p.relative_to(top).parts:
                yield p


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def variables_read(top):
    """Names passed to getenv (directly, or through a helper taking the name), and every
    PS2_/TVK_ name the programs carry as a string: those are all environment variables."""
    found = {}
    for p in sources(top):
        code = strip_comments(p.read_text(errors="replace"))
        for m in re.finditer(r'getenv\(\s*"([A-Za-z_][A-Za-z0-9_]*)"', code):
            found.setdefault(m.group(1), p)
        for m in re.finditer(r'"((?:PS2|TVK)_[A-Z0-9_]+)"', code):
            found.setdefault(m.group(1), p)
    return found


def section(readme, title):
    m = re.search(r"^## " + re.escape(title) + r"\n(.*?)(?=^## |\Z)", readme, flags=re.S | re.M)
    if not m:
        sys.exit(f"README: no section '## {title}'")
    return m.group(1)


def tables(text):
    """Each markdown table of the text as a list of rows (lists of cells), header dropped."""
    out, rows = [], []
    for line in text.splitlines() + [""]:
        if line.startswith("|"):
            rows.append([c.strip() for c in line.strip().strip("|").split("|")])
        elif rows:
            out.append([r for r in rows[2:]])
            rows = []
    return out


def first_cell_names(rows):
    names = []
    for r in rows:
        names += [n for n in re.findall(r"`([^`]+)`", r[0]) if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", n)]
    return names


def main():
    top = pathlib.Path(sys.argv[1])
    readme = (top / "README.md").read_text()
    errors = []

    settings = tables(section(readme, "Settings"))
    if len(settings) < 2:
        sys.exit("README Settings: want the environment table and the display settings table")
    env_rows, key_rows = settings[0], settings[1]

    listed = first_cell_names(env_rows)
    read = variables_read(top)
    for name, where in sorted(read.items()):
        if name not in listed:
            errors.append(f"{name} is read ({where.relative_to(top)}) but has no row in the README's settings table")
    for name in listed:
        if name not in read:
            errors.append(f"the README's settings table lists {name}, which no program reads")
    dups = {n for n in listed if listed.count(n) > 1}
    for name in sorted(dups):
        errors.append(f"the README's settings table lists {name} twice")

    code = strip_comments(sorted((top / "runner").rglob("display_settings.cpp"))[0].read_text())
    keys = set(re.findall(r'key == "([a-z_]+)"', code))
    table_keys = set(first_cell_names(key_rows))
    for k in sorted(keys - table_keys):
        errors.append(f"display settings key {k} is read but has no row in the README")
    for k in sorted(table_keys - keys):
        errors.append(f"the README lists display settings key {k}, which the reader refuses")

    found = sorted((top / "runner").rglob("exit_status.h"))
    if not found:
        sys.exit("readme: runner/run/exit_status.h not found")
    header = strip_comments(found[0].read_text())
    statuses = {int(v) for v in re.findall(r"\bkExit\w+\s*=\s*(\d+)", header)}
    if not statuses:
        errors.append("runner/run/exit_status.h: no kExit constants found")
    rows = tables(section(readme, "Exit statuses"))
    table = set()
    for r in (rows[0] if rows else []):
        m = re.fullmatch(r"(\d+)( \+ N)?", r[0])
        if not m:
            errors.append(f"exit status table: row '{r[0]}' is no status")
            continue
        table.add(int(m.group(1)))
    for s in sorted(statuses - table):
        errors.append(f"halvard can exit with {s}, which the README's exit status table lacks")
    for s in sorted(table - statuses):
        errors.append(f"the README's exit status table lists {s}, which halvard never returns")

    for e in errors:
        print("readme: " + e)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
