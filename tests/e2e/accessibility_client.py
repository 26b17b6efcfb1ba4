#!/usr/bin/python3
# The board as a screen reader reaches it through the accessibility bus (AT-SPI): its cells in
# reading order with their captions, the "Press" action on a cell, and the focused cell
# following automatic scanning. Prints what it saw; exits 1 with the reason on a failure.
import sys

import pyatspi
from gi.repository import GLib

EXPECTED = ["Jo", "Vull", "Hola", "Menjar", "Beure", "Com em sento", "Sí", "No", "Adéu"]


def fail(reason):
    print("FAIL:", reason)
    sys.exit(1)


def find(root, predicate, limit=4000):
    """Breadth first, so the board is found before the menus' many items."""
    queue = [root]
    seen = 0
    while queue and seen < limit:
        node = queue.pop(0)
        seen += 1
        try:
            if predicate(node):
                return node
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return None


def wait_for(what, timeout_s=20):
    deadline = GLib.get_monotonic_time() + timeout_s * 1_000_000
    while GLib.get_monotonic_time() < deadline:
        found = what()
        if found:
            return found
        GLib.usleep(100_000)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "vostrimal":
            return app
    return None


def press(accessible, action="Press"):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail(f"'{accessible.name}' has no {action} action: {names}")
    actions.doAction(names.index(action))


app = wait_for(application) or fail("the program is not on the accessibility bus")
board = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_PANEL and a.name == "Plafó"))
if board is None:
    fail("no board panel")

# The cells, row by row, each a push button named by its caption and described by what it reads.
cells = [board.getChildAtIndex(i) for i in range(board.childCount)]
names = [c.name for c in cells]
print("cells:", names)
if names != EXPECTED:
    fail(f"cells {names}, expected {EXPECTED}")
for cell in cells:
    if cell.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        fail(f"'{cell.name}' is a {cell.getRoleName()}, not a push button")
    extents = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if extents.width <= 0 or extents.height <= 0:
        fail(f"'{cell.name}' has no place on the screen")
hola = cells[EXPECTED.index("Hola")]
if hola.description != "hola":
    fail(f"'Hola' reads '{hola.description}'")
first, second = cells[0].queryComponent().getExtents(0), cells[1].queryComponent().getExtents(0)
if not first.x + first.width <= second.x:
    fail("'Vull' is not to the right of 'Jo'")

# "Press" chooses the cell as a click does: "Hola" goes into the message bar.
press(hola)


def message_with_hola():
    def is_message(a):
        if a.getRole() != pyatspi.ROLE_TEXT:
            return False
        text = a.queryText()
        return "hola" in text.getText(0, text.characterCount).lower()

    return find(app, is_message)


if wait_for(message_with_hola, 10) is None:
    fail("'Press' on 'Hola' did not write it into the message bar")
print("message bar: Hola")
# The message bar's symbols are buttons too: the chosen cell is its first one.
bar = wait_for(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_PANEL and a.name == "Missatge"))
if bar is None:
    fail("no message bar symbols")
symbols = wait_for(lambda: [bar.getChildAtIndex(i).name for i in range(bar.childCount)], 10)
print("message bar symbols:", symbols)
if symbols != ["Hola"]:
    fail(f"the message bar's symbols are {symbols}")

# Automatic scanning from its menu item; a screen reader hears each cell the scan reaches.
focused = []


def on_focus(event):
    try:
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_PUSH_BUTTON and \
                event.source.parent.name == "Plafó":
            if not focused or focused[-1] != event.source.name:
                focused.append(event.source.name)
                if len(focused) >= len(EXPECTED) + 1:
                    pyatspi.Registry.stop()
    except Exception:
        pass


def start_scanning():
    item = find(app, lambda a: a.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)
                and a.name == "Barrido automático", limit=20000)
    if item is None:
        print("FAIL: no 'Barrido automático' menu item")
        pyatspi.Registry.stop()
        return False
    press(item)
    return False


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
GLib.idle_add(start_scanning)
GLib.timeout_add_seconds(40, lambda: pyatspi.Registry.stop())
pyatspi.Registry.start()
print("focus followed:", focused)
# The scan walks the cells in reading order and comes round again.
if len(focused) < len(EXPECTED):
    fail(f"the focus followed only {focused}")
start = focused.index("Jo") if "Jo" in focused else -1
if start < 0 or focused[start:start + len(EXPECTED)] != EXPECTED[:len(focused[start:start + len(EXPECTED)])]:
    fail(f"the focus did not follow the cells in order: {focused}")
print("ok")
