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
OPENER = "Bahn in der Zeit"
PERIOD = "Umlaufzeit P (Jahre)"
PERIASTRON = "Periastron T (Jahr)"
DISTANCE = "Entfernung R\u2080 (kpc)"
YEAR = "Jahr"
DATE = "Datum: %1"
TIMING_READOUT = "Abweichung der Zeitpunkte:"
PLAY, PAUSE = "Zeit abspielen", "Zeit anhalten"
BACK = "zurück zur Ellipse"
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
    ("Bahn in der Zeit", [Text(OPENER)]),
    ("model switch", [Text("Modell-Ellipse"), CHECKED]),
    ("S2 switch", [Text("S2-Ellipse"), UNCHECKED]),
    ("Tipp", [Text("Tipp")]),
    ("Info", [Text("Info")]),
    ("Ende", [Text("Ende")]),
]

# The time view, opened from the plane panel, and back: its sliders, value
# boxes and commands, the play that says the date when it stops, the tip and
# the help page.
TIME_VIEW = [
    Step("Bahn in der Zeit opens the time view", ("space",),
         [Text(OPENER), Text(PERIOD), Said("20,00"), Text(TIMING_READOUT)], quiet=1.5,
         absent=[Text(PERIASTRON)]),
    Step("Right on P", ("Right",), [Said("20,01")]),
    # The readout at rest names the new period.
    Step("Page Up on P: its value, then the readout at rest", ("Prior",),
         InOrder([Said("20,11"), Text(TIMING_READOUT), Said("20,11")]), quiet=1.5),
    Step("Tab to P's value box", ("Tab",), box(PERIOD, "20,11")),
    Step("Tab to T", ("Tab",), [Text(PERIASTRON), Said("2000,00")]),
    Step("Tab to T's value box", ("Tab",), box(PERIASTRON, "2000,00")),
    Step("Tab to R0", ("Tab",), [Text(DISTANCE), Said("10,00")]),
    Step("Tab to R0's value box", ("Tab",), box(DISTANCE, "10,00")),
    Step("Tab to the time view's Tipp", ("Tab",), [Text("Tipp")]),
    Step("Tab to Hilfe", ("Tab",), [Text("Hilfe")]),
    Step("Tab to zurück zur Ellipse", ("Tab",), [Text(BACK)]),
    Step("Tab to the play button", ("Tab",), [Text(PLAY)]),
    Step("the time plays", ("space",), [Text(PAUSE)], quiet=2.0),
    Step("the time stops: its date", ("space",), [Text(DATE)]),
    Step("Tab to the year", ("Tab",), [Text(YEAR), Text(DATE)]),
    Step("Right on the year", ("Right",), [Text(DATE)]),
    Step("Tab to the year's value box", ("Tab",), InOrder([Text(YEAR), Text(VALUE)])),
    Step("Tab to the velocities' switch", ("Tab",), [Text("Geschwindigkeiten"), UNCHECKED]),
    Step("velocities on", ("space",), [CHECKED]),
    Step("velocities off", ("space",), [UNCHECKED]),
    Step("back to the time view's Tipp", ("shift+Tab",) * 6, [Text("Tipp")]),
    Step("Tipp opens the time view's tip", ("space",),
         [Said("15,9"), Said("2002,3"), Said("8,0"), Text("Tipp schließen")], quiet=1.2),
    Step("Tipp schließen in the time view", ("space",), [Text("Tipp")]),
    Step("Tab to Hilfe again", ("Tab",), [Text("Hilfe")]),
    Step("Hilfe shows the help page", ("space",), [Said("Umlaufzeit P in Jahren"), Text("zurück")],
         quiet=1.2),
    Step("zurück from the help page", ("space",), [Text("Hilfe")]),
    Step("Tab to zurück zur Ellipse again", ("Tab",), [Text(BACK)]),
    Step("zurück zur Ellipse closes the time view", ("space",), [Text(OPENER)]),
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
    Step("back to Ω to zero", ("shift+Tab",) * 3, [Text(NODE), Text(ZERO)]),
    Step("back to Ω's value box", ("shift+Tab",), box(NODE, "-90")),
    Step("back to Ω", ("shift+Tab",), [Text(NODE), Said("-90")]),
    # One step from -90 changes the deviation's words (98 to 99 mas), so
    # the readout must follow once the slider has rested; the next step
    # leaves them as they are, so only its value is said.
    Step("Page Up on Ω: its value, then the readout at rest", ("Prior",),
         [Said("-89"), Text(READOUT), Said("mas")], quiet=1.5),
    Step("Page Up on Ω again", ("Prior",), [Said("-88")]),
    Step("to Tipp", ("Tab",) * 6, [Text("Tipp")]),
    Step("Tipp opens the tip", ("space",), TIP, quiet=1.2),
    Step("Tipp schließen", ("space",), [Text("Tipp")]),
    Step("to Info", ("Tab",), [Text("Info")]),
    Step("Info shows the info page", ("space",), INFO_PAGE, quiet=1.2),
    Step("zum Programm again", ("space",), [Text(E), Said("0,602")]),
    Step("to Bahn in der Zeit", ("Tab",) * 13, [Text(OPENER)]),
] + TIME_VIEW + [
    Step("to Ende", ("Tab",) * 5, [Text("Ende")]),
    Step("Ende: the page says the program has ended", ("space",),
         [Text("Stern S2 ist beendet.")], only="page"),
    Step("Ende closes the window", ("space",), [], only="desktop"),
]
