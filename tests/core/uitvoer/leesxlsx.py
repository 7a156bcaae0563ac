#!/usr/bin/python3
"""Reads a workbook back as a spreadsheet program does (openpyxl) and prints every sheet's cells
as JSON: {sheet: [[[type, text], ...], ...]}, the type as Python sees the cell's value (int,
float, str, time, datetime, bool; null for an empty cell).

Usage: leesxlsx.py WERKMAP.xlsx. Exits 77 when openpyxl is missing."""

import json
import sys

sys.dont_write_bytecode = True
try:
    import openpyxl
except ImportError:
    print("leesxlsx: python3-openpyxl ontbreekt", file=sys.stderr)
    sys.exit(77)


def cel(waarde):
    if waarde is None:
        return None
    return [type(waarde).__name__, str(waarde)]


boek = openpyxl.load_workbook(sys.argv[1], data_only=False)
uit = {}
for blad in boek.worksheets:
    uit[blad.title] = [[cel(c.value) for c in rij] for rij in blad.iter_rows()]
json.dump({"bladen": boek.sheetnames, "inhoud": uit}, sys.stdout, ensure_ascii=False)
