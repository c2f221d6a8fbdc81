"""What a screen reader reads of a window through AT-SPI, one line per fact:
    colonnes: A | B | …         the headers of the window's table
    rangée: A | B | …           each of its rows, cell by cell
    menu: Fichier › Ouvrir… [Ctrl+O]
                                each entry of the menu bar, with its key
    sans nom: ROLE              each control that takes the focus and has no name
    texte: N caractères         the length of the window's text of several lines
    ligne: …                    each of its first lines, one at a time, its line break left out
Usage: atspi_read.py PID TITLE [ROWS], for the frame TITLE of the program PID; waits 10 s for it.
ROWS: only the table's first rows, as many."""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def children(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield child


def descendants(accessible):
    for child in children(accessible):
        yield child
        if child.get_role() != Atspi.Role.TABLE:  # its cells are read through the table
            yield from descendants(child)


def frame(pid, title):
    for application in children(Atspi.get_desktop(0)):
        if application.get_process_id() == pid:
            for window in children(application):
                if window.get_name() == title:
                    return window
    return None


def table_of(window):
    for accessible in descendants(window):
        if accessible.get_role() == Atspi.Role.TABLE and Atspi.Table.get_n_rows(accessible) > 0:
            return accessible
    return None


def wait_for_table(pid, title):
    for _ in range(100):
        window = frame(pid, title)
        table = table_of(window) if window else None
        if table:
            return window, table
        time.sleep(0.1)
    sys.exit(f"no table with rows in '{title}' after 10 s")


def read_table(table, most):
    columns = range(Atspi.Table.get_n_columns(table))
    headers = [Atspi.Table.get_column_header(table, c) for c in columns]
    print("colonnes: " + " | ".join(h.get_name() if h else "" for h in headers))
    for r in range(min(Atspi.Table.get_n_rows(table), most)):
        cells = [Atspi.Table.get_accessible_at(table, r, c) for c in columns]
        print("rangée: " + " | ".join(cell.get_name() if cell else "" for cell in cells))


def key_of(item):
    actions = range(Atspi.Action.get_n_actions(item))
    return " ".join(k for k in (Atspi.Action.get_key_binding(item, i) for i in actions) if k)


def read_menus(accessible, path):
    for child in children(accessible):
        if child.get_role() == Atspi.Role.MENU_ITEM:
            print("menu: " + " › ".join(path + [child.get_name()]) + f" [{key_of(child)}]")
            read_menus(child, path + [child.get_name()])
        elif child.get_role() == Atspi.Role.POPUP_MENU:
            read_menus(child, path)


def read_unnamed(window):
    for accessible in descendants(window):
        focusable = accessible.get_state_set().contains(Atspi.StateType.FOCUSABLE)
        if focusable and not accessible.get_name():
            print("sans nom: " + accessible.get_role_name())


def read_text(window, most=8):
    for accessible in descendants(window):
        multi_line = accessible.get_state_set().contains(Atspi.StateType.MULTI_LINE)
        if "Text" in accessible.get_interfaces() and multi_line:
            text = accessible  # an accessible is also each of its interfaces
            break
    else:
        return
    count = Atspi.Text.get_character_count(text)
    print(f"texte: {count} caractères")
    offset = 0
    for _ in range(most):
        if offset >= count:
            break
        # Qt answers the boundary types, not the newer granularities.
        line = Atspi.Text.get_text_at_offset(text, offset, Atspi.TextBoundaryType.LINE_START)
        print("ligne: " + line.content.removesuffix("\n"))
        if line.end_offset <= offset:
            break
        offset = line.end_offset


def main():
    window, table = wait_for_table(int(sys.argv[1]), sys.argv[2])
    read_table(table, int(sys.argv[3]) if len(sys.argv) > 3 else sys.maxsize)
    for accessible in descendants(window):
        if accessible.get_role() == Atspi.Role.MENU_BAR:
            read_menus(accessible, [])
    read_unnamed(window)
    read_text(window)


main()
