"""What AT-SPI tells of one program's windows, read as a screen reader reads them.

usage: accessible_at.py PID [X Y [--do ACTION]]
       accessible_at.py PID --menu

Waits up to 5 s for the program with that process id to show a window in the AT-SPI registry.
Without a point it prints every shown accessible of its windows, one a line, with its value where
it has one and "selected" where it is. With a point on the
screen it prints four lines, the role, the name, the description and the value of the innermost
shown accessible whose extents hold that point (the smallest one where siblings overlap). The
value is where screen readers find a combo box's: the names of the selected rows of its list;
empty for anything else. With --do it prints instead the names of that accessible's actions, one
a line, and then does the one named ACTION, as a screen reader does when the user chooses it; it
fails when there is none of that name or the program does not say it was done.

With --menu it prints "ready" once it listens, and then, when an item of a menu of the program
takes the focus (as the first arrow key in an open menu gives it one), the names of that menu's
items, one a line: Qt hands a menu to AT-SPI only through such events, not among its windows.
"""

import os
import sys
import time

import pyatspi
from gi.repository import GLib

# Each wait's deadline: lib.sh's 5 s, times the factor it exports for a busy machine.
TIME_LIMIT = 5.0 * float(os.environ.get("TINTORA_E2E_TIME_FACTOR", "1"))


def windows_of(pid):
    deadline = time.monotonic() + TIME_LIMIT
    while True:
        try:
            for application in pyatspi.Registry.getDesktop(0):
                if application is not None and application.get_process_id() == pid:
                    windows = list(shown_children(application))
                    if windows:
                        return windows
        except GLib.GError:
            pass  # the registry or the program is still starting
        if time.monotonic() > deadline:
            sys.exit(f"no window of process {pid} in the AT-SPI registry after {TIME_LIMIT:g} s")
        time.sleep(0.05)


def shown_children(accessible):
    for child in accessible:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            yield child


def shown_tree(accessible, depth=0):
    """The accessible and every shown one below it, each with its depth."""
    yield accessible, depth
    for child in shown_children(accessible):
        yield from shown_tree(child, depth + 1)


def extents(accessible):
    try:
        return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None


def holds(box, x, y):
    return box is not None and box.x <= x < box.x + box.width and box.y <= y < box.y + box.height


def innermost_at(windows, x, y):
    found, found_area = None, None
    for window in windows:
        for accessible, _ in shown_tree(window):
            box = extents(accessible)
            # Later means deeper among equals: a child that fills its parent wins.
            if holds(box, x, y) and (found is None or box.width * box.height <= found_area):
                found, found_area = accessible, box.width * box.height
    return found


def combo_box_value(accessible):
    if accessible.getRoleName() != "combo box" or accessible.childCount == 0:
        return ""
    rows = accessible[0]
    selected = (rows[i] for i in range(rows.childCount))
    return ", ".join(row.name for row in selected
                     if row is not None and row.getState().contains(pyatspi.STATE_SELECTED))


def value_of(accessible):
    try:
        return accessible.queryValue().currentValue
    except NotImplementedError:
        return None


def print_tree(windows):
    """One line for each: role, name, description, extents, then the value where it has one and
    "selected" where it is."""
    for window in windows:
        for accessible, depth in shown_tree(window):
            box = extents(accessible)
            where = f"{box.width}x{box.height}+{box.x}+{box.y}" if box else "-"
            value = value_of(accessible)
            print(f"{'  ' * depth}{accessible.getRoleName()} {accessible.name!r}"
                  f" {accessible.description!r} {where}"
                  + (f" value={value:g}" if value is not None else "")
                  + (" selected" if accessible.getState().contains(pyatspi.STATE_SELECTED)
                     else ""))


def do_action(accessible, wanted):
    try:
        actions = accessible.queryAction()
    except NotImplementedError:
        sys.exit(f"{accessible.name!r} has no actions")
    names = [actions.getName(i) for i in range(actions.nActions)]
    print(*names, sep="\n")
    if wanted not in names:
        sys.exit(f"{accessible.name!r} has no action {wanted!r}")
    if not actions.doAction(names.index(wanted)):
        sys.exit(f"{accessible.name!r} did not do {wanted!r}")


def print_focused_menu(pid):
    items = []

    def focused(event):
        source = event.source
        if (event.detail1 == 1 and source.get_process_id() == pid
                and source.getRole() == pyatspi.ROLE_MENU_ITEM):
            items.extend(child.name for child in source.parent
                         if child is not None and child.getRole() == pyatspi.ROLE_MENU_ITEM)
            pyatspi.Registry.stop()

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    GLib.timeout_add(int(TIME_LIMIT * 1000), give_up)
    print("ready", flush=True)
    pyatspi.Registry.start()
    if not items:
        sys.exit(f"no menu item of process {pid} took the focus within {TIME_LIMIT:g} s")
    print(*items, sep="\n")


def main(arguments):
    if arguments[1:] == ["--menu"]:
        print_focused_menu(int(arguments[0]))
        return
    if len(arguments) not in (1, 3, 5) or (len(arguments) == 5 and arguments[3] != "--do"):
        sys.exit(__doc__)
    windows = windows_of(int(arguments[0]))
    if len(arguments) == 1:
        print_tree(windows)
        return
    x, y = int(arguments[1]), int(arguments[2])
    accessible = innermost_at(windows, x, y)
    if accessible is None:
        sys.exit(f"no shown accessible at ({x}, {y})")
    if len(arguments) == 5:
        do_action(accessible, arguments[4])
        return
    print(accessible.getRoleName(), accessible.name, accessible.description,
          combo_box_value(accessible), sep="\n")


if __name__ == "__main__":
    main(sys.argv[1:])
