"""The walk of a blind student through Stern S2, key by key, with what the
screen reader must say at each step. Names are the program's German source
texts, translated through the catalogue for a walk in another language;
values and the screen reader's own words are checked in German only."""

from dataclasses import dataclass, field


@dataclass(frozen=True)
class Text:
    """A text of the program, said in the walk's language."""
    source: str


@dataclass(frozen=True)
class Said:
    """A value or a word of the screen reader's own, said in German."""
    words: str


class InOrder(list):
    """Words that must be said one after the other, each after the one
    before it: a value box's value after its name, not a piece of it."""


@dataclass
class Step:
    what: str
    keys: tuple
    expected: list = field(default_factory=list)
    # Seconds of silence after which the step is over: longer where an
    # announcement waits for the sliders to rest.
    quiet: float = 0.7
    # Only in the desktop window or only in the page.
    only: str = ""
    # What must not be said: a caption's piece beside the control's name.
    absent: list = field(default_factory=list)


E = "Exzentrizität e"
A = "Große Halbachse a (in Bogensekunden)"
OMEGA = "Periastronwinkel ω (Grad)"
I = "Inklination i (Grad)"
NODE = "Winkel Ω zur Knotenlinie"
VALUE = "%1, Wert"
ZERO = "%1 auf Null"
READOUT = "Abweichung von den Messungen:"
CHECKED, UNCHECKED = Said("ausgewählt"), Said("nicht ausgewählt")


def box(label, value):
    return InOrder([Text(label), Text(VALUE), Said(value)])


def zero(label):
    return [Text(label), Text(ZERO)]


# Tab through every control, row by row, from the first slider, after it
# was stepped to 0,602.
TAB_ROUND = [
    ("e's value box", box(E, "0,602")),
    ("ω", [Text(OMEGA), Said("0")]),
    ("ω's value box", box(OMEGA, "0")),
    ("ω to zero", zero(OMEGA)),
    ("a", [Text(A), Said("0,06372")]),
    ("a's value box", box(A, "0,06372")),
    ("i", [Text(I), Said("55")]),
    ("i's value box", box(I, "55")),
    ("i to zero", zero(I)),
    ("Ω", [Text(NODE), Said("-90")]),
    ("Ω's value box", box(NODE, "-90")),
    ("Ω to zero", zero(NODE)),
    ("model switch", [Text("Modell-Ellipse"), CHECKED]),
    ("S2 switch", [Text("S2-Ellipse"), UNCHECKED]),
    ("Tipp", [Text("Tipp")]),
    ("Info", [Text("Info")]),
    ("Ende", [Text("Ende")]),
]

INFO_PAGE = [Text("Anpassung der S2-Ellipse"), Said("Schwarzes Loch"), Text("zum Programm")]
TIP = [Said("0,884"), Said("66,3"), Said("133,9"), Said("228"), Text("Tipp schließen")]

WALK = [
    # Firefox may report the focus on "zum Programm" while the page is
    # still loading, which Orca then keeps without saying it; that the
    # focus is there the next step shows, and "Info" says the button.
    Step("start: the info page", (), [Text("Stern S2")] + INFO_PAGE[:-1], quiet=1.5),
    Step("zum Programm", ("space",), [Text(E), Said("0,591")], absent=[Text(A)]),
    Step("Right on e", ("Right",), [Said("0,592")]),
    Step("Page Up on e", ("Prior",), [Said("0,602")]),
] + [Step("Tab to " + what, ("Tab",), expected) for what, expected in TAB_ROUND] + [
    Step("back to Info", ("shift+Tab",), [Text("Info")]),
    Step("back to Tipp", ("shift+Tab",), [Text("Tipp")]),
    Step("back to the S2 switch", ("shift+Tab",), [Text("S2-Ellipse")]),
    Step("back to the model switch", ("shift+Tab",), [Text("Modell-Ellipse")]),
    Step("model off", ("space",), [UNCHECKED]),
    Step("model on", ("space",), [CHECKED]),
    Step("to the S2 switch", ("Tab",), [Text("S2-Ellipse")]),
    Step("S2 on: the readout appears", ("space",), [CHECKED, Text(READOUT), Said("mas")],
         quiet=1.5),
    Step("back to Ω to zero", ("shift+Tab", "shift+Tab"), [Text(NODE), Text(ZERO)]),
    Step("back to Ω's value box", ("shift+Tab",), box(NODE, "-90")),
    Step("back to Ω", ("shift+Tab",), [Text(NODE), Said("-90")]),
    # One step from -90 changes the deviation's words (98 to 99 mas), so
    # the readout must follow once the slider has rested; the next step
    # leaves them as they are, so only its value is said.
    Step("Page Up on Ω: its value, then the readout at rest", ("Prior",),
         [Said("-89"), Text(READOUT), Said("mas")], quiet=1.5),
    Step("Page Up on Ω again", ("Prior",), [Said("-88")]),
    Step("to Tipp", ("Tab", "Tab", "Tab", "Tab", "Tab"), [Text("Tipp")]),
    Step("Tipp opens the tip", ("space",), TIP, quiet=1.2),
    Step("Tipp schließen", ("space",), [Text("Tipp")]),
    Step("to Info", ("Tab",), [Text("Info")]),
    Step("Info shows the info page", ("space",), INFO_PAGE, quiet=1.2),
    Step("zum Programm again", ("space",), [Text(E), Said("0,602")]),
    Step("to Ende", ("Tab",) * 17, [Text("Ende")]),
    Step("Ende: the page says the program has ended", ("space",),
         [Text("Stern S2 ist beendet.")], only="page"),
    Step("Ende closes the window", ("space",), [], only="desktop"),
]
