"""Reads a CSV export with Python's csv module and compares every field with the database the
export was made from: python3 check_csv.py EXPORT.csv DATABASE PATIENT_ID. Prints what differs
and exits 1, or prints the number of rows and exits 0."""
import csv
import sqlite3
import sys

export, database, patient_id = sys.argv[1], sys.argv[2], int(sys.argv[3])

with open(export, newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
header, body = rows[0], rows[1:]

db = sqlite3.connect(database)
db.row_factory = sqlite3.Row
patient = db.execute("SELECT name, note FROM patients WHERE id = ?", (patient_id,)).fetchone()
stored = db.execute("SELECT * FROM trainings WHERE patient_id = ? ORDER BY started_at, id", (patient_id,)).fetchall()

problems = []
if len(body) != len(stored):
    problems.append(f"{len(body)} rows, the database has {len(stored)} trainings")
for number, (row, record) in enumerate(zip(body, stored), 1):
    if len(row) != len(header):
        problems.append(f"row {number}: {len(row)} fields, the header has {len(header)}")
        continue
    fields = dict(zip(header, row))
    if fields.pop("patient") != patient["name"] or fields.pop("patient_note") != patient["note"]:
        problems.append(f"row {number}: the patient's name or note differs")
    for name, text in fields.items():
        value = record[name]
        if isinstance(value, float):
            same = float(text) == value
        elif isinstance(value, int):
            same = int(text) == value
        else:
            same = text == value
        if not same:
            problems.append(f"row {number}, {name}: {text!r} in the export, {value!r} in the database")
missing = set(record.keys()) - set(header) - {"patient_id"}
if stored and missing:
    problems.append(f"stored fields not exported: {sorted(missing)}")

for p in problems[:20]:
    print(p)
if not problems:
    print(f"rows: {len(body)}")
sys.exit(1 if problems else 0)
