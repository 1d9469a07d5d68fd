#!/usr/bin/python3
"""Prints the accessible tree of the running game as a screen reader sees it.

    tools/a11y_dump.py [APPLICATION-NAME]

Reads the AT-SPI registry of the current accessibility bus (see
tools/a11y_check.sh) and prints each object of the application's windows
as "role 'name'" with its value, and for a table its size and every cell.
Exits 1 when the application is not on the bus.
"""
import sys

import pyatspi


def describe(obj):
    text = f"{obj.getRoleName()} '{obj.name}'"
    try:
        value = obj.queryText().getText(0, -1) if obj.getRoleName() == "text" else None
    except NotImplementedError:
        value = None
    if value:
        text += f" text={value!r}"
    if obj.description:
        text += f" description={obj.description!r}"
    return text


def dump(obj, depth=0, out=sys.stdout):
    out.write("  " * depth + describe(obj) + "\n")
    try:
        table = obj.queryTable()
    except NotImplementedError:
        table = None
    if table is not None:
        out.write("  " * (depth + 1) + f"table {table.nRows} rows x {table.nColumns} columns\n")
        for row in range(table.nRows):
            cells = [table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
            out.write("  " * (depth + 1) + f"row {row}: " + " | ".join(cells) + "\n")
        return
    for child in obj:
        if child is not None:
            dump(child, depth + 1, out)


def main():
    wanted = (sys.argv[1] if len(sys.argv) > 1 else "fourfall").lower()
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == wanted:
            dump(app)
            return 0
    names = [app.name for app in desktop if app is not None]
    print(f"a11y_dump: no application {wanted!r} on the bus; found {names}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
