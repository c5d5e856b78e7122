#!/usr/bin/env python3
"""Reads the data file of the measurements of S2 and writes them as C++ tables.

    embed-measurements.py DATA_FILE OUTPUT.cpp

This is the one reader of the data file: the program, the picture generator
and the tests take the compiled-in tables, so a row is checked once, when the
program is built. A line is empty, a '#' comment, or a row: the columns of the
first table, then those of each further table, all or none of them, in the
order of TABLES. A row that does not fit stops the build naming its line, and
the output is written only after every row has been read. How many rows a
table must have is said once, in C++, where a different count does not compile.
"""

import re
import sys
from dataclasses import dataclass
from pathlib import Path

DECIMAL = re.compile(r"-?[0-9]+(\.[0-9]*)?")


@dataclass(frozen=True)
class Number:
    """A decimal number in the file, a double member in C++."""

    label: str
    member: str

    def initialisers(self, text):
        if not DECIMAL.fullmatch(text):
            raise ValueError(f"{self.label} {text!r} is not a decimal number")
        # The compiler rounds the decimal as the C++ library reads it.
        return [f".{self.member} = {text}"]


@dataclass(frozen=True)
class Word:
    """One of a few known words, kept as text and as what it stands for."""

    label: str
    member: str
    # word -> (C++ member, its value) that the word sets besides its text
    meanings: dict

    def initialisers(self, text):
        if text not in self.meanings:
            known = ", ".join(self.meanings)
            raise ValueError(f"unknown {self.label} {text!r} (known: {known})")
        member, value = self.meanings[text]
        return [f'.{self.member} = "{text}"', f".{member} = {value}"]


@dataclass(frozen=True)
class Table:
    name: str
    row_type: str
    function: str  # returns the rows as a std::span of the count's length
    count: str  # the C++ constant the number of rows must equal
    columns: tuple

    def labels(self):
        return " ".join(column.label for column in self.columns)


def series(name):
    return ("Series", f"MeasurementSeries::{name}")


TABLES = (
    Table(
        name="astrometry",
        row_type="AstrometricPoint",
        function="MeasuredAstrometry",
        count="MeasuredPositionCount",
        columns=(
            Number("epoch", "Epoch"),
            Number("dRA", "RaMas"),
            Number("eRA", "RaErrorMas"),
            Number("dDec", "DecMas"),
            Number("eDec", "DecErrorMas"),
            Word(
                "telescope",
                "Telescope",
                {
                    "NTT": series("NttGemini"),
                    "GEMINI": series("NttGemini"),
                    "VLT": series("Vlt"),
                    "Keck": series("Keck"),
                },
            ),
        ),
    ),
    Table(
        name="radial velocities",
        row_type="RadialVelocityPoint",
        function="MeasuredRadialVelocities",
        count="RadialVelocityCount",
        columns=(
            Number("vepoch", "Epoch"),
            Number("vLSR", "VelocityKms"),
            Number("eV", "ErrorKms"),
            Word(
                "vtelescope",
                "Telescope",
                {"VLT": series("Vlt"), "Keck": series("Keck")},
            ),
        ),
    ),
)


def read_row(fields):
    """Splits a row's fields among the tables: [C++ initialisers] a table."""
    values = []
    for index, table in enumerate(TABLES):
        if index > 0 and not fields:
            break
        wanted = len(table.columns)
        if len(fields) < wanted:
            raise ValueError(
                f"{len(fields)} fields where the {table.name} has {wanted} ({table.labels()})"
            )
        values.append(
            [
                part
                for column, text in zip(table.columns, fields[:wanted])
                for part in column.initialisers(text)
            ]
        )
        fields = fields[wanted:]
    if fields:
        extra = "1 field" if len(fields) == 1 else f"{len(fields)} fields"
        raise ValueError(f"{extra} more than the tables have columns")
    return values


def read_tables(path):
    rows = [[] for _ in TABLES]
    lines = path.read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(lines, start=1):
        if not line.strip() or line.startswith("#"):
            continue
        try:
            values = read_row(line.split())
        except ValueError as error:
            sys.exit(f"{path.name} line {number}: {error}: {line}")
        for table_rows, initialisers in zip(rows, values):
            table_rows.append(initialisers)
    return rows


def cpp_source(source_name, rows):
    parts = [
        f"// Generated from assets/{source_name} by readout/embed-measurements.py; do not edit.\n"
        '#include "readout/MeasuredTables.h"\n\n'
        "#include <iterator>\n\n"
        "namespace stern {\n\n"
    ]
    for table, table_rows in zip(TABLES, rows):
        array = f"{table.function}Rows"
        body = "".join(f"    {{{', '.join(row)}}},\n" for row in table_rows)
        parts.append(
            f"namespace {{\n\n"
            f"// The {table.name} in the file's row order.\n"
            f"constexpr {table.row_type} {array}[] = {{\n{body}}};\n"
            f"static_assert(std::size({array}) == {table.count},\n"
            f'              "{source_name} holds another number of rows of {table.name}");\n\n'
            f"}}  // namespace\n\n"
            f"std::span<const {table.row_type}, {table.count}> {table.function}() {{ "
            f"return {array}; }}\n\n"
        )
    parts.append("}  // namespace stern\n")
    return "".join(parts)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: embed-measurements.py DATA_FILE OUTPUT.cpp")
    source, output = Path(sys.argv[1]), Path(sys.argv[2])
    text = cpp_source(source.name, read_tables(source))
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
