#!/usr/bin/python3
"""Draws every picture of the Fennrow KV-3 editor into images/.

The pictures are committed, so only a change of the artwork needs this script. It takes
no arguments and writes the same bytes on every run.

Debian packages: python3-numpy, python3-pil, pngquant.

All lengths are editor pixels (the panel is 1000 x 119) and all positions are the editor's
own, so a widget and the socket behind it are drawn from the same numbers. Shapes are
signed distances, negative inside. Solid parts are height maps, lit by one light at the
upper left. Whatever never moves (sockets, scales, the knobs' shadows) is in the background.
"""

import copy
import functools
import io
import math
import os
import subprocess
from pathlib import Path
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

RESOURCES = Path(__file__).resolve().parent
REGULAR = RESOURCES / "fonts" / "source_sans_pro.otf"
SEMIBOLD = RESOURCES / "fonts" / "source_sans_pro_semibold.otf"

PICTURE_SCALE = 2  # picture pixels per editor pixel: sharp up to an interface size of 200%
OVERSAMPLING = 3
DENSITY = PICTURE_SCALE * OVERSAMPLING  # samples per editor pixel while drawing


# ---- Colours and light ---------------------------------------------------------------------


def rgb(code):
    return np.array([code >> 16, code >> 8 & 255, code & 255], np.float32) / 255


BLACK = rgb(0x000000)
WHITE = rgb(0xFFFFFF)
ENAMEL = rgb(0x24464A)
RECESS = rgb(0x070C0D)
RUBBER = rgb(0x26292C)
STEEL = rgb(0xC9CFD2)
BRASS = rgb(0xDDB972)
IVORY = rgb(0xF4EEDC)
SAGE = rgb(0xA5BFBA)
GREEN = rgb(0x5CF08A)
AMBER = rgb(0xFFAE2E)
RED = rgb(0xFF5232)

TO_LIGHT = np.array([-0.36, -0.66, 0.66])  # x right, y down, z towards the viewer
HALFWAY = (TO_LIGHT + [0, 0, 1]) / np.linalg.norm(TO_LIGHT + [0, 0, 1])
SHADOW_SLANT = -TO_LIGHT[:2] / TO_LIGHT[2]  # a shadow's offset per pixel of height


# ---- Layout: the bounds are those that the editor gives its widgets ------------------------


class Box(NamedTuple):
    x: float
    y: float
    width: float
    height: float

    @classmethod
    def around(cls, centre, width, height):
        return cls(centre[0] - width / 2, centre[1] - height / 2, width, height)

    @property
    def centre(self):
        return self.x + self.width / 2, self.y + self.height / 2

    def grown(self, margin):
        return Box.around(self.centre, self.width + 2 * margin, self.height + 2 * margin)


PANEL = Box(0, 0, 1000, 119)
ABOUT = Box(0, 0.5, 1000, 118)  # a pixel shorter than the panel, and centred on it
POWER = Box(30, 33, 88, 51)
LIMIT = Box(157, 30, 40, 40)
LINK = Box(194, 30, 40, 40)
REDUCTION_METER = Box(735, 52, 110, 29)
THRESHOLD_METER = Box(845, 52, 27, 30)
BANNER = Box(2, 121, 171, 27)
SETTINGS = Box(954, 120, 23, 27)

EAR_WIDTH = 22
TITLE_BASELINE = 21
END_STOP_BASELINE = 105  # every scale's first and last number stand in one line
UNIT_BASELINE = 110
POWER_SLOT = Box(38, 37, 72, 26)  # level with the two push buttons
BUTTON_SIZE = 26
BUTTON_FRAME_PIXELS = (80, 81)  # the odd row is squeezed out when the editor draws it
METER_WINDOW = Box(735, 33, 146, 68)
NAME_CENTRE_X = 930  # under the invisible About button

KNOB_FRAMES = 101
KNOB_RADIUS = 24.5
SCALE_RADIUS = 28.3
KNOB_SWEEP = (1.2 * math.pi, 2.8 * math.pi)  # the slider's arc, clockwise from twelve o'clock


class Knob(NamedTuple):
    name: str
    bounds: Box
    metal: np.ndarray  # brass marks the two level controls, which can be moved as a pair
    unit: str
    breakpoints: list  # the displayed values at equal steps of travel, as in the processor
    numbers: dict  # value: text, at a large dot
    marks: list  # values at a small dot


KNOBS = [
    Knob("Gain", Box(242, 33, 74, 74), BRASS, "dB",
         [-36, -30, -20, -10, -5, -2, 0, 2, 5, 10, 20, 30, 36],
         {-36: "−36", -20: "−20", -5: "−5", 0: "0", 5: "+5", 20: "+20", 36: "+36"},
         [-30, -10, -2, 2, 10, 30]),
    Knob("Ratio", Box(345, 33, 74, 74), STEEL, "1 : n",
         [2, 2.5, 3, 5.5, 7, 10, 20, 30, 100],
         {2: "2", 3: "3", 5: "5", 7: "7", 10: "10", 20: "20", 30: "30", 100: "∞"},
         [2.5, 4, 6, 8, 9, 15, 25, 50]),
    Knob("Attack", Box(447, 33, 74, 74), STEEL, "ms",
         [0.2, 0.44905, 1.19852, 1.69953, 2.05197, 2.83863, 4.7483, 8.19895, 12.18325, 16.00199, 20],
         {0.2: "0.2", 1: "1", 2: "2", 3: "3", 5: "5", 10: "10", 15: "15", 20: "20"},
         [0.5, 1.5, 2.5, 4, 7.5, 12.5, 17.5]),
    Knob("Release", Box(549, 33, 74, 74), STEEL, "sec",
         [0.1, 0.17708, 0.20457, 0.33945, 0.63218, 1, 1.31465, 1.4794, 1.61879, 1.83506, 2],
         {0.1: "0.1", 0.2: "0.2", 0.5: "0.5", 1: "1", 1.5: "1.5", 2: "2"},
         [0.15, 0.3, 0.4, 0.75, 1.25, 1.75]),
    Knob("Output", Box(649, 33, 74, 74), BRASS, "dB",
         [-24, -22.3, -15.3641, -11.2511, -9.3921, -7.3592, -3.601, 1.3972, 5.8795, 9.5135, 18],
         {-24: "−∞", -18: "−18", -12: "−12", -6: "−6", 0: "0", 6: "+6", 18: "+18"},
         [-21, -15, -9, -3, 3, 9, 12, 15]),
]

# The reduction in dB at which each lamp comes on, and its colour.
REDUCTION_LAMPS = [(3, AMBER), (4, AMBER), (5, AMBER), (6, AMBER), (7, AMBER), (8, AMBER), (11, RED), (14, RED)]
LAMP_PITCH = 13
THRESHOLD_FRAMES = 11
THRESHOLD_RADIUS = 6.5


class Type(NamedTuple):
    size: float
    tracking: float = 0
    font: Path = SEMIBOLD


TITLE = Type(12.4, 1.2)
NUMBER = Type(11)

DESCRIPTION = "STEREO FEEDBACK COMPRESSOR"


# ---- The canvas ----------------------------------------------------------------------------


def ramp(value, start, end):
    """0 at start, 1 at end, with smooth shoulders."""
    t = np.clip((value - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def inside(distance):
    return np.clip(0.5 - distance * DENSITY, 0, 1)


def shade(colour, brightness):
    return colour * np.asarray(brightness, np.float32)[..., None]


def mix(first, second, amount):
    return first + shade(second - first, amount)


def blur(mask, radius):
    image = Image.fromarray(np.uint8(mask * 255)).filter(ImageFilter.GaussianBlur(radius * DENSITY))
    return np.asarray(image, np.float32) / 255


def shoulder(distance, width):
    """The height of a slab whose edge is rounded over the given width."""
    t = np.clip(1 + distance / width, 0, 1)
    return 0.6 * width * (1 - t * t)


def lit(colour, height, gloss=0.3, polish=24):
    """A height map under the light. A level surface keeps its own colour."""
    slope_y, slope_x = np.gradient(height, 1 / DENSITY)
    length = np.sqrt(slope_x**2 + slope_y**2 + 1)

    def facing(direction):
        return np.maximum(direction[2] - slope_x * direction[0] - slope_y * direction[1], 0) / length

    return shade(colour, 0.25 + 0.75 * facing(TO_LIGHT) / TO_LIGHT[2]) + shade(WHITE, gloss * facing(HALFWAY) ** polish)


def polar(centre, radius, angle):
    """Angles run clockwise from twelve o'clock, as the slider's do."""
    return centre[0] + radius * math.sin(angle), centre[1] - radius * math.cos(angle)


class Canvas:
    """An oversampled piece of the editor, with premultiplied alpha."""

    def __init__(self, box, pixels=None):
        self.size = pixels or (round(box.width * PICTURE_SCALE), round(box.height * PICTURE_SCALE))
        columns, rows = (n * OVERSAMPLING for n in self.size)
        self.x, self.y = np.meshgrid(box.x + (np.arange(columns, dtype=np.float32) + 0.5) * box.width / columns,
                                     box.y + (np.arange(rows, dtype=np.float32) + 0.5) * box.height / rows)
        self.rgba = np.zeros((rows, columns, 4), np.float32)

    def part(self, box):
        """A view of the same samples, so that a small detail does not cost the whole panel."""
        rows = slice(*np.searchsorted(self.y[:, 0], [box.y, box.y + box.height]))
        columns = slice(*np.searchsorted(self.x[0], [box.x, box.x + box.width]))
        view = copy.copy(self)
        view.x, view.y, view.rgba = self.x[rows, columns], self.y[rows, columns], self.rgba[rows, columns]
        return view

    def distance(self, point):
        return np.hypot(self.x - point[0], self.y - point[1])

    def angle(self, centre):
        return np.arctan2(self.x - centre[0], centre[1] - self.y)

    def rounded(self, box, radius):
        dx = np.abs(self.x - box.centre[0]) - box.width / 2 + radius
        dy = np.abs(self.y - box.centre[1]) - box.height / 2 + radius
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius

    def stroke(self, points, widths):
        """A line through the points, with one width or a width at each point."""
        widths = np.broadcast_to(widths, len(points))
        nearest = np.inf
        for (x0, y0), (x1, y1), w0, w1 in zip(points, points[1:], widths, widths[1:]):
            dx, dy = x1 - x0, y1 - y0
            t = np.clip(((self.x - x0) * dx + (self.y - y0) * dy) / (dx * dx + dy * dy), 0, 1)
            nearest = np.minimum(nearest, self.distance((x0 + t * dx, y0 + t * dy)) - (w0 + t * (w1 - w0)) / 2)
        return nearest

    def lettering(self, text, x, baseline, style, align=0.5):
        """The mask of a text; align is 0 for flush left, 0.5 for centred, 1 for flush right."""
        glyphs, width = set_type(text, style)
        image = Image.new("L", self.x.shape[::-1])
        for glyph, font, offset, drop in glyphs:
            position = (x - align * width + offset - self.x[0, 0], baseline + drop - self.y[0, 0])
            ImageDraw.Draw(image).text([round(p * DENSITY + 0.5) for p in position], glyph, 255, font, "ls")
        return np.asarray(image, np.float32) / 255

    def paint(self, colour, mask=1):
        cover = np.clip(np.asarray(mask, np.float32), 0, 1)[..., None]
        self.rgba *= 1 - cover
        self.rgba[..., :3] += np.clip(colour, 0, 1) * cover
        self.rgba[..., 3:] += cover

    def shadow(self, mask, height, strength):
        """The shadow of something that stands this high above the surface."""
        offset = np.round(SHADOW_SLANT[::-1] * height * DENSITY).astype(int)
        self.paint(BLACK, strength * np.roll(blur(mask, 0.6 * height), offset, (0, 1)))

    def fade_at_edges(self, width):
        """Takes glows to nothing at a widget's bounds, where they would show as a cut."""
        rows, columns = (np.minimum(np.arange(n), np.arange(n)[::-1]) for n in self.x.shape)
        self.rgba *= ramp(np.minimum.outer(rows, columns), OVERSAMPLING, width * DENSITY)[..., None]

    def picture(self, grain=0.003):
        """The finished pixels. Grain hides the palette's steps; it is the same in every frame
        of a filmstrip, so it neither flickers nor keeps the frames from compressing."""
        width, height = self.size
        rgba = self.rgba.reshape(height, OVERSAMPLING, width, OVERSAMPLING, 4).mean((1, 3))
        rgba[..., :3] /= np.maximum(rgba[..., 3:], 1e-6)
        rgba[..., :3] += np.random.RandomState(1).normal(0, grain, (height, width, 1))
        pixels = np.uint8(np.clip(rgba, 0, 1) * 255 + 0.5)
        pixels[pixels[..., 3] == 0] = 0
        return pixels


# ---- Lettering -----------------------------------------------------------------------------

CAP_HEIGHT = 0.65  # of the type size
INFINITY_ENLARGEMENT = 1.4  # the font's own sign is too small to read beside its figures


@functools.cache
def load_font(path, size):
    return ImageFont.truetype(str(path), round(size * DENSITY))


def set_type(text, style):
    """Returns each glyph with its font, offset and drop below the baseline, and the whole width."""
    glyphs, pen = [], 0
    for glyph, following in zip(text, text[1:] + " "):
        size = style.size * (INFINITY_ENLARGEMENT if glyph == "∞" else 1)
        font = load_font(style.font, size)
        glyphs.append((glyph, font, pen, (size - style.size) * CAP_HEIGHT / 2))
        kerned_advance = font.getlength(glyph + following) - font.getlength(following)
        pen += kerned_advance / DENSITY + style.tracking
    return glyphs, pen - style.tracking


def around_text(canvas, text, x, baseline, style, align):
    width = set_type(text, style)[1]
    return canvas.part(Box(x - align * width, baseline - style.size, width, 1.3 * style.size).grown(5))


def print_text(canvas, text, x, baseline, style, colour=IVORY, align=0.5):
    canvas = around_text(canvas, text, x, baseline, style, align)
    mask = canvas.lettering(text, x, baseline, style, align)
    canvas.shadow(mask, 0.6, 0.5)
    canvas.paint(colour, mask)


def raise_metal(canvas, mask, metal):
    """Stands a shape on the plate, as if cut from sheet metal."""
    sheen = np.interp(canvas.y, np.linspace(canvas.y.min(), canvas.y.max(), 3), [1.2, 1.0, 0.74])
    canvas.shadow(mask, 1.1, 0.8)
    canvas.paint(lit(shade(metal, sheen), 0.4 * blur(mask, 0.3), gloss=0.35), mask)


def raise_text(canvas, text, x, baseline, style, metal, align=0.5):
    canvas = around_text(canvas, text, x, baseline, style, align)
    raise_metal(canvas, canvas.lettering(text, x, baseline, style, align), metal)


def rule(canvas, left, right, y, colour=SAGE, strength=0.45):
    box = Box(left, y, right - left, 1)
    canvas = canvas.part(box.grown(1))
    canvas.paint(colour, strength * inside(canvas.rounded(box, 0)))


# ---- Emblems -------------------------------------------------------------------------------


def bend(start, control, end, steps=17):
    t = np.linspace(0, 1, steps)[:, None]
    return (1 - t) ** 2 * np.array(start) + 2 * t * (1 - t) * np.array(control) + t**2 * np.array(end)


def bulrush(canvas, foot, height, lean, weight):
    stem = bend(foot, (foot[0], foot[1] - 0.6 * height), (foot[0] + lean, foot[1] - height))
    return np.minimum(canvas.stroke(stem, np.linspace(weight, 0.6 * weight, len(stem))),
                      canvas.stroke(stem[8:14], 3 * weight))


def blade(canvas, foot, height, lean, weight):
    rib = bend(foot, (foot[0] + 0.15 * lean, foot[1] - 0.75 * height), (foot[0] + lean, foot[1] - height))
    return canvas.stroke(rib, weight * np.sin(np.linspace(0.6, math.pi, len(rib))))


def draw_emblem(canvas, centre, radius):
    """The product's mark: a row of fen rushes in a ring."""
    canvas = canvas.part(Box.around(centre, 2 * radius, 2 * radius).grown(5))
    unit = radius / 16
    plants = [(bulrush, -4, 23, -2.5, 1.1), (bulrush, 0, 29, 0, 1.1), (bulrush, 4, 25.5, 2.5, 1.1),
              (blade, -6, 16, -6.5, 1.9), (blade, 6, 16, 6.5, 1.9)]
    shapes = [plant(canvas, (centre[0] + x * unit, centre[1] + radius), height * unit, lean * unit, weight * unit)
              for plant, x, height, lean, weight in plants]
    disc = canvas.distance(centre) - radius
    canvas.paint(RECESS, 0.45 * inside(disc))
    raise_metal(canvas, inside(np.minimum(np.maximum(np.min(shapes, 0), disc), np.abs(disc) - 0.7 * unit)), BRASS)


def quill(canvas, nib):
    """The mask of the maker's mark, which rises to the right of its nib."""
    x, y = nib
    shaft = bend(nib, (x + 5, y - 11), (x + 17, y - 18), 33)
    vane = canvas.stroke(shaft[8:], 6.4 * np.sin(np.linspace(0.15, math.pi, 25)) ** 0.9)
    cuts = [canvas.stroke(shaft[8:26], np.linspace(1.1, 0.2, 18))]
    cuts += [canvas.stroke([shaft[n] + (1.2, 0.6), shaft[n] + (6, -0.4)], (0.2, 1.1)) for n in (14, 20)]
    return np.maximum(inside(vane) * (1 - inside(np.min(cuts, 0))),
                      inside(canvas.stroke(shaft[:9], np.linspace(0.5, 1.5, 9))))


# ---- The faceplate -------------------------------------------------------------------------


def brushing(canvas, seed):
    """Fine horizontal streaks, about -1 to 1."""
    rows, columns = canvas.x.shape
    noise = np.random.RandomState(seed).normal(0, 1, (rows // OVERSAMPLING, columns // (30 * DENSITY) + 2))
    return np.asarray(Image.fromarray(np.float32(noise)).resize((columns, rows), Image.BICUBIC))


def spun(canvas, centre, metal):
    """A lathe-turned face, whose highlights fan out along the direction of the light."""
    radius = canvas.distance(centre)
    turn = canvas.angle(centre) - math.atan2(TO_LIGHT[0], -TO_LIGHT[1])
    rings = np.interp(radius * 2.6, np.arange(256), np.random.RandomState(2).normal(0, 0.014, 256))
    fan = 0.36 * np.cos(turn) ** 8 + 0.16 * np.cos(turn) ** 2 + 0.10 * np.sin(turn) ** 12 + 0.06 * np.cos(turn)
    return shade(metal, 0.64 + fan + rings)


def cut_recess(canvas, outline, floor=RECESS):
    """An opening with a chamfered edge."""
    canvas.paint(lit(0.85 * ENAMEL, 1.3 * ramp(outline, -0.4, 1.9), gloss=0.3, polish=14), inside(outline - 1.4))
    canvas.paint(floor, inside(outline))


def draw_socket(canvas, box, radius):
    canvas = canvas.part(box.grown(4))
    cut_recess(canvas, canvas.rounded(box, radius))


def draw_rack_screw(canvas, centre):
    canvas = canvas.part(Box.around(centre, 24, 24))
    canvas.paint(RECESS, inside(canvas.rounded(Box.around(centre, 16, 7.5), 3.75)))
    head = canvas.distance(centre) - 5.4
    canvas.shadow(inside(head), 1.6, 0.75)
    hexagon = np.max([np.cos(canvas.angle(centre) - 0.02 * centre[1] - n * math.pi / 3) for n in range(6)], 0)
    socket = hexagon * canvas.distance(centre) - 2.1
    height = shoulder(head, 2.6) + 0.6 * ramp(socket, -0.7, 0.3)
    canvas.paint(lit(0.72 * spun(canvas, centre, STEEL), height, gloss=0.5), inside(head))
    canvas.paint(RECESS, 0.88 * inside(socket + 0.25))


def draw_chassis(canvas):
    """A thick enamelled plate over a darker one, which shows at both ends as the rack ears."""
    ears = shade(1.15 * RUBBER, 1.15 - 0.4 * canvas.y / PANEL.height + 0.05 * brushing(canvas, 3))
    canvas.paint(BLACK)
    outline = canvas.rounded(PANEL, 3)
    canvas.paint(lit(ears, shoulder(outline, 1.6)), inside(outline))

    outline = canvas.rounded(Box(EAR_WIDTH, 0, PANEL.width - 2 * EAR_WIDTH, PANEL.height), 3)
    pool = np.exp(-(((canvas.x - 380) / 420) ** 2) - ((canvas.y + 10) / 105) ** 2)
    enamel = shade(ENAMEL, 0.86 - 0.2 * canvas.y / PANEL.height + 0.36 * pool + 0.016 * brushing(canvas, 4))
    canvas.paint(BLACK, 0.8 * ramp(outline, 3, -1))
    canvas.paint(lit(enamel, 1.2 * shoulder(outline, 2.6), gloss=0.3, polish=40), inside(outline))

    for x in (EAR_WIDTH / 2, PANEL.width - EAR_WIDTH / 2):
        for y in (19, PANEL.height - 19):
            draw_rack_screw(canvas, (x, y))


def print_title(canvas, text, box):
    print_text(canvas, text.upper(), box.centre[0], TITLE_BASELINE, TITLE)


def print_description(canvas, left, top, style, colour):
    rule(canvas, left, left + set_type(DESCRIPTION, style)[1], top, BRASS, 0.6)
    print_text(canvas, DESCRIPTION, left, round(top + 1.4 * style.size), style, colour, align=0)


def pointer_angle(travel):
    return KNOB_SWEEP[0] + travel * (KNOB_SWEEP[1] - KNOB_SWEEP[0])


def scale_angle(knob, value):
    return pointer_angle(np.interp(value, knob.breakpoints, np.linspace(0, 1, len(knob.breakpoints))))


def print_number(canvas, text, centre, angle):
    """Moves a number outwards along its mark until its nearest corner or side clears the scale."""
    clearance = SCALE_RADIUS + 4
    width, height = set_type(text, NUMBER)[1], CAP_HEIGHT * NUMBER.size
    for radius in np.arange(clearance, 2 * clearance, 0.1):
        x, y = polar((0, 0), radius, angle)
        if math.hypot(max(abs(x) - width / 2 + 0.8, 0), max(abs(y) - height / 2, 0)) >= clearance:
            break
    # A baseline on a whole pixel keeps small figures crisp at 100%.
    at_end_stop = np.isclose(angle, KNOB_SWEEP).any()
    baseline = END_STOP_BASELINE if at_end_stop else round(centre[1] + y + height / 2)
    print_text(canvas, text, centre[0] + x, baseline, NUMBER)


def draw_dial(canvas, knob):
    centre = knob.bounds.centre
    dial = canvas.part(knob.bounds.grown(14))
    body = dial.distance(centre) - KNOB_RADIUS
    cut_recess(dial, body - 0.6)
    dial.shadow(inside(body + 0.5), 6.5, 0.85)

    # The marks are dots: a dash beside a number would read as a minus sign.
    for values, radius, colour in ((knob.marks, 0.8, SAGE), (knob.numbers, 1.3, IVORY)):
        for value in values:
            dial.paint(colour, inside(dial.distance(polar(centre, SCALE_RADIUS, scale_angle(knob, value))) - radius))

    for value, text in knob.numbers.items():
        print_number(canvas, text, centre, scale_angle(knob, value))
    print_text(canvas, knob.unit, centre[0], UNIT_BASELINE, NUMBER, BRASS)
    print_title(canvas, knob.name, knob.bounds)


def lamp_centre(index):
    x, y = REDUCTION_METER.centre
    return x + (index - (len(REDUCTION_LAMPS) - 1) / 2) * LAMP_PITCH + 0.5, y + 0.5


def draw_meter_window(canvas):
    window = canvas.part(METER_WINDOW.grown(4))
    outline = window.rounded(METER_WINDOW, 4)
    depth = (window.y - METER_WINDOW.y) / METER_WINDOW.height
    cut_recess(window, outline, mix(rgb(0x121C1E), RECESS, depth))
    reflection = ramp(window.x - METER_WINDOW.x + 50 * depth, 84, 82) * (1 - depth)
    window.paint(SAGE, 0.07 * reflection * inside(outline + 1))
    window.paint(BLACK, 0.7 * ramp(outline, -3 - 2 * (1 - depth), 0) * inside(outline))

    for index, (decibels, _) in enumerate(REDUCTION_LAMPS):
        print_text(canvas, str(decibels), lamp_centre(index)[0], 51, Type(10.6, -0.7))
    left, right = lamp_centre(0)[0], lamp_centre(len(REDUCTION_LAMPS) - 1)[0] - 1
    middle = REDUCTION_METER.centre[0]
    rule(canvas, left, middle - 11, 87)
    rule(canvas, middle + 11, right, 87)
    print_text(canvas, "dB", middle, 91, NUMBER, BRASS)
    print_text(canvas, "THRESH", THRESHOLD_METER.centre[0], 91, Type(10))
    print_title(canvas, "Gain reduction", METER_WINDOW)


def button_cap(bounds):
    """A little left of the widget's centre, to leave room for the Gain scale."""
    return Box.around((bounds.centre[0] - 2, bounds.centre[1]), BUTTON_SIZE, BUTTON_SIZE)


def draw_switch_section(canvas):
    draw_socket(canvas, POWER_SLOT.grown(1.5), 5)
    print_title(canvas, "Power", POWER)
    for name, bounds in (("Limit", LIMIT), ("Link", LINK)):
        draw_socket(canvas, button_cap(bounds).grown(1.5), 5)
        print_text(canvas, name.upper(), button_cap(bounds).centre[0], TITLE_BASELINE, Type(TITLE.size, 0.3))

    print_description(canvas, POWER_SLOT.x - 2, 84, Type(10.8, 1.1), SAGE)


def draw_name(canvas):
    draw_emblem(canvas, (NAME_CENTRE_X, 33), 18)
    raise_text(canvas, "FENNROW", NAME_CENTRE_X, 72, Type(14.4, 1.2), IVORY)
    raise_text(canvas, "KV-3", NAME_CENTRE_X, 101, Type(31, 1.8), BRASS)


def background():
    canvas = Canvas(PANEL)
    draw_chassis(canvas)
    draw_switch_section(canvas)
    for knob in KNOBS:
        draw_dial(canvas, knob)
    draw_meter_window(canvas)
    draw_name(canvas)
    return canvas.picture(grain=0.005)


# ---- Knobs ---------------------------------------------------------------------------------

GRIP_RADIUS = 20.6
GRIP_FLUTES = 14
CAP_RADIUS = 15.5


def knob_frame(knob, travel):
    """A skirt, a fluted grip and a metal cap. The grip and the pointer turn; the light stays."""
    canvas = Canvas(knob.bounds)
    centre, angle = knob.bounds.centre, pointer_angle(travel)
    view = canvas.part(Box.around(centre, 2 * KNOB_RADIUS, 2 * KNOB_RADIUS).grown(2))
    radius = view.distance(centre)

    skirt = radius - KNOB_RADIUS
    view.paint(lit(RUBBER, shoulder(skirt, 1.4) - 0.3 * radius, gloss=0.22), inside(skirt))

    flutes = (0.5 - 0.5 * np.cos(GRIP_FLUTES * (view.angle(centre) - angle))) ** 0.8
    grip = radius - GRIP_RADIUS + 1.3 * flutes
    view.shadow(inside(grip), 2, 0.85 * inside(skirt))
    view.paint(lit(1.1 * RUBBER, 1.2 * shoulder(grip, 4), gloss=0.42, polish=13), inside(grip))

    cap = radius - CAP_RADIUS
    view.paint(BLACK, 0.85 * inside(cap - 0.6))
    view.paint(lit(0.8 * knob.metal, shoulder(cap, 2.2), gloss=0.6, polish=16), inside(cap))
    view.paint(spun(view, centre, knob.metal), inside(cap + 1.4))

    # One line, dark on the metal and light on the rubber, so that it shows along its whole length.
    pointer = view.stroke([polar(centre, 4.5, angle), polar(centre, KNOB_RADIUS - 1.6, angle)], 2.4)
    view.paint(RECESS, inside(pointer) * inside(cap - 0.6))
    view.paint(WHITE, inside(pointer) * inside(0.6 - cap))
    return canvas.picture(grain=0)  # the turning marks on the cap do the grain's work


# ---- Lamps and switches --------------------------------------------------------------------


def draw_lens(canvas, outline, box, colour, level, halo):
    """A tinted lens with a lamp behind it, which is dark at level 0 and full at 1."""
    spread = ((canvas.x - box.centre[0]) / box.width) ** 2 + ((canvas.y - box.centre[1]) / box.height) ** 2
    dome = shoulder(outline, 2.2) - 0.12 * box.height * spread
    dark = lit(mix(RUBBER, colour, 0.12) * 0.85, dome, gloss=0.3)
    bright = mix(colour, rgb(0xFFFBE0), 0.75 * level * np.exp(-9 * spread))
    bright = shade(bright, 1 - 0.25 * ramp(outline, -2.2, 0)) + lit(BLACK, dome, gloss=0.3)
    canvas.paint(colour, 0.55 * level * np.exp(-np.maximum(outline, 0) / halo))
    canvas.paint(mix(dark, bright, level), inside(outline))


def power_frame(on):
    """A slide switch that uncovers the word for its state."""
    canvas = Canvas(POWER)
    left, right = (Box(POWER_SLOT.x + n * POWER_SLOT.width / 2, POWER_SLOT.y, POWER_SLOT.width / 2, POWER_SLOT.height)
                   for n in (0, 1))
    legend, slider = (left, right) if on else (right, left)

    draw_lens(canvas, canvas.rounded(legend.grown(-1), 3), legend, GREEN if on else RUBBER, on, halo=2.2)
    word = canvas.lettering("ON" if on else "OFF", legend.centre[0], legend.centre[1] + 4, Type(12.4, 0.8))
    canvas.paint(0.14 * GREEN if on else SAGE, word)

    outline = canvas.rounded(slider, 3.5)
    across = canvas.x - slider.centre[0]
    ribs = 0.3 * np.cos(across * math.pi / 2) * ramp(np.abs(across), 11, 9.5) * ramp(outline, -3.5, -5)
    steel = shade(STEEL, 0.76 - 0.011 * (canvas.y - slider.centre[1]) + 0.015 * brushing(canvas, 5))
    canvas.shadow(inside(outline), 2.4, 0.75)
    canvas.paint(lit(steel, shoulder(outline, 2.2) + 1.4 * ribs, gloss=0.45), inside(outline))
    canvas.fade_at_edges(3)
    return canvas.picture()


def limit_symbol(canvas, x, y):
    """A transfer curve that meets a ceiling."""
    return canvas.stroke([(x - 7, y + 6), *bend((x - 2.5, y - 2), (x - 1, y - 4.5), (x + 2, y - 4.5)), (x + 7, y - 4.5)], 2)


def link_symbol(canvas, x, y):
    """Two rings, one for each channel."""
    return np.min([np.abs(canvas.distance((x + side, y)) - 4.9) - 0.85 for side in (-3.2, 3.2)], 0)


def button_frame(bounds, symbol, on):
    canvas = Canvas(bounds, BUTTON_FRAME_PIXELS)
    cap = button_cap(bounds).grown(-0.5 if on else 0)  # a latched button sits deeper
    outline = canvas.rounded(cap, 3.5)
    if not on:
        canvas.shadow(inside(outline), 2, 0.6)
    draw_lens(canvas, outline, cap, AMBER if on else SAGE, on, halo=2.4)
    canvas.paint(0.17 * AMBER if on else 0.85 * SAGE, inside(symbol(canvas, *cap.centre)))
    canvas.fade_at_edges(4)
    return canvas.picture()


def button_strip(bounds, symbol):
    return np.vstack([button_frame(bounds, symbol, on) for on in (False, True)])


def reduction_frame(lamps_lit):
    canvas = Canvas(REDUCTION_METER)
    # The dark lamps go first, so that a lit neighbour's glow falls on them.
    for index, (_, colour) in reversed(list(enumerate(REDUCTION_LAMPS))):
        lens = Box.around(lamp_centre(index), 8, 18)
        outline = canvas.rounded(lens, 2)
        canvas.paint(BLACK, 0.5 * inside(outline - 0.8))
        draw_lens(canvas, outline, lens, colour, index < lamps_lit, halo=2.2)
    canvas.fade_at_edges(4)
    return canvas.picture()


def threshold_frame(level):
    canvas = Canvas(THRESHOLD_METER)
    centre = THRESHOLD_METER.centre
    outline = canvas.distance(centre) - THRESHOLD_RADIUS
    bezel = np.abs(outline - 0.9) - 0.9
    canvas.paint(lit(0.42 * STEEL, shoulder(bezel, 0.9), gloss=0.5), inside(bezel))
    # The curve lifts the first steps, which are the ones that show compression beginning.
    lens = Box.around(centre, 2 * THRESHOLD_RADIUS, 2 * THRESHOLD_RADIUS)
    draw_lens(canvas, outline, lens, GREEN, level**0.6, halo=3.2)
    canvas.fade_at_edges(3.5)
    return canvas.picture()


# ---- The bottom bar ------------------------------------------------------------------------


def banner_frame(pressed):
    canvas = Canvas(BANNER)
    baseline = 138 + pressed
    canvas.paint(IVORY if pressed else BRASS, quill(canvas, (21, baseline + 4)))
    for word, x, font, colour in (("QUILLANE", 44, SEMIBOLD, IVORY), ("AUDIO", 116, REGULAR, SAGE)):
        canvas.paint(BRASS if pressed else colour, canvas.lettering(word, x, baseline, Type(12.4, 1.6, font), align=0))
    return canvas.picture(grain=0)


def settings_frame(pressed):
    canvas = Canvas(SETTINGS)
    centre = (SETTINGS.centre[0], SETTINGS.centre[1] + pressed)
    radius = canvas.distance(centre)
    teeth = ramp(np.cos(8 * canvas.angle(centre)), -0.55, 0.55)
    gear = np.maximum(radius - 6 - 2.3 * teeth, 2.9 - radius)
    canvas.paint(lit(BRASS if pressed else SAGE, 0.6 * shoulder(gear, 1)), inside(gear))
    return canvas.picture(grain=0)


# ---- The About picture ---------------------------------------------------------------------

HINTS = [("Right-drag Gain or Output", "moves the other the opposite way"),
         ("Double-click a knob", "returns it to its default"),
         ("Right-click the panel", "opens the settings")]


def draw_reed_bed(canvas):
    """Rushes against a low sun, in three rows that darken towards the viewer."""
    random = np.random.RandomState(7)
    for haze, count, tallest, weight in ((0.5, 70, 46, 0.7), (0.22, 44, 66, 1.0), (0, 24, 92, 1.4)):
        for x in np.linspace(0, 1, count) ** 1.25 * 300 + random.uniform(-4, 4, count):
            height = tallest * random.uniform(0.6, 1) * (0.12 + 0.88 * ramp(x, 320, 30))
            view = canvas.part(Box(x - 30, 116 - height, 70, height + 4))
            plant, sway, girth = (bulrush, 0.1, 1) if random.rand() < 0.4 and height > 28 else (blade, 0.3, 1.7)
            shape = plant(view, (x, 120), height, height * sway * random.uniform(-0.6, 1), girth * weight)
            view.paint(mix(RECESS, view.rgba[..., :3], haze), inside(shape))


def about():
    """The upper right corner stays dark and empty: the editor writes the version there."""
    canvas = Canvas(ABOUT)
    sun = (150, 88)
    canvas.paint(mix(RECESS, ENAMEL, 0.15 + 0.75 * np.exp(-(((canvas.x - 170) / 430) ** 2)) * (0.5 + canvas.y / 238)))
    canvas.paint(BRASS, 0.6 * np.exp(-np.hypot((canvas.x - sun[0]) / 90, (canvas.y - sun[1] - 10) / 44) ** 1.4))
    canvas.paint(mix(IVORY, BRASS, ramp(canvas.y, 45, 115)), 0.9 * ramp(canvas.distance(sun), 31, 30))
    draw_reed_bed(canvas)

    left = 320
    raise_text(canvas, "FENNROW", left - 2, 52, Type(34, 2.6), IVORY, align=0)
    raise_text(canvas, "KV-3", left + 184, 52, Type(34, 1.6), BRASS, align=0)
    print_description(canvas, left, 63, Type(13, 2.67), IVORY)
    print_text(canvas, "by Quillane Audio", left, 99, Type(13, 0.3, REGULAR), SAGE, align=0)

    for row, (gesture, effect) in enumerate(HINTS):
        print_text(canvas, gesture, 780, 63 + 18 * row, Type(12.4), IVORY, align=1)
        print_text(canvas, effect, 788, 63 + 18 * row, Type(12.4, 0, REGULAR), SAGE, align=0)
    return canvas.picture(grain=0.005)


# ---- The files -----------------------------------------------------------------------------


def pictures():
    """Each picture's name and pixels. A filmstrip's first frame is at the top."""
    yield "Background", background()
    yield "About", about()
    yield "banner", np.vstack([banner_frame(pressed) for pressed in (False, True)])
    yield "settings", np.vstack([settings_frame(pressed) for pressed in (False, True)])
    yield "PowerSwitch", np.vstack([power_frame(on) for on in (True, False)])
    yield "ButtonLimit", button_strip(LIMIT, limit_symbol)
    # Link's picture has two columns, of which the editor shows the first.
    yield "ButtonLink", np.hstack([button_strip(LINK, link_symbol)] * 2)
    yield "GRMeter", np.vstack([reduction_frame(count) for count in range(len(REDUCTION_LAMPS) + 1)])
    yield "ThreshMeter", np.vstack([threshold_frame(level) for level in np.linspace(0, 1, THRESHOLD_FRAMES)])
    for knob in KNOBS:
        yield "Knob" + knob.name, np.vstack([knob_frame(knob, travel) for travel in np.linspace(0, 1, KNOB_FRAMES)])


def palette_png(pixels):
    """No error diffusion: it would make the still parts of a filmstrip crawl from frame to frame."""
    true_colour = io.BytesIO()
    Image.fromarray(pixels).save(true_colour, "PNG")
    return subprocess.run(["pngquant", "--nofs", "--speed", "1", "--strip", "256", "-"],
                          env={**os.environ, "OMP_NUM_THREADS": "1"},  # so that the palette cannot depend on timing
                          input=true_colour.getvalue(), stdout=subprocess.PIPE, check=True).stdout


def main():
    for name, pixels in pictures():
        path = RESOURCES / "images" / f"{name}.png"
        path.write_bytes(palette_png(pixels))
        print(f"{path.name:16} {pixels.shape[1]:4} x {pixels.shape[0]:<5} {path.stat().st_size:7} bytes")


if __name__ == "__main__":
    main()
