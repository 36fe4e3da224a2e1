"""What a screen reader reads of the two comparison windows of the default loan: the labels,
values and every cell of their tables, through the accessibility bus. They must be the
figures quorva-cli prints for the same loan (QUORVA_CLI), which the core's tests pin."""
import os
import subprocess
import sys

import qtprobe as qp


def cli_lines(command):
    out = subprocess.run([os.environ["QUORVA_CLI"], command], check=True, capture_output=True,
                         text=True).stdout
    return out.splitlines()


def open_window(frame, item, title):
    qp.press(qp.find_child(frame, role="menu item", name=item))
    return qp.find_window(title, timeout=15)


def table_rows(window):
    """The table's places row by row, heads included, as a screen reader gets them."""
    table = qp.find_child(window, role="table", timeout=10)
    rows, columns = table.get_n_rows(), table.get_n_columns()
    grid = [[qp.acc_name(table.get_column_header(c)) for c in range(columns)]]
    for r in range(rows):
        grid.append([qp.acc_name(table.get_accessible_at(r, c)) for c in range(columns)])
    # The heads of the rows and their corner are children of the table too.
    places = qp.children(table)
    width = columns + 1
    if len(places) != (rows + 1) * width:
        raise AssertionError("the table has %d places for %d x %d cells"
                             % (len(places), rows, columns))
    names = [qp.acc_name(p) for p in places]
    for r in range(rows + 1):
        if names[r * width + 1:(r + 1) * width] != grid[r]:
            raise AssertionError("row %d: children %r, table %r"
                                 % (r, names[r * width + 1:(r + 1) * width], grid[r]))
        grid[r].insert(0, names[r * width])
    return grid


def check(what, seen, wanted):
    print("%s: %r" % (what, seen))
    if seen != wanted:
        print("%s: read %r\n  wanted %r" % (what, seen, wanted), file=sys.stderr)
        return False
    return True


def check_loan_lines(window, lines):
    """Each "Label: value" line is a label and a value the reader finds in the window."""
    shown = {qp.acc_name(n) for n in qp.find_all(window, role="label")}
    ok = True
    for line in lines:
        label, value = line.split(": ", 1)
        ok &= check(label, sorted({label + ":", value} & shown), sorted({label + ":", value}))
    return ok


def main():
    app = qp.wait_app(pid=int(os.environ["QTPROBE_APP_PID"]))
    frame = qp.find_window("Quorvane", app=app, timeout=20)

    window = open_window(frame, "Payment Table", "Payment Table")
    lines = cli_lines("payment-table")
    ok = check_loan_lines(window, lines[:4])
    ok &= check("payment grid", ["\t".join(row) for row in table_rows(window)], lines[5:18])

    window = open_window(frame, "Mortgage Table", "Mortgage Table")
    lines = cli_lines("mortgage-table")
    ok &= check_loan_lines(window, lines[:2])
    # The window's rows from the top are the totals, the terms and the payments; the reader
    # gets the terms as the column heads.
    by_label = {row[0]: "\t".join(row) for row in table_rows(window)}
    ok &= check("mortgage rows", [by_label.get(line.split("\t")[0]) for line in lines[2:]],
                lines[2:])
    return 0 if ok else 1


sys.exit(main())
