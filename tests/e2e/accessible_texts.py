#!/usr/bin/python3
"""What the windows of a running program show, read through the desktop's
accessibility bus (AT-SPI), as a screen reader reads them.

  accessible_texts.py texts APP         every text APP's windows show, one a
                                        line: ROLE<TAB>TEXT (names and contents
                                        of labels, buttons, boxes, table cells,
                                        text views, and the items of the lists
                                        and menus, which show when opened)
  accessible_texts.py centre APP ROLE NAME
                                        the screen point "X Y" at the middle
                                        of the showing, enabled object of APP whose
                                        role is ROLE and whose name is NAME
                                        (spaces at either end aside); status 1
                                        when none shows

APP is the accessible name of the application.  Status 2 when the
application is not on the bus.
"""
import sys

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    sys.exit(2)


def nodes(node):
    """The node and everything below it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def texts_of(node):
    found = [node.name] if node.name else []
    try:
        content = node.queryText().getText(0, -1)
    except NotImplementedError:
        content = ""
    if content and content != node.name:
        found.append(content)
    return found


# Roles whose items are read though they show only when opened.
OPENERS = {"combo box", "menu", "menu bar"}


def shown_nodes(node, opened=False):
    """The nodes that show, and the items of a showing list or menu."""
    if not (opened or node.getState().contains(pyatspi.STATE_SHOWING)):
        return
    yield node
    opened = opened or node.getRoleName() in OPENERS
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from shown_nodes(child, opened)


def print_texts(app):
    for i in range(app.childCount):
        for node in shown_nodes(app.getChildAtIndex(i)):
            for text in texts_of(node):
                print(f"{node.getRoleName()}\t{text}")


def showing(app, role, name):
    for node in nodes(app):
        if node.getRoleName() != role or node.name.strip() != name.strip():
            continue
        state = node.getState()
        if state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_ENABLED):
            yield node


def print_centre(app, role, name):
    for node in showing(app, role, name):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if box.width > 0 and box.height > 0:
            print(box.x + box.width // 2, box.y + box.height // 2)
            return 0
    return 1


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "texts":
        print_texts(application(arguments[1]))
        return 0
    if len(arguments) == 4 and arguments[0] == "centre":
        return print_centre(application(arguments[1]), arguments[2], arguments[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
